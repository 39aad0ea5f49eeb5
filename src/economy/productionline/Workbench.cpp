/*
 * Runs a single bench: it holds the egg or spawner, turns a hatched egg into a spawner, and offers
 * the matching buttons while the player stands in its trigger. Entering the trigger selects the
 * bench on its line, and the put, swap, upgrade and incubate clicks go to the line, which calls
 * back into the selected bench. Unlocking takes a detour as well: the paid trigger asks the
 * feature manager, and the event that follows unlocks the bench. The line has to be set before
 * Start, since index, cost and feature id all come from it.
 */
#include "economy/productionline/Workbench.h"

#include "ads/game/AdLabor.h"
#include "ads/game/AdSceneName.h"
#include "ads/game/AnalysticsUtil.h"
#include "core/audio/AudioManager.h"
#include "core/audio/EffectManager.h"
#include "core/text/GameText.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/features/FeatureManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "economy/productionline/ProductionLine.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "platform/tween/Tween.h"
#include "ui/hud/GameMainWindow.h"

#include <string>

HATCH_REGISTER_COMPONENT(GameLogic::ProductionLine::Workbench);

namespace GameLogic::ProductionLine {

namespace {
// Accepts null, so a bench with some scene parts unassigned still works.
void SetActive(GameObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}
GameObject* ObjectOf(const Component* component) { return component != nullptr ? component->gameObject() : nullptr; }
} // namespace

void Workbench::SaveData::Clear() {
    isUnlocked = false;
    curCost = 0;
    if (eggData) Framework::ReferencePool::Release(std::move(eggData));
    if (spawnerData) Framework::ReferencePool::Release(std::move(spawnerData));
    // The pointers must end up null, because GetSaveData fills them only when there is an egg or a
    // spawner. A reused record would otherwise carry an item from an earlier save.
    eggData.reset();
    spawnerData.reset();
}

Line* Workbench::ProductionLine() const { return _productionLine.get(); }
void Workbench::SetProductionLine(Line* line) { _productionLine = line; }

// Looked up in the line's list on each call, not stored. The result is -1 without a line or when
// the bench isn't in that list, so callers have to allow for it.
int Workbench::Index() const {
    const Line* line = _productionLine.get();
    return line != nullptr ? line->GetWorkbenchIndex(this) : -1;
}

// Places the item at the mount point with no offset and no rotation; (1, 0, 0, 0) is the identity
// quaternion. Scale is left alone, so PutSpawner can animate it after mounting.
void Workbench::Mount(Transform* item) const {
    if (item == nullptr) return;
    item->SetParent(EggSpawnerPos.get(), false);
    item->SetLocalPosition(Vector3(0.f));
    item->SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
}

void Workbench::Start() {
    if (Line* line = _productionLine.get()) {
        BigInteger cost;
        // If the config has no row for this bench, the trigger keeps the cost it already has.
        if (line->TryGetWorkbenchUnlockCost(Index(), cost))
            if (MoneyTrigger* trigger = _unlockTrigger.get()) trigger->SetCost(cost);
    }
    if (MoneyTrigger* trigger = _unlockTrigger.get())
        trigger->onComplete.AddListener(Action<>::Bind(this, &Workbench::CallFeatureManagerUnlock));
    if (MutualTrigger* option = _optionTrigger.get()) {
        option->onTriggerEnter.AddListener(Action<>::Bind(this, &Workbench::OnEnterOptionTrigger));
        option->onTriggerExit.AddListener(Action<>::Bind(this, &Workbench::OnExitOptionTrigger));
        option->onTriggerStay.AddListener(Action<>::Bind(this, &Workbench::OnStayOptionTrigger));
    }
    // The flag may already come from a record that the line has loaded. If the record arrives
    // after Start, SetSaveData applies the same state again, so either order works.
    if (_isUnlocked) {
        Unlock();
    } else {
        // A locked bench hides its body and its option trigger, leaving the unlock trigger as the
        // way to buy it.
        SetActive(_workbenchEntity.get(), false);
        SetActive(ObjectOf(_optionTrigger.get()), false);
    }
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &Workbench::OnFeatureUnlocked);
    _started = true;
}

void Workbench::OnDestroy() {
    // Listeners are added only in Start, so a bench that never started has nothing to remove. Any
    // listener added there needs its counterpart here.
    if (!_started) return;
    if (MoneyTrigger* trigger = _unlockTrigger.get())
        trigger->onComplete.RemoveListener(Action<>::Bind(this, &Workbench::CallFeatureManagerUnlock));
    if (MutualTrigger* option = _optionTrigger.get()) {
        option->onTriggerEnter.RemoveListener(Action<>::Bind(this, &Workbench::OnEnterOptionTrigger));
        option->onTriggerExit.RemoveListener(Action<>::Bind(this, &Workbench::OnExitOptionTrigger));
        option->onTriggerStay.RemoveListener(Action<>::Bind(this, &Workbench::OnStayOptionTrigger));
    }
    MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &Workbench::OnFeatureUnlocked);
    _started = false;
}

