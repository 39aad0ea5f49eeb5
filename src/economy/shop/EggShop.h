/*
 * Declares the shop component, the record it is saved as, and the delegates that hand events to
 * its handlers. The live state sits in private fields read through small getters, while SaveData
 * has room for the part that outlasts a session. An egg can be bought only while one is on sale
 * and the state is Idle, and the highest level follows from the length of the upgrade cost table.
 * The save interface reads and sets _isDirty and asks GetSaveData for the record.
 */
#pragma once
// The factory's egg shop: one egg on sale, a queue of eight upcoming eggs drawn by the level's
// weights, money or a video to buy, and a paid upgrade that runs on the wall clock.
#include "config/Enums.h"
#include "core/save/ISaveable.h"
#include "core/components/InfoPanel.h"
#include "core/components/MutualTrigger.h"
#include "core/save/SaveDataBase.h"
#include "economy/features/FeatureEnum.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Delegate.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

namespace Egg {
class Egg;
}

class EggShop : public VorLabs::SingletonMonoBase<EggShop>, public ISaveable {
public:
    // The six names are public fields declared further down; a field renamed there has to be
    // renamed here too.
    HATCH_FIELDS(MonoBehaviour, _eggSpawnPoint, _eggSellPoint, _eggRecyclePoint, _optionTrigger, _levelUpTriggerObj,
                 _saveId)

    enum class State : int { Idle = 0, MovingEgg = 1 };

    // The queue of upcoming eggs and the State have no field here, so a loaded record cannot bring
    // them back; of the eggs, only the type and addition of the one on sale are kept.
    class SaveData : public SaveRecord<SaveData> {
    public:
        int level = 0;
        cfg::EnumEggType sellingEggType = cfg::EnumEggType::None;
        cfg::EnumAddition sellingAddition = cfg::EnumAddition::None;
        // The latest time there is, so a start that was never set lies after every clock reading
        // instead of looking like an upgrade begun long ago.
        DateTime startUpgradeUtcTime = DateTime::MaxValue();
        bool isUpgrading = false;
        int refreshCount = 0;

        // Hands each field to the visitor under its key. A new field needs a line here, and a
        // changed key no longer matches records already stored.
        template <class V> void Fields(V& v) {
            v("level", level);
            v("sellingEggType", sellingEggType);
            v("sellingAddition", sellingAddition);
            v("startUpgradeUtcTime", startUpgradeUtcTime);
            v("isUpgrading", isUpgrading);
            v("refreshCount", refreshCount);
        }
        void Clear() override;
    };

    using EggEntry = std::pair<cfg::EnumEggType, cfg::EnumAddition>;
    static constexpr int QueueLength = 8;
    static constexpr const char* CommandName = "EggShop.SetEgg";

    // The shared random source: a float in [0, max] (both ends) and an int in [0, count).
    // Tests replace them; empty restores the default generator.
    static void SetRandomSource(std::function<float(float)> uniformFloat, std::function<int(int)> uniformInt);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshCurEgg();
    void RefreshEggQueue();
    void ShowNextSellingEgg(cfg::EnumEggType eggType, cfg::EnumAddition addition);
    void OnClickBuyButton();
    Egg::Egg* BuyCurEgg();
    Egg::Egg* GetCurEggWithoutPay();
    void OnClickAcceptAdForGoldEgg();
    void OnAdForGoldEggClose(bool canRwd);
    void CheckShowButtons();
    void OnEnterOptionTrigger();
    void OnExitOptionTrigger();
    void OnFirstStopUpgradeTrigger();
    void OnUpgradeTriggerStay();
    void StartUpgrade();
    void Upgrade();
    void UpdateUpgrade();
    void RemoveUpgradeTime();
    void OnAdForUpgradeClose(bool canRwd);
    void UpdateOnLevelUpOrInit();
    void OnFeatureUnlocked(FeatureEnum feature);
    void ChangeRefreshEggResult(cfg::EnumEggType type, cfg::EnumAddition addition);
    void SetEggCommand(const std::vector<std::string>& args);
    void Load();

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    Egg::Egg* CurSellingEgg() const;
    int Level() const { return _level; }
    int RefreshCount() const { return _refreshCount; }
    bool IsUpgrading() const { return _isUpgrading; }
    State state() const { return _state; }
    // False while the state is MovingEgg even if an egg is present, and false when Idle with no
    // egg.
    bool CanBuyEgg() const { return CurSellingEgg() != nullptr && _state == State::Idle; }
    // The index of the last cost entry: five costs give 4. The table starts empty, which gives -1.
    int MaxLevel() const { return static_cast<int>(_upgradeCosts.size()) - 1; }
    BigInteger CurUpgradeCost() const;
    TimeSpan CurUpgradeTime() const;
    BigInteger RefreshCurEggCost() const;
    const std::deque<EggEntry>& QueueSellingEggs() const { return _queueSellingEggs; }
    const DateTime& StartUpgradeUtcTime() const { return _startUpgradeUtcTime; }
    // The default _saveId of 1 gives "EggShop1". Two shops with the same id would share one key.
    std::string SaveKey() const { return "EggShop" + std::to_string(_saveId); }

    Ref<Transform> _eggSpawnPoint;
    Ref<Transform> _eggSellPoint;
    Ref<Transform> _eggRecyclePoint;
    Ref<MutualTrigger> _optionTrigger;
    Ref<GameObject> _levelUpTriggerObj;
    int _saveId = 1;

private:
    void GiveEggToPlayer(Egg::Egg* egg);
    void ShowTipAtBuyButton(const std::string& tip);
    void SetLevelUpTriggerShown(bool shown);
    void PlayLevelUpEffect();

    Ref<Egg::Egg> _curSellingEgg;
    std::deque<EggEntry> _queueSellingEggs;
    State _state = State::Idle;
    Ref<MutualTrigger> _levelUpTrigger;
    int _level = 0;
    std::vector<BigInteger> _upgradeCosts;
    std::vector<TimeSpan> _upgradeTimes;
    DateTime _startUpgradeUtcTime = DateTime::MaxValue();
    bool _isUpgrading = false;
    int _refreshCount = 0;
    Ref<InfoPanel> _upgradeInfoPanel;
    // Five entries, so a valid index runs from 0 to 4.
    std::vector<BigInteger> _refreshCosts{100, 100, 100, 100, 100};
    Ref<Animator> _eggMachineAnimator;
    bool _isBuyEggInThisTrigger = false;
    bool _isDirty = false;
    bool _hooked = false;

    // Each delegate is bound to this object, so it must be off every event before the shop is
    // destroyed, or the event would call into a dead object. Kept as members, the same delegates
    // can serve for adding and for removing.
    Action<> _onEnter = Action<>::Bind(this, &EggShop::OnEnterOptionTrigger);
    Action<> _onExit = Action<>::Bind(this, &EggShop::OnExitOptionTrigger);
    Action<> _onStay = Action<>::Bind(this, &EggShop::CheckShowButtons);
    Action<> _onFirstStop = Action<>::Bind(this, &EggShop::OnFirstStopUpgradeTrigger);
    Action<> _onUpgradeStay = Action<>::Bind(this, &EggShop::OnUpgradeTriggerStay);
    Action<FeatureEnum> _onFeatureUnlocked = Action<FeatureEnum>::Bind(this, &EggShop::OnFeatureUnlocked);
};

HATCH_ENUM_NAMES(EggShop::State, Idle, MovingEgg)

} // namespace GameLogic
