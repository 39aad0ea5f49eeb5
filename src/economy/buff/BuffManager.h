#pragma once
// The global buffs, in the order they were added. Every change is announced with
// ON_GLOBAL_BUFF_CHANGED, upon which eggs and spawners recompute through CalculateGlobalBuffs.
// Start-up's Init registers the manager with the save system and loads the saved buffs (saved
// under "BuffManager" as their save strings), before the game scene loads. Main thread only.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/buff/BuffBase.h"
#include "library/SingletonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace GameLogic {

class BuffManager : public VorLabs::SingletonBase<BuffManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "BuffManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::vector<std::string> lstGlobalBuffs;
        template <class V> void Fields(V& v) { v("lstGlobalBuffs", lstGlobalBuffs); }
        void Clear() override {
            SaveRecord::Clear();
            lstGlobalBuffs.clear();
        }
    };

    ~BuffManager() override;

    // Once: registers with the save system and loads the saved buffs.
    void Init();

    // Appends the buff; none is refused with an error.
    void AddGlobalBuff(std::unique_ptr<Buff::BuffBase> buff);
    // Removes the last buff with that id; false when there is none.
    bool RemoveGlobalBuff(int id);
    // The first buff with that id, or none. Owned by the manager: gone once removed.
    Buff::BuffBase* GetGlobalBuff(int id) const;

    void CalculateGlobalBuffs(Buff::EggSpawnerBuffInfo& info) const;
    void CalculateGlobalBuffs(Buff::EggBuffInfo& info) const;

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<BuffManager>;
    BuffManager() = default;

    void Load();

    bool _isInit = false;
    bool _isDirty = false;
    std::vector<std::unique_ptr<Buff::BuffBase>> _lstGlobalBuffs;
};

} // namespace GameLogic
