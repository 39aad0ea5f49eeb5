/*
 * Owns the global buffs in one list and passes the accumulators of eggs and spawners through it.
 * Init registers the manager for saving and loads the list. Adding and removing change the list
 * and set the dirty flag before raising the event, so listeners that recompute at once already see
 * the new state.
 */
#include "economy/buff/BuffManager.h"

#include "core/save/SaveManager.h"
#include "economy/buff/BuffFactory.h"
#include "economy/events/MsgType.h"
#include "framework/ReferencePool.h"
#include "platform/lang/Log.h"

#include <utility>

namespace GameLogic {

BuffManager::~BuffManager() {
    // Only Init registers, so without it there is nothing to take back.
    if (_isInit) SaveManager::UnregisterSaveable(this);
}

void BuffManager::Init() {
    if (_isInit) return;
    _isInit = true;
    SaveManager::RegisterSaveable(this);
    Load();
}

void BuffManager::Load() {
    auto record = SaveManager::LoadData<SaveData>(SaveKey);
    if (!record) return;
    // Buffs go straight into the list, not through AddGlobalBuff: loading leaves the dirty flag
    // alone and raises one event for the whole list. A string that gives no buff is skipped.
    for (const std::string& saved : record->lstGlobalBuffs)
        if (auto buff = BuffFactory::inst().CreateBuffBySaveData(saved)) _lstGlobalBuffs.push_back(std::move(buff));
    MsgType::ON_GLOBAL_BUFF_CHANGED.SafeInvoke();
}

void BuffManager::AddGlobalBuff(std::unique_ptr<Buff::BuffBase> buff) {
    if (!buff) {
        Debug::LogError("AddGlobalBuff error: buff is null");
        return;
    }
    _lstGlobalBuffs.push_back(std::move(buff));
    _isDirty = true;
    MsgType::ON_GLOBAL_BUFF_CHANGED.SafeInvoke();
}

bool BuffManager::RemoveGlobalBuff(int id) {
    for (auto it = _lstGlobalBuffs.rbegin(); it != _lstGlobalBuffs.rend(); ++it) {
        if ((*it)->Id() != id) continue;
        // The base of a reverse iterator points one past its element, so it is stepped once first:
        // for the buff at index 2, this erases index 2 and not 3.
        _lstGlobalBuffs.erase(std::next(it).base());
        _isDirty = true;
        MsgType::ON_GLOBAL_BUFF_CHANGED.SafeInvoke();
        return true;
    }
    return false;
}

Buff::BuffBase* BuffManager::GetGlobalBuff(int id) const {
    for (const auto& buff : _lstGlobalBuffs)
        if (buff->Id() == id) return buff.get();
    return nullptr;
}

void BuffManager::CalculateGlobalBuffs(Buff::EggSpawnerBuffInfo& info) const {
    for (const auto& buff : _lstGlobalBuffs) buff->Calculate(info);
}

void BuffManager::CalculateGlobalBuffs(Buff::EggBuffInfo& info) const {
    // A kind that does not override this overload leaves info unchanged through the empty one in
    // BuffBase.
    for (const auto& buff : _lstGlobalBuffs) buff->Calculate(info);
}

std::unique_ptr<SaveDataBase> BuffManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->lstGlobalBuffs.reserve(_lstGlobalBuffs.size());
    for (const auto& buff : _lstGlobalBuffs) record->lstGlobalBuffs.push_back(buff->GetSaveData());
    return record;
}

} // namespace GameLogic
