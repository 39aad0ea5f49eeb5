/*
 * Takes eggs from a trigger into a box group, passes that group to the player and keeps its price,
 * count and capacity in a save record. The group is created in Awake, so that Load, called from
 * Start, has something to restore into. Entering eggs go to the group and refresh the labels,
 * while an entering player only switches on a per-frame check that does the hand-over. Changes to
 * the saved state set the dirty flag. The production line is looked up on demand, and its bench
 * count sets the eggs per model.
 */
#include "economy/productionline/EggCollector.h"

#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "config/ConfigManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/egg/SpawnEgg.h"
#include "framework/MonoMgr.h"
#include "framework/ReferencePool.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <utility>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::EggCollector);

EggCollector::~EggCollector() = default;

void EggCollector::SaveData::Clear() {
    SaveRecord::Clear();
    // The nested record is pooled too, so it goes back to the pool instead of being freed with its
    // owner.
    if (boxGroupSaveData) Framework::ReferencePool::Release(std::move(boxGroupSaveData));
    boxGroupSaveData = nullptr;
}

void EggCollector::Awake() {
    CreateNewBoxGroup(_initBoxesCount);
    SaveManager::RegisterSaveable(this);
    _registered = true;
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &EggCollector::OnFeatureUnlocked);
    MsgType::ON_PRODUCTION_LINE_STARTED += Action<int>::Bind(this, &EggCollector::OnProductionLineStarted);
}

void EggCollector::Start() { Load(); }

void EggCollector::OnDestroy() {
    if (_registered) SaveManager::UnregisterSaveable(this);
    _registered = false;
    MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &EggCollector::OnFeatureUnlocked);
    MsgType::ON_PRODUCTION_LINE_STARTED -= Action<int>::Bind(this, &EggCollector::OnProductionLineStarted);
    // The manager's list outlives the scene: a player standing inside must not leave it dangling.
    if (_playerListening) Framework::MonoMgr::inst().RemoveUpdateListener(Action<>::Bind(this, &EggCollector::CheckPlayerState));
    _playerListening = false;
}

void EggCollector::Load() {
    BoxGroup* group = _curBoxGroup.get();
    std::unique_ptr<SaveData> record = SaveManager::LoadData<SaveData>(SaveKey());
    if (record != nullptr && record->boxGroupSaveData != nullptr) {
        // No pile holds less than nothing: only a damaged file says so.
        BoxGroup::SaveData& boxes = *record->boxGroupSaveData;
        if (boxes.totalPrice < BigInteger(0)) {
            SaveManager::ReportOutOfRange(SaveKey(), "boxGroupSaveData.totalPrice", boxes.totalPrice.ToString());
            boxes.totalPrice = 0;
            // Marked dirty so that the corrected value replaces the damaged one at the next save.
            _isDirty = true;
        }
        for (auto [field, count] : {std::pair{"boxGroupSaveData.boxCount", &boxes.boxCount},
                                    std::pair{"boxGroupSaveData.maxBoxCount", &boxes.maxBoxCount}}) {
            if (*count >= 0) continue;
            SaveManager::ReportOutOfRange(SaveKey(), field, std::to_string(*count));
            *count = 0;
            _isDirty = true;
        }
        // This also replaces the capacity set in Awake with the saved one, which includes earlier
        // bench unlocks.
        if (group != nullptr) group->SetSaveData(boxes);
        RefreshMaxTip();
        UpdateEggCountPerModel();
    } else if (group != nullptr) {
        group->SetMaxCount(_initBoxesCount);
    }
    if (record != nullptr) Framework::ReferencePool::Release(std::move(record));
    RefreshValueText();
}

std::unique_ptr<SaveDataBase> EggCollector::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey();
    // Without a group the nested record stays null, and Load then falls back to the initial
    // capacity.
    if (BoxGroup* group = _curBoxGroup.get()) data->boxGroupSaveData = group->GetSaveData();
    return data;
}

