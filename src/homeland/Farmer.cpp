/*
 * Runs the visible side of one farmer: walking, animations, the carried box and the work bar on
 * the UI. FarmerManager pushes level and config row in through ApplyData, and the behaviour tree
 * tasks then drive movement and progress and share values through the string-keyed blackboard.
 * Awake fetches the components the other methods use, Start registers the farmer and makes the
 * bar, Update keeps speed and bar position current, and OnDestroy undoes the registration and the
 * bar.
 */
#include "homeland/Farmer.h"

#include "platform/engine/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "ui/bindings/GameBinder.h"
#include "ui/hud/FarmProgressComponent.h"

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::Farmer);

namespace GameLogic::Homeland {

Farmer::Farmer()
    : _animIDRaiseHand(Animator::StringToHash("RaiseHand")),
      _animIDCollectEgg(Animator::StringToHash("CollectEgg")),
      _animIDSpeed(Animator::StringToHash("Speed")) {}

Farmer::~Farmer() = default;

const cfg::Homeland::FarmerLevelData* Farmer::LevelRow() const {
    if (_data == nullptr) return nullptr;
    // The row is matched by its Level value, not by its index, so the table's order does not
    // matter. No match gives null, which the callers turn into 0.
    for (const auto& l : _data->LstLevelData)
        if (l.Level == level) return &l;
    return nullptr;
}

float Farmer::MoveSpeed() const {
    const auto* row = LevelRow();
    return row != nullptr ? row->MoveSpeed : 0.f;
}

float Farmer::WorkTime() const {
    const auto* row = LevelRow();
    return row != nullptr ? row->WorkTime : 0.f;
}

void Farmer::ApplyData(const FarmerRuntimeData& record, const cfg::Homeland::FarmerData* row) {
    level = record.level;
    isBuilt = record.isBuilt;
    _data = row;
    // MoveSpeed reads the level and row just stored, so this has to come last. Without an agent
    // only the speed is skipped.
    if (NavMeshAgent* agent = _agent.get()) agent->speed = MoveSpeed();
}

void Farmer::Awake() {
    _animator = GetComponentInChildren<Animator>(true);
    _agent = GetComponent<NavMeshAgent>();
}

void Farmer::Start() {
    FarmerManager& manager = FarmerManager::inst();
    // FarmerManager::BuildFarmer registers the copies it spawns, so this catches a farmer that did
    // not come through there.
    if (!manager.IsRegistered(this)) manager.RegisterFarmer(this);
    if (std::unique_ptr<UI::Game::UIcomFarmerWorkProgressBar> bar = UI::Game::UIcomFarmerWorkProgressBar::CreateInstance()) {
        bar->visible = false;
        _uiWorkProgressBar = static_cast<UI::Game::UIcomFarmerWorkProgressBar*>(FarmProgressComponent::AddToRoot(std::move(bar)));
    }
    if (GameObject* box = _box.get()) box->transform()->SetLocalScale(Vector3(0.f));
}

void Farmer::Update() {
    if (Animator* animator = _animator.get())
        if (NavMeshAgent* agent = _agent.get()) animator->SetFloat(_animIDSpeed, glm::length(agent->velocity()));
    UpdateWorkProgressBarPos();
}

void Farmer::OnDestroy() {
    // The tween works on the box's transform, so it is stopped before the farmer goes away.
    if (_boxTween.IsActive()) _boxTween.Kill();
    if (FarmerManager::HasInstance() && FarmerManager::inst().IsRegistered(this)) FarmerManager::inst().RemoveFarmer(this);
    if (_uiWorkProgressBar != nullptr) {
        UIKit::GObject* bar = _uiWorkProgressBar;
        // The member is cleared before the bar is removed, so nothing can reach the bar through
        // this farmer while it is being disposed.
        _uiWorkProgressBar = nullptr;
        if (UIKit::GComponent* parent = bar->parent())
            if (std::unique_ptr<UIKit::GObject> owned = parent->RemoveChild(bar)) owned->Dispose();
    }
}

void Farmer::StartMove() {
    if (NavMeshAgent* agent = _agent.get()) agent->SetIsStopped(false);
}

void Farmer::StopMove() {
    if (NavMeshAgent* agent = _agent.get()) agent->SetIsStopped(true);
}

void Farmer::MoveTo(const Vector3& point) {
    if (NavMeshAgent* agent = _agent.get()) agent->SetDestination(point);
}

void Farmer::PlayCollectEggAnim(bool on) {
    if (Animator* animator = _animator.get()) animator->SetBool(_animIDCollectEgg, on);
}

void Farmer::ShowBox(bool show) {
    // A tween still running from the previous call would fight the new one over the same scale.
    if (_boxTween.IsActive()) _boxTween.Kill();
    _boxShown = show;
    if (GameObject* box = _box.get()) {
        _boxTween = Tweening::DOScale(box->transform(), show ? 1.f : 0.f, 0.5f);
        _boxTween.SetEase(Tweening::Ease::OutBack);
    }
    if (Animator* animator = _animator.get()) animator->SetBool(_animIDRaiseHand, show);
}

void Farmer::ShowWorkProgress(bool show) {
    _workProgressShown = show;
    // Both conditions must hold, so a bar asked for while its point is behind the camera stays
    // hidden until UpdateWorkProgressBarPos finds the point in front again.
    if (_uiWorkProgressBar != nullptr) _uiWorkProgressBar->visible = _workProgressShown && _workProgressInFront;
}

void Farmer::UpdateWorkProgress(float progress) {
    // Progress comes in as 0 to 1 and the bar counts in percent: 0.25 becomes 25.
    if (_uiWorkProgressBar != nullptr) _uiWorkProgressBar->SetValue(progress * 100.0);
}

void Farmer::UpdateWorkProgressBarPos() {
    if (_uiWorkProgressBar == nullptr) return;
    const Vector3 point =
        _workProgressBarPoint.get() != nullptr ? _workProgressBarPoint->position() : transform()->position();
    const Vector2 root = _uiWorkProgressBar->LocalToRoot(_uiWorkProgressBar->WorldToLocal(point));
    // Centres the bar on the point and rests its bottom edge there. With root (300, 200) and a bar
    // 100 wide and 20 high, its corner goes to (250, 180).
    _uiWorkProgressBar->SetXY(root.x - _uiWorkProgressBar->width() / 2.f, root.y - _uiWorkProgressBar->height());
    const Camera* camera = Camera::main();
    _workProgressInFront = camera == nullptr || camera->WorldToScreenPoint(point).z > camera->nearClipPlane;
    _uiWorkProgressBar->visible = _workProgressShown && _workProgressInFront;
}

void Farmer::SetBlackboard(const std::string& key, std::any value) { _blackboard[key] = std::move(value); }

std::pair<bool, std::any> Farmer::TryGetBlackboard(const std::string& key) const {
    auto it = _blackboard.find(key);
    if (it == _blackboard.end()) return {false, std::any()};
    return {true, it->second};
}

} // namespace GameLogic::Homeland