// Reached from Start, from SetSaveData and from the feature event, so its steps must stay valid on
// a bench that is already unlocked.
void Workbench::Unlock() {
    _isUnlocked = true;
    SetActive(_workbenchEntity.get(), true);
    SetActive(ObjectOf(_unlockTrigger.get()), false);
    SetActive(ObjectOf(_optionTrigger.get()), true);
    if (Utility::EffectManager* effects = Utility::EffectManager::inst()) {
        // The effect appears where the player paid. The trigger was deactivated just above, but
        // its position can still be read; without a trigger the bench's own position is used.
        const Vector3 at = _unlockTrigger.get() != nullptr ? _unlockTrigger->transform()->position() : transform()->position();
        effects->PlayEffect(Utility::EnumEffectType::UnlockWorkbench, at, true);
    }
}

void Workbench::PutEgg(Egg::Egg* egg) {
    if (egg == nullptr) return;
    // Overwrites the slot without destroying what was in it, so the bench should be empty when
    // this is called. The same holds for PutSpawner.
    _curEgg = egg;
    Mount(egg->transform());
    egg->StartIncubate();
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::PutEgg, 0.f, true, Action<>());
    // Without a line the event still goes out, with line id 0 and index -1.
    const Line* line = _productionLine.get();
    MsgType::ON_EGG_PUT_TO_WORKBENCH.SafeInvoke(line != nullptr ? line->LineId() : 0, Index(), egg->Type(), egg->Addition());
}

void Workbench::PutSpawner(Egg::EggSpawner* spawner) {
    // Also covers IncubateEgg when no spawner came out of the egg: the bench is then simply left
    // empty.
    if (spawner == nullptr) return;
    _curEggSpawner = spawner;
    Transform* t = spawner->transform();
    Mount(t);
    // The full size is worked out before the scale is set to zero for the growth animation.
    const Vector3 target = spawner->CalculateTargetLocalScale();
    t->SetLocalScale(Vector3(0.f));
    // The tween runs on after this method returns. Holding the transform through a Ref turns its
    // steps into no-ops if the spawner is destroyed meanwhile.
    Ref<Transform> scaled(t);
    // Shared by the getter and the setter of the tween, so it has to outlive this call; a local
    // float would not.
    auto factor = std::make_shared<float>(0.f);
    // Scales the spawner from nothing to its target size: at 0.5 it has half that size. OutBack
    // goes a little past 1 before it settles, which gives a small bounce.
    Tweening::Tweens::To([factor] { return *factor; },
                         [factor, scaled, target](float v) {
                             *factor = v;
                             if (Transform* s = scaled.get()) s->SetLocalScale(target * v);
                         },
                         1.f, GrowInSeconds)
        .SetEase(Tweening::Ease::OutBack)
        .SetTarget(*spawner->gameObject());
    // Laying starts at once and doesn't wait for the growth to end.
    spawner->StartSpawn();
}

void Workbench::IncubateEgg() {
    Egg::Egg* egg = _curEgg.get();
    if (egg == nullptr) {
        Debug::LogError("工作台上没有蛋");
        return;
    }
    // Creates the spawner while the egg still exists. The event and the analytics call below read
    // the egg too, so RemoveEgg has to come after them.
    Egg::EggSpawner* spawner = egg->FinishIncubate();
    const Line* line = _productionLine.get();
    MsgType::ON_EGG_INCUBATE.SafeInvoke(line != nullptr ? line->LineId() : 0, Index(), egg->Type(), egg->Addition());
    // The fourth argument is 0 when the egg was forced to finish and 1 when it wasn't.
    AnalysticsUtil::EggHatch(EnumToString(egg->Type()), static_cast<int>(egg->Addition()), egg->EggId(),
                             egg->IsForcedToFinishIncubate() ? 0 : 1, egg->StartIncubationHeartTime());
    RemoveEgg();
    PutSpawner(spawner);
}

// Destroys the egg object, unlike SetCurEgg(nullptr), which just empties the slot when the player
// takes the egg along.
void Workbench::RemoveEgg() {
    if (Egg::Egg* egg = _curEgg.get()) Object::Destroy(egg->gameObject());
    _curEgg = nullptr;
}

void Workbench::RemoveSpawner() {
    if (Egg::EggSpawner* spawner = _curEggSpawner.get()) Object::Destroy(spawner->gameObject());
    _curEggSpawner = nullptr;
}

