/*
 * Turns design strings and save strings into buffs and keeps the counter behind their ids. Both
 * string paths split the text, look up the kind, make the buff through CreateBuff and let it read
 * its own value; they differ in where the id comes from. A standard exception on either path ends
 * as a logged error and a null result, so callers must test for null.
 */
#include "economy/buff/BuffFactory.h"

#include "core/save/SaveManager.h"
#include "economy/buff/Buffs.h"
#include "framework/ReferencePool.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

#include <exception>
#include <limits>
#include <string_view>
#include <vector>

namespace GameLogic {

namespace {

constexpr std::string_view kKindPrefix = "GameLogic.Buff.";

// Every field, empty ones included.
std::vector<std::string> Split(const std::string& text) {
    // Even an empty text gives one empty part, so parts[0] exists for both callers.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

BuffFactory::BuffFactory() {
    // Without a record the counter stays at 0, and the first id is 0.
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) _idCounter = record->idCounter;
    // Registered last, so a constructor that throws leaves nothing pointing at it.
    SaveManager::RegisterSaveable(this);
}

BuffFactory::~BuffFactory() { SaveManager::UnregisterSaveable(this); }

int BuffFactory::AllocId() {
    // The counter holds the next free id: at 5, this returns 5 and leaves 6. The dirty flag
    // matters because a restart from an older counter could hand out the same id again.
    const int id = _idCounter++;
    _isDirty = true;
    return id;
}

std::unique_ptr<Buff::BuffBase> BuffFactory::CreateBuff(const std::type_info* kind) {
    // The id is taken before the kind is tested, so a null kind still uses one up.
    return CreateBuff(kind, AllocId());
}

std::unique_ptr<Buff::BuffBase> BuffFactory::CreateBuff(const std::type_info* kind, int id) {
    if (kind == nullptr) {
        Debug::LogError("CreateBuff error: type is null");
        return nullptr;
    }
    std::unique_ptr<Buff::BuffBase> buff = Buff::MakeBuff(*kind);
    if (!buff) {
        Debug::LogError("CreateBuff error: " + std::string(TypeFullNameOf(*kind)) + " is not a buff");
        return nullptr;
    }
    buff->SetId(id);
    return buff;
}

std::unique_ptr<Buff::BuffBase> BuffFactory::CreateBuffByConfig(const std::string& buffConfig) {
    try {
        const std::vector<std::string> parts = Split(buffConfig);
        // Design strings carry the short name; the prefix makes it the full name that FindBuffKind
        // compares.
        const std::type_info* kind = Buff::FindBuffKind(std::string(kKindPrefix) + parts[0]);
        const int id = AllocId();
        std::unique_ptr<Buff::BuffBase> buff = CreateBuff(kind, id);
        if (!buff) throw ArgumentException("No buff kind is named \"" + parts[0] + "\"");
        // Rebuilds the layout of a save string, so one SetSaveData serves both paths.
        // "MulEggPriceBuff,1.5" with id 7 becomes "MulEggPriceBuff", "7", "1.5".
        std::vector<std::string> values{parts[0], std::to_string(id)};
        values.insert(values.end(), parts.begin() + 1, parts.end());
        // A value that does not read would make a buff of 0 (a price multiplier of 0 makes every
        // egg worthless): no buff then.
        if (!buff->SetSaveData(values)) throw FormatException("Bad buff value in \"" + buffConfig + "\"");
        return buff;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("CreateBuffByConfig error: ") + ex.what());
        return nullptr;
    }
}

std::unique_ptr<Buff::BuffBase> BuffFactory::CreateBuffBySaveData(const std::string& buffSaveData) {
    try {
        const std::vector<std::string> parts = Split(buffSaveData);
        // No prefix here: a save string already starts with the full name.
        const std::type_info* kind = Buff::FindBuffKind(parts[0]);
        if (parts.size() < 2) throw ArgumentOutOfRangeException("The save string has no id");
        const int id = Buff::detail::ParseId(parts[1]);
        std::unique_ptr<Buff::BuffBase> buff = CreateBuff(kind, id);
        if (!buff) {
            Debug::LogError("CreateBuffBySaveData error: " + buffSaveData);
            return nullptr;
        }
        if (!buff->SetSaveData(parts)) throw FormatException("Bad buff value in \"" + buffSaveData + "\"");
        // Ids stay unique even when the counter's own file was lost.
        if (buff->Id() >= _idCounter && buff->Id() < std::numeric_limits<int>::max()) {
            // A loaded id of 7 with the counter at 3 moves the counter to 8. The largest int is
            // kept out by the test above, since adding 1 to it would overflow.
            _idCounter = buff->Id() + 1;
            _isDirty = true;
        }
        return buff;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("CreateBuffBySaveData error: ") + ex.what());
        return nullptr;
    }
}

std::unique_ptr<SaveDataBase> BuffFactory::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->idCounter = _idCounter;
    return record;
}

} // namespace GameLogic
