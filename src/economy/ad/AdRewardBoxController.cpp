#include "economy/ad/AdRewardBoxController.h"

#include "economy/ad/AdRewardBox.h"
#include "economy/features/FeatureManager.h"
#include "economy/ad/IAdRewardConfig.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <glm/gtx/norm.hpp>

HATCH_REGISTER_COMPONENT(GameLogic::Ad::AdRewardBoxController);

namespace GameLogic::Ad {

void AdRewardBoxController::Awake() {
    _config = GetComponent<IAdRewardConfig>();
    if (_config == nullptr) Debug::LogError("AdRewardBoxController config is null");
}

void AdRewardBoxController::Start() {
    _lstBoxAppearPoints.clear();
    if (Transform* points = transform()->Find("AppearPoints"))
        for (Transform* point : points->children()) _lstBoxAppearPoints.emplace_back(point);
    _box = GetComponentInChildren<AdRewardBox>(true);
    if (AdRewardBox* box = _box.get()) box->gameObject()->SetActive(false);
    // Without an offer there is nothing to run; the error was logged on waking.
    if (_config == nullptr) return;
    _isUnlocked = FeatureManager::inst().IsFeatureUnlocked(_config->GetUnlockedFeature());
    if (_isUnlocked) Unlock();
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &AdRewardBoxController::OnFeatureUnlocked);
    _subscribed = true;
}

void AdRewardBoxController::OnDestroy() {
    if (_subscribed)
        MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &AdRewardBoxController::OnFeatureUnlocked);
    _subscribed = false;
}

void AdRewardBoxController::Unlock() {
    AdRewardBox* box = _box.get();
    if (box == nullptr) {
        // A box that is not there cannot be shown: stay locked rather than cycle over nothing.
        Debug::LogError("AdRewardBoxController box is null");
        return;
    }
    _boxState = EnumBoxState::Disappear;
    box->gameObject()->SetActive(true);
}

void AdRewardBoxController::OnFeatureUnlocked(FeatureEnum feature) {
    if (_config == nullptr) {
        Debug::LogError("AdRewardBoxController config is null");
        return;
    }
    // Only a locked box unlocks: unlocking a shown box would leave it shown with its stop handler
    // attached, and the next ShowBox would attach it again and open the ask-ad window twice.
    if (feature == _config->GetUnlockedFeature() && _boxState == EnumBoxState::Lock) Unlock();
}

void AdRewardBoxController::Update() {
    if (_boxState == EnumBoxState::Lock) return;
    _timer += Time::deltaTime();
    if (_boxState == EnumBoxState::Exist && _timer >= _boxExistTime) HideBox();
    else if (_boxState == EnumBoxState::Disappear && _timer >= _boxAppearInterval) ShowBox();
}

Transform* AdRewardBoxController::GetClosePoint(const Vector3& position) const {
    Transform* best = nullptr;
    float bestDistance = 0.f;
    for (const Ref<Transform>& ref : _lstBoxAppearPoints) {
        Transform* point = ref.get();
        if (point == nullptr) continue;
        const float d = glm::distance2(point->position(), position);
        if (best == nullptr || d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

void AdRewardBoxController::ShowBox() {
    AdRewardBox* box = _box.get();
    if (box == nullptr || _config == nullptr) return;
    _boxState = EnumBoxState::Exist;
    _timer = 0.f;
    if (const Player::Player* player = Player::Player::inst())
        if (Transform* point = GetClosePoint(player->transform()->position())) box->transform()->SetPosition(point->position());
    box->SetText(_config->GetResourceDesc());
    box->Show();
    box->OnPlayerTriggerBox += _config->GetOnPlayerTriggerBoxAction();
    // The window may outlive this box (a scene change while it is open), so the hide checks first.
    const Ref<AdRewardBoxController> self(this);
    _config->RegisterActionOnAcceptAd(Action<>([self] {
        if (AdRewardBoxController* controller = self.get()) controller->HideBox();
    }));
}

void AdRewardBoxController::HideBox() {
    AdRewardBox* box = _box.get();
    if (box == nullptr || _config == nullptr) return;
    _boxState = EnumBoxState::Disappear;
    _timer = 0.f;
    box->OnPlayerTriggerBox -= _config->GetOnPlayerTriggerBoxAction();
    box->Hide();
}

void AdRewardBoxController::SwitchBoxState(EnumBoxState state) {
    _boxState = state;
    _timer = 0.f;
}

} // namespace GameLogic::Ad