// An empty egg or spawner pointer in the record means there was none on the bench. Without an
// unlock trigger the saved cost is 0.
std::unique_ptr<Workbench::SaveData> Workbench::GetSaveData() const {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->isUnlocked = _isUnlocked;
    data->curCost = _unlockTrigger.get() != nullptr ? _unlockTrigger->CurCost() : BigInteger(0);
    if (const Egg::Egg* egg = _curEgg.get()) data->eggData = egg->GetSaveData();
    if (const Egg::EggSpawner* spawner = _curEggSpawner.get()) data->spawnerData = spawner->GetSaveData();
    return data;
}

void Workbench::SetSaveData(const SaveData& saveData) {
    _isUnlocked = saveData.isUnlocked;
    if (MoneyTrigger* trigger = _unlockTrigger.get()) {
        if (_isUnlocked) {
            trigger->gameObject()->SetActive(false);
        } else {
            // Restores the trigger's cost progress, which matters only while the bench is locked;
            // an unlocked one just hides the trigger.
            trigger->SetCurCost(saveData.curCost);
            trigger->gameObject()->SetActive(true);
        }
    }
    SetActive(_workbenchEntity.get(), _isUnlocked);
    // The record replaces what the scene put on the bench.
    if (saveData.eggData) {
        const Egg::Egg::SaveData& e = *saveData.eggData;
        // The scene's egg is removed only once the factory has delivered a new one, so a failed
        // creation keeps the old egg. RemoveEgg must run before the assignment, or it would
        // destroy the new egg.
        if (Egg::Egg* egg = Egg::EggFactory::CreateEgg(e.Type, e.Addition, e.Id)) {
            RemoveEgg();
            _curEgg = egg;
            // The egg takes its state from the record. Unlike PutEgg, this path calls no
            // StartIncubate, plays no sound and sends no event.
            egg->SetSaveData(e);
            Mount(egg->transform());
        }
    }
    if (saveData.spawnerData) {
        const Egg::EggSpawner::SaveData& s = *saveData.spawnerData;
        // Same order as for the egg. The spawner appears without the growth animation of
        // PutSpawner and goes straight to laying.
        if (Egg::EggSpawner* spawner = Egg::EggSpawnerFactory::CreateEggSpawner(s.Type, s.Addition, s.Id)) {
            RemoveSpawner();
            _curEggSpawner = spawner;
            spawner->SetSaveData(s);
            Mount(spawner->transform());
            spawner->StartSpawn();
        }
    }
    if (_isUnlocked) {
        Unlock();
    } else {
        SetActive(_workbenchEntity.get(), false);
        SetActive(ObjectOf(_optionTrigger.get()), false);
    }
}

// Takes an index into the whole block of bench features, since no line offset is added. Index 7
// gives base + 7, while 100 logs an error, sets None and returns false.
bool Workbench::TryGetWorkbenchFeature(int index, FeatureEnum& feature) {
    if (index >= 0 && index <= 99) {
        feature = static_cast<FeatureEnum>(Line::WorkbenchFeatureBase + index);
        return true;
    }
    Debug::LogError("Invalid workbench index: " + std::to_string(index));
    feature = FeatureEnum::None;
    return false;
}

// Only asks for the feature. The bench changes state when the unlock event reaches
// OnFeatureUnlocked, so a feature unlocked in some other way has the same effect.
void Workbench::CallFeatureManagerUnlock() {
    const int index = Index();
    const Line* line = _productionLine.get();
    if (index < 0 || line == nullptr) {
        Debug::LogError("工作台索引错误: " + gameObject()->name() + " index: " + std::to_string(index));
        return;
    }
    FeatureManager::inst().UnlockFeature(line->GetWorkbenchFeature(index));
}

void Workbench::OnFeatureUnlocked(FeatureEnum feature) {
    Line* line = _productionLine.get();
    const int index = Index();
    // Each started bench hears all feature unlocks and answers only to its own id.
    if (line == nullptr || index < 0 || feature != line->GetWorkbenchFeature(index)) return;
    Unlock();
    // Has to follow Unlock, since the line reads the unlocked flags to choose the next bench on
    // offer.
    line->UpdateWorkbenchsUnlockStatus();
    AdLabor::ShowInsertAd(InsertAdDelay);
    AnalysticsUtil::WorkbenchUnlock(index);
}

void Workbench::OnEnterOptionTrigger() {
    // The flag covers a single visit, so an upgrade made earlier doesn't count for this one.
    _isUpgradeSpawnerInThisTrigger = false;
    if (Line* line = _productionLine.get()) line->SetPlayerCurSelectedWorkbench(this);
}

