#pragma once
// The homeland's sale offices, what lies on their piles (saved under
// "Homeland_EggSaleOfficeManager") and the pity counter of the bonus draw.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace cfg::Homeland {
class ShopAdditionRewardData;
}

namespace GameLogic {
class ResourceData;
}

namespace GameLogic::Homeland {

class EggSaleOffice;

struct EggSaleOfficeRuntimeData {
    int id = 0;
    BigInteger money;
    int diamond = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("money", money);
        v("diamond", diamond);
    }
};

class EggSaleOfficeManager : public VorLabs::SingletonBase<EggSaleOfficeManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Homeland_EggSaleOfficeManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<int, EggSaleOfficeRuntimeData> dictEggSaleOfficeRuntimeData;
        int saleTimesWithoutRareReward = 0;
        template <class V> void Fields(V& v) {
            v("dictEggSaleOfficeRuntimeData", dictEggSaleOfficeRuntimeData);
            v("saleTimesWithoutRareReward", saleTimesWithoutRareReward);
        }
        void Clear() override {
            SaveRecord::Clear();
            dictEggSaleOfficeRuntimeData.clear();
            saleTimesWithoutRareReward = 0;
        }
    };

    ~EggSaleOfficeManager() override;

    void RegisterEggSaleOffice(EggSaleOffice* office);
    void UnregisterEggSaleOffice(EggSaleOffice* office);
    EggSaleOffice* GetEggSaleOffice(int id) const;
    EggSaleOffice* GetCloseEggSaleOffice(const Vector3& point) const;
    std::optional<EggSaleOfficeRuntimeData> GetEggSaleOfficeRuntimeData(int id) const;
    bool SetEggSaleOfficeRuntimeData(int id, const EggSaleOfficeRuntimeData& data);
    // The bonus of one delivery: an entry of the table's pools (never changed), or none when
    // there is no bonus to give.
    const ResourceData* GetAdditionReward();
    // The same draw over a given table (tests).
    const ResourceData* GetAdditionReward(const cfg::Homeland::ShopAdditionRewardData* row);

    int SaleTimesWithoutRareReward() const { return _saleTimesWithoutRareReward; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<EggSaleOfficeManager>;
    EggSaleOfficeManager();

    std::vector<std::pair<int, Ref<EggSaleOffice>>> _dictEggSaleOffice;  // in order of registration
    std::map<int, EggSaleOfficeRuntimeData> _dictEggSaleOfficeRuntimeData;
    int _saleTimesWithoutRareReward = 0;
    bool _isDirty = false;
};

} // namespace GameLogic::Homeland
