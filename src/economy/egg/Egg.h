#pragma once
// An egg in the scene: on sale in the shop, held or carried, or incubating on a workbench. It
// incubates on the UTC wall clock, so it goes on hatching while the game is closed. Its price and
// incubation time follow the global buffs; the sell price does not.
#include "config/Enums.h"
#include "economy/egg/EggInfoPanel.h"
#include "framework/Entity.h"
#include "framework/IReference.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GameLogic::Egg {

class EggSpawner;

class Egg : public Framework::Entity {
public:
    enum class EnumEggState : int { WaitForBuy = 0, HasBought = 1, Incubating = 2, IncubatingFinish = 3 };

    // Carried inside the workbench's record; never saved under a key of its own.
    class SaveData : public Framework::IReference {
    public:
        int Id = -1;
        cfg::EnumEggType Type = cfg::EnumEggType::None;
        cfg::EnumAddition Addition = cfg::EnumAddition::None;
        EnumEggState State = EnumEggState::WaitForBuy;
        bool IsForcedToFinishIncubate = false;
        DateTime StartIncubationUtcTime;
        int StartIncubationHeartTime = 0;

        template <class V> void Fields(V& v) {
            v("Id", Id);
            v("Type", Type);
            v("Addition", Addition);
            v("State", State);
            v("IsForcedToFinishIncubate", IsForcedToFinishIncubate);
            v("StartIncubationUtcTime", StartIncubationUtcTime);
            v("StartIncubationHeartTime", StartIncubationHeartTime);
        }
        void Clear() override;
    };

    ~Egg() override;

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void Init(int id, cfg::EnumEggType type, cfg::EnumAddition addition, const std::string& name,
              cfg::EnumQuality quality, const BigInteger& price, const BigInteger& sellPrice, int incubationTime);
    // Price and incubation time from the base values through the global buffs.
    void RefreshByGlobalBuffs();

    EnumEggState State() const { return _state; }
    // Stores the state; the panel shows the price on sale and the bar while incubating.
    void SetState(EnumEggState value);

    void StartIncubate();
    void StopIncubate();
    // Hatches (a warning first when it has not finished) and returns the new spawner; the egg's
    // object is the caller's to remove.
    EggSpawner* FinishIncubate();
    // Skips the wait: the next update finds the time elapsed.
    void RemoveIncubateTime();
    void Incubate();

    // UTC now minus the start of incubation.
    TimeSpan CurIncubationTime() const;

    std::unique_ptr<SaveData> GetSaveData() const;
    // Id, state and incubation from the record; type and addition come from CreateEgg.
    void SetSaveData(const SaveData& data);

    int EggId() const { return _eggId; }
    cfg::EnumEggType Type() const { return _type; }
    cfg::EnumAddition Addition() const { return _addition; }
    const std::string& Name() const { return _name; }
    cfg::EnumQuality Quality() const { return _quality; }
    const BigInteger& Price() const { return _price; }
    const BigInteger& SellPrice() const { return _sellPrice; }
    TimeSpan IncubationTime() const { return _incubationTime; }
    bool IsForcedToFinishIncubate() const { return _isForcedToFinishIncubate; }
    int StartIncubationHeartTime() const { return _startIncubationHeartTime; }
    void SetStartIncubationHeartTime(int value) { _startIncubationHeartTime = value; }
    const DateTime& StartIncubationUtcTime() const { return _startIncubationUtcTime; }
    EggInfoPanel* InfoPanel() const { return _eggInfoPanel.get(); }

private:
    int _eggId = 0;
    cfg::EnumEggType _type = cfg::EnumEggType::None;
    cfg::EnumAddition _addition = cfg::EnumAddition::None;
    Ref<EggInfoPanel> _eggInfoPanel;
    EnumEggState _state = EnumEggState::WaitForBuy;
    std::string _name;
    cfg::EnumQuality _quality = cfg::EnumQuality::None;
    BigInteger _price;
    BigInteger _sellPrice;
    TimeSpan _incubationTime;
    DateTime _startIncubationUtcTime;
    BigInteger _basePrice;
    float _baseIncubationSeconds = 0.f;
    bool _isForcedToFinishIncubate = false;
    int _startIncubationHeartTime = 0;
};

HATCH_ENUM_NAMES(Egg::EnumEggState, WaitForBuy, HasBought, Incubating, IncubatingFinish)

} // namespace GameLogic::Egg
