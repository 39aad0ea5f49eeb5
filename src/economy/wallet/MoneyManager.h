#pragma once
// The player's wallet: money, the total ever earned, the income per second, diamonds and ad
// tickets. Every gain and payment of the game goes through it and every change is announced on the
// game event hub. Saved under "MoneyManager". Main thread only.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"
#include "platform/lang/BigInteger.h"

#include <memory>

namespace GameLogic {

class ResourceData;

// What the wallet reads of the production lines: their summed income and unlocked benches.
// The lines' registry sets itself as the source; without one both read as 0.
class IProductionLineTotals {
public:
    virtual ~IProductionLineTotals() = default;
    virtual double GetTotalEarnMoneyPerSecond() const = 0;
    virtual int GetTotalUnlockedWorkbenchCount() const = 0;
};

class MoneyManager : public VorLabs::SingletonBase<MoneyManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "MoneyManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        BigInteger totalGetMoney;
        BigInteger money;
        BigInteger playerGetMoneyPerSecond = 1;
        int adTicketCount = 0;
        int diamondCount = 0;

        template <class V> void Fields(V& v) {
            v("totalGetMoney", totalGetMoney);
            v("money", money);
            v("playerGetMoneyPerSecond", playerGetMoneyPerSecond);
            v("adTicketCount", adTicketCount);
            v("diamondCount", diamondCount);
        }
        void Clear() override {
            SaveRecord::Clear();
            totalGetMoney = 0;
            money = 0;
            playerGetMoneyPerSecond = 1;
            adTicketCount = 0;
            diamondCount = 0;
        }
    };

    ~MoneyManager() override;

    const BigInteger& TotalGetMoney() const { return _totalGetMoney; }
    const BigInteger& Money() const { return _money; }
    const BigInteger& PlayerGetMoneyPerSecond() const { return _playerGetMoneyPerSecond; }
    int AdTicketCount() const { return _adTicketCount; }
    int DiamondCount() const { return _diamondCount; }

    // No operation checks the sign of its amount.
    void SetMoney(const BigInteger& money);
    void AddMoney(const BigInteger& amount);
    bool TrySubtractMoney(const BigInteger& amount);
    bool CanAfford(const BigInteger& amount) const { return _money >= amount; }

    void AddAdTicket(int count);
    void SetAdTicketCount(int count);
    bool TrySubtractAdTicket(int count);

    void AddDiamond(int count);
    void SetDiamondCount(int count);
    bool TrySubtractDiamond(int count);

    // By the resource's kind: money, diamonds, then ad tickets. Others (and none) are logged.
    void TryAddResource(const ResourceData* resource);
    bool TrySubtractResource(const ResourceData* resource);

    // The money one coin model of a pile stands for.
    BigInteger GetPerModelMoney() const;
    void RecalculatePlayerGetMoneyPerSecond();

    static void SetProductionLineTotals(const IProductionLineTotals* totals) { _lineTotals = totals; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    bool HasSaveData() const { return _hasSaveData; }

private:
    friend class VorLabs::SingletonBase<MoneyManager>;
    MoneyManager();

    void ShowMoneyTip(const BigInteger& amount) const;
    void ShowDiamondTip(int count) const;

    BigInteger _totalGetMoney;
    BigInteger _money;
    BigInteger _playerGetMoneyPerSecond = 1;
    int _adTicketCount = 0;
    int _diamondCount = 0;
    bool _hasSaveData = false;
    bool _isDirty = false;

    static inline const IProductionLineTotals* _lineTotals = nullptr;
};

} // namespace GameLogic