void Workbench::OnExitOptionTrigger() {
    if (Line* line = _productionLine.get())
        if (line->PlayerCurSelectedWorkbench() == this) line->SetPlayerCurSelectedWorkbench(nullptr);
    if (GameMainWindow* hud = GameMainWindow::inst) {
        hud->ShowPutButton(false, Action<>());
        hud->ShowIncubateButton(false, Action<>());
        hud->ShowSwapButton(false, Action<>());
        hud->HideSpawnerUpgradePanel();
        hud->ShowAcceptAdButton(false, std::string(), Action<>(), Action<bool>(), std::string());
    }
    // After an upgrade the ad is requested when the player leaves, not at the click.
    if (_isUpgradeSpawnerInThisTrigger) AdLabor::ShowInsertAd(InsertAdDelay);
}

// Works out all buttons afresh on each call, so they follow changes made while the player stands
// here, such as an egg finishing or an item being dropped.
void Workbench::OnStayOptionTrigger() {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr) return;
    if (!_isUnlocked) {
        hud->ShowIncubateButton(false, Action<>());
        hud->ShowPutButton(false, Action<>());
        hud->ShowUpgradeButton(false, BigInteger(0), 0, Action<>());
        hud->ShowAcceptAdButton(false, std::string(), Action<>(), Action<bool>(), std::string());
        return;
    }
    const Player::Player* player = Player::Player::inst();
    const bool playerHoldsItem =
        player != nullptr && (player->IsPlayerCurPickUpEgg() || player->IsPlayerCurPickUpSpawner());
    const Egg::Egg* egg = _curEgg.get();
    Egg::EggSpawner* spawner = _curEggSpawner.get();

    // Putting needs an empty bench and an egg or spawner in hand. Over an existing spawner, the
    // same held item enables the swap action further down.
    const bool showPut = egg == nullptr && spawner == nullptr && playerHoldsItem;
    const bool showIncubate = egg != nullptr && egg->State() == Egg::Egg::EnumEggState::IncubatingFinish;
    bool showSkipAd = false;
    if (egg != nullptr && egg->State() == Egg::Egg::EnumEggState::Incubating) {
        // With an incubation time of 600 seconds and 540 passed, 60 are left. The ad is offered
        // only if that exceeds SkipWaitOfferSeconds and its feature is unlocked.
        const double left = egg->IncubationTime().TotalSeconds() - egg->CurIncubationTime().TotalSeconds();
        showSkipAd = left > SkipWaitOfferSeconds && FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Ad_RemoveIncubateTime);
    }

    hud->ShowIncubateButton(showIncubate, showIncubate ? Action<>::Bind(this, &Workbench::OnIncubateClick) : Action<>());
    hud->ShowPutButton(showPut, showPut ? Action<>::Bind(this, &Workbench::OnPutClick) : Action<>());
    hud->ShowUnlockButton(false, BigInteger(0), Action<>());
    if (spawner != nullptr) {
        hud->ShowSpawnerUpgradePanel();
        // An empty action is passed for the swap when the player holds nothing that could go on
        // the bench.
        hud->UpdateSpawnerUpgradePanel(spawner->Level(), spawner->EggPrice(), spawner->SpawnInterval(),
                                       spawner->UpgradeCost(), Action<>::Bind(this, &Workbench::OnUpgradeClick),
                                       playerHoldsItem ? Action<>::Bind(this, &Workbench::OnSwapClick) : Action<>());
    } else {
        hud->HideSpawnerUpgradePanel();
    }
    hud->ShowAcceptAdButton(showSkipAd, AdSceneName::SCN_VIDEO_HATCH_SKIP_TIME, Action<>(),
                            Action<bool>::Bind(this, &Workbench::OnAdClose), GameText::TIP_AD_SKIP_WAIT());
}

void Workbench::OnAdClose(bool canRwd) {
    if (!canRwd) return;
    // The egg is looked up again because it may have left the bench while the ad was showing.
    if (Egg::Egg* egg = _curEgg.get()) egg->RemoveIncubateTime();
}

void Workbench::OnPutClick() {
    // The line acts on its selected bench, which is this one because entering the trigger selected
    // it. The other click handlers rely on the same.
    if (Line* line = _productionLine.get()) line->PutPlayerEggOrSpawner2CurSelectedWorkbench();
}

void Workbench::OnSwapClick() {
    if (Line* line = _productionLine.get()) line->ReplaceSpawnerOnCurSelectedWorkbench();
}

void Workbench::OnUpgradeClick() {
    if (Line* line = _productionLine.get()) line->UpgradeEggSpawnerOnCurSelectedWorkbench();
    // Read by OnExitOptionTrigger to decide whether leaving brings an ad.
    _isUpgradeSpawnerInThisTrigger = true;
}

void Workbench::OnIncubateClick() {
    AdLabor::ShowInsertAd(InsertAdDelay);
    if (Line* line = _productionLine.get()) line->IncubateEggOnCurSelectedWorkbench();
}

} // namespace GameLogic::ProductionLine
