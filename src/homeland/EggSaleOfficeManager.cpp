/*
 * Tracks the live sale offices by id, keeps a money and diamond record for each id, and draws the
 * bonus of a delivery. Records come from the save in the constructor, are read and replaced
 * through the runtime data pair of methods, and leave again as a copy in GetSaveData. An office
 * has to register before its record can be set, unless the save already held one. Records outlive
 * the offices: unregistering drops the scene reference and leaves the pile data in place.
 */
#include "homeland/EggSaleOfficeManager.h"

#include "config/ConfigManager.h"
#include "config/homeland/ShopAdditionRewardData.h"
#include "core/save/SaveManager.h"
#include "framework/ReferencePool.h"
#include "homeland/EggSaleOffice.h"
#include "platform/engine/Random.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace GameLogic::Homeland {

namespace {
// Entry by weight. Only the entries that have a weight take part, so a pool whose lists differ
// in length, or an empty one, gives nothing rather than reading past either list.
const ResourceData* Pick(const std::vector<cfg::ResourcePtr>& pool, const std::vector<float>& weights) {
    // With weights 1 and 3 and a draw of 2.5, the first step leaves 1.5 and the second -1.5, so
    // the second entry is taken.
    const std::size_t n = std::min(pool.size(), weights.size());
    if (n == 0) return nullptr;
    const float sum = std::accumulate(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(n), 0.f);
    float r = Random::Range(0.f, sum);
    for (std::size_t i = 0; i < n; ++i) {
        r -= weights[i];
        if (r <= 0.f) return pool[i].get();
    }
    // Reached when float rounding leaves a little of r after the last weight; the last entry then
    // stands in.
    return pool[n - 1].get();
}
} // namespace

EggSaleOfficeManager::EggSaleOfficeManager() {
    if (auto saved = SaveManager::LoadData<SaveData>(SaveKey)) {
        _dictEggSaleOfficeRuntimeData.clear();
        for (const auto& [id, record] : saved->dictEggSaleOfficeRuntimeData) {
            EggSaleOfficeRuntimeData r = record;
            // The map key decides the id, whatever the saved record says about itself.
            r.id = id;
            // A pile cannot hold less than nothing; only a damaged file says so.
            const std::string at = "dictEggSaleOfficeRuntimeData[" + std::to_string(id) + "].";
            if (r.money < BigInteger(0)) {
                SaveManager::ReportOutOfRange(SaveKey, at + "money", r.money.ToString());
                r.money = 0;
                // Marks the repaired value as a change to be saved, so that the bad one does not
                // stay in the file.
                _isDirty = true;
            }
            if (r.diamond < 0) {
                SaveManager::ReportOutOfRange(SaveKey, at + "diamond", std::to_string(r.diamond));
                r.diamond = 0;
                _isDirty = true;
            }
            _dictEggSaleOfficeRuntimeData.emplace(id, r);
        }
        // A negative counter would push the guaranteed rare reward further away, so it starts from
        // 0 instead.
        _saleTimesWithoutRareReward = std::max(0, saved->saleTimesWithoutRareReward);
    }
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

EggSaleOfficeManager::~EggSaleOfficeManager() { SaveManager::UnregisterSaveable(this); }

void EggSaleOfficeManager::RegisterEggSaleOffice(EggSaleOffice* office) {
    if (office == nullptr) return;
    // A live office keeps its id: registering it again does nothing, and another office with the
    // same id is refused with an error. An entry whose office is gone does not block; it is erased
    // below and replaced.
    for (const auto& [id, ref] : _dictEggSaleOffice)
        if (id == office->id && ref.get() != nullptr) {
            if (ref.get() != office) Debug::LogError(Format("售蛋处已存在: {0}", office->id));
            return;
        }
    std::erase_if(_dictEggSaleOffice, [office](const auto& e) { return e.first == office->id; });
    _dictEggSaleOffice.emplace_back(office->id, office);
    // An id that already has a record keeps it, so a returning office finds its old pile amounts.
    if (_dictEggSaleOfficeRuntimeData.count(office->id) == 0) {
        EggSaleOfficeRuntimeData r;
        r.id = office->id;
        _dictEggSaleOfficeRuntimeData.emplace(office->id, r);
        _isDirty = true;
    }
}

void EggSaleOfficeManager::UnregisterEggSaleOffice(EggSaleOffice* office) {
    if (office == nullptr) return;
    // Both id and pointer must match, otherwise a refused duplicate would remove the office that
    // holds the id when it unregisters.
    std::erase_if(_dictEggSaleOffice, [office](const auto& e) { return e.first == office->id && e.second.get() == office; });
}

EggSaleOffice* EggSaleOfficeManager::GetEggSaleOffice(int id) const {
    for (const auto& [key, ref] : _dictEggSaleOffice)
        if (key == id && ref.get() != nullptr) return ref.get();
    Debug::LogError(Format("售蛋处不存在: {0}", id));
    return nullptr;
}

EggSaleOffice* EggSaleOfficeManager::GetCloseEggSaleOffice(const Vector3& point) const {
    EggSaleOffice* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [id, ref] : _dictEggSaleOffice) {
        EggSaleOffice* office = ref.get();
        if (office == nullptr) continue;
        const Vector3 d = office->transform()->position() - point;
        // The squared distance orders the offices just as the real one would, without a square
        // root. On a tie the office registered earlier stays, and with no live office the result
        // is null.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (best == nullptr || distance < bestDistance) {
            best = office;
            bestDistance = distance;
        }
    }
    return best;
}