// Only overwrites the reference to the previous group, so callers must have given that group away
// or destroyed it first. If the template is missing or has no BoxGroup, the current group becomes
// null and the other methods skip their group work.
void EggCollector::CreateNewBoxGroup(int maxBoxesCount) {
    GameObject* prefab = _boxGroupPrefab.get();
    GameObject* obj = prefab != nullptr ? Object::Instantiate(prefab, transform()) : nullptr;
    BoxGroup* group = obj != nullptr ? obj->GetComponent<BoxGroup>() : nullptr;
    if (group == nullptr) {
        Debug::LogError("EggCollector has no box group template");
        if (obj != nullptr) Object::Destroy(obj);
        _curBoxGroup = nullptr;
        return;
    }
    _curBoxGroup = group;
    obj->SetActive(true);
    group->SetMaxCount(maxBoxesCount);
    if (GameObject* tip = _maxTip.get()) tip->SetActive(false);
    if (TextMesh* text = _valueText.get()) text->text = "0";
    UpdateEggCountPerModel();
}

// Caches the line after the first successful lookup and searches again whenever the reference is
// empty, so callers may run before the line can be found. On false they leave their values
// unchanged.
bool EggCollector::TryResolveLine() {
    if (_bindProductionLine.get() != nullptr) return true;
    _bindProductionLine = ProductionLine::ProductionLineManager::inst().GetLine(_lineId);
    if (_bindProductionLine.get() != nullptr) return true;
    Debug::LogWarning(Format("EggCollector can not find ProductionLine, lineId: {0}", _lineId));
    return false;
}

void EggCollector::UpdateEggCountPerModel() {
    if (!TryResolveLine()) return;
    // The config index is the number of unlocked benches less one, but not below 0: no bench and
    // one bench both give 0, four benches give 3.
    const int index = std::max(0, _bindProductionLine->GetUnlockedWorkbenchCount() - 1);
    const int value = cfg::ConfigManager::inst().GetEggCountPerModel(index);
    if (BoxGroup* group = _curBoxGroup.get()) group->SetEggCountPerModel(value);
    Debug::LogInfo("UpdateEggCountPerModel: index: " + std::to_string(index) +
                   " eggCountPerModel: " + std::to_string(value));
}

// Features that are not a workbench of this line are ignored. With the default values the first
// unlock raises the capacity from 30 to 60. The new maximum goes into the save, so the growth is
// not worked out again on load.
void EggCollector::OnFeatureUnlocked(FeatureEnum feature) {
    if (!TryResolveLine()) return;
    int index = 0;
    if (!_bindProductionLine->TryGetWorkbenchIndexFromFeature(feature, index)) return;
    if (BoxGroup* group = _curBoxGroup.get())
        group->SetMaxCount(group->MaxCount() + _increaseBoxesCountOfUnlockWorkbench);
    UpdateEggCountPerModel();
    _isDirty = true;
}

// Reads the bench count again once this collector's own line has started; other line ids change
// nothing.
void EggCollector::OnProductionLineStarted(int lineId) {
    if (!TryResolveLine()) return;
    if (_bindProductionLine->LineId() == lineId) UpdateEggCountPerModel();
}

void EggCollector::RefreshValueText() {
    TextMesh* text = _valueText.get();
    BoxGroup* group = _curBoxGroup.get();
    if (text != nullptr && group != nullptr) text->text = VorLabs::VorBigIntExtend::FormatToKMB(group->TotalPrice());
}

void EggCollector::RefreshMaxTip() {
    GameObject* tip = _maxTip.get();
    BoxGroup* group = _curBoxGroup.get();
    if (tip != nullptr && group != nullptr) tip->SetActive(group->Count() >= group->MaxCount());
}

void EggCollector::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    if (other->gameObject()->CompareTag("Player")) {
        // The flag keeps a second player collider from adding the same listener twice.
        if (!_playerListening)
            Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &EggCollector::CheckPlayerState));
        _playerListening = true;
        return;
    }
    Rigidbody* body = other->attachedRigidbody();
    Egg::SpawnEgg* egg = body != nullptr ? body->GetComponent<Egg::SpawnEgg>() : nullptr;
    if (egg == nullptr) return;
    if (BoxGroup* group = _curBoxGroup.get()) {
        // A refused egg, for instance when the group is full, leaves the save state untouched.
        if (group->PutEgg(egg)) _isDirty = true;
    }
    RefreshValueText();
    RefreshMaxTip();
}

void EggCollector::OnTriggerExit(Collider* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) return;
    if (_playerListening)
        Framework::MonoMgr::inst().RemoveUpdateListener(Action<>::Bind(this, &EggCollector::CheckPlayerState));
    _playerListening = false;
    // Leaving ends the visit, so the player can collect again when he comes back.
    _hasGetBoxInThisSession = false;
}

// Hands over at most one group per visit, and only while the player stands still. Empty hands
// receive the group object itself; a carried group receives just the boxes and the price.
void EggCollector::CheckPlayerState() {
    BoxGroup* group = _curBoxGroup.get();
    Player::Player* player = Player::Player::inst();
    if (_hasGetBoxInThisSession || group == nullptr || group->IsEmpty() || player == nullptr || player->IsMoving())
        return;
    GameObject* held = player->CurPickUpItem();
    if (held == nullptr) {
        // The boxes are taken out and then added back with the tween, so they jump into the
        // player's hands one by one. The open box travels as one of them, and the group keeps its
        // price and count.
        std::vector<GameObject*> boxes = group->TakeOutAllBoxes(false);
        const int m = group->MaxCount();
        player->PickUpItem(group->gameObject());
        group->AddBoxes(boxes, true);
        if (Utility::AudioManager* audio = Utility::AudioManager::inst())
            audio->PlayAudio(Utility::EnumAudioType::PullUpBox, 0.f, true, Action<>());
        MsgType::ON_PLAYER_COLLECT_EGG_BOX.SafeInvoke();
        CreateNewBoxGroup(m);
    } else if (BoxGroup* carried = held->GetComponent<BoxGroup>()) {
        if (Utility::AudioManager* audio = Utility::AudioManager::inst())
            audio->PlayAudio(Utility::EnumAudioType::PullUpBox, 0.f, true, Action<>());
        // Here a copy of the open box goes along, while the original stays in the old group and is
        // destroyed with it.
        std::vector<GameObject*> boxes = group->TakeOutAllBoxes(true);
        const int m = group->MaxCount();
        carried->AddBoxes(boxes, true);
        // The price has to move over before the old group is destroyed below.
        carried->AddPrice(group->TotalPrice());
        MsgType::ON_PLAYER_COLLECT_EGG_BOX.SafeInvoke();
        Object::Destroy(group->gameObject());
        CreateNewBoxGroup(m);
    } else {
        // The visit is not used up by another kind of item, so the check runs again next frame and
        // can succeed once the hands are free.
        return;
    }
    // Without this the first egg in the new group would be collected at once while the player
    // still stands here.
    _hasGetBoxInThisSession = true;
    _isDirty = true;
}

void EggCollector::Update() {
    TextMesh* text = _efficiencyText.get();
    if (text == nullptr) return;
    const BigInteger& rate = MoneyManager::inst().PlayerGetMoneyPerSecond();
    // Formats the number only when the rate changes. The empty-text test makes the first frame
    // format it even if the rate equals the initial _shownRate.
    if (_rateText.empty() || rate != _shownRate) {
        _shownRate = rate;
        _rateText = VorLabs::VorBigIntExtend::FormatToKMB(rate) + "/s";
    }
    if (text->text != _rateText) text->text = _rateText;
}

} // namespace GameLogic