// Hands out a copy, so a change takes effect only once it is passed to
// SetEggSaleOfficeRuntimeData.
std::optional<EggSaleOfficeRuntimeData> EggSaleOfficeManager::GetEggSaleOfficeRuntimeData(int id) const {
    auto it = _dictEggSaleOfficeRuntimeData.find(id);
    if (it == _dictEggSaleOfficeRuntimeData.end()) {
        Debug::LogError(Format("售蛋处运行时数据不存在: {0}", id));
        return std::nullopt;
    }
    return it->second;
}

bool EggSaleOfficeManager::SetEggSaleOfficeRuntimeData(int id, const EggSaleOfficeRuntimeData& data) {
    auto it = _dictEggSaleOfficeRuntimeData.find(id);
    if (it == _dictEggSaleOfficeRuntimeData.end()) {
        Debug::LogError(Format("售蛋处运行时数据不存在: {0}", id));
        return false;
    }
    it->second = data;
    // Restores the key as id in case the caller filled in a different one.
    it->second.id = id;
    _isDirty = true;
    return true;
}

const ResourceData* EggSaleOfficeManager::GetAdditionReward() {
    return GetAdditionReward(&cfg::ConfigManager::inst().GetShopAdditionRewardData());
}

const ResourceData* EggSaleOfficeManager::GetAdditionReward(const cfg::Homeland::ShopAdditionRewardData* row) {
    if (row == nullptr) return nullptr;
    // With TriggerInsuranceTimes at 10, ten normal draws in a row bring the counter to 10 and the
    // eleventh is rare without a roll.
    bool rare = _saleTimesWithoutRareReward >= row->TriggerInsuranceTimes;
    if (!rare) {
        const auto sumOf = [](const std::vector<float>& w) { return std::accumulate(w.begin(), w.end(), 0.f); };
        const float normal = sumOf(row->LstNormalRewardWeight);
        const float draw = Random::Range(0.f, normal + sumOf(row->LstRareRewardWeight));
        // With normal weights of 90 and rare weights of 10 the draw runs from 0 to 100, and
        // anything above 90 is rare. The strict comparison keeps a table without rare weights on
        // the normal side.
        rare = draw > normal;
    }
    if (rare) {
        // The counter changes before the entry is picked, so a draw from an empty pool counts too.
        _saleTimesWithoutRareReward = 0;
        return Pick(row->LstRareRewardPool, row->LstRareRewardWeight);
    }
    _saleTimesWithoutRareReward += 1;
    return Pick(row->LstNormalRewardPool, row->LstNormalRewardWeight);
}

std::unique_ptr<SaveDataBase> EggSaleOfficeManager::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey;
    data->dictEggSaleOfficeRuntimeData = _dictEggSaleOfficeRuntimeData;
    data->saleTimesWithoutRareReward = _saleTimesWithoutRareReward;
    return data;
}

} // namespace GameLogic::Homeland
