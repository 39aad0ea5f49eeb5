/*
 * A request is logged, dropped if its point is off camera, and otherwise turned into panel
 * coordinates and played by a pooled tip. The tip moves along a tween while its transition runs,
 * and the transition's end recycles it. The panel's container owns the views, _tips owns their
 * wrappers, and _pool and _toDestroy only point at those wrappers. All of these are static and
 * shared, so losing the panel empties the three lists together. Surplus tips are freed later, in
 * LateUpdate or before the next tip is taken.
 */
#include "ui/hud/TipWithIconComponent.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/ui/Clock.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIPanel.h"
#include "ui/bindings/GameBinder.h"

#include <algorithm>
#include <cmath>

HATCH_REGISTER_COMPONENT(TipWithIconComponent::WorldPanelBillboard);

namespace {
// In panel units: at the panel's scale of 0.01, a jump of 100 is 1 world unit.
constexpr float JumpHeight = 100.f;
constexpr float JumpSeconds = 0.5f;
} // namespace

// --- the shared panel

TipWithIconComponent::WorldPanelBillboard::~WorldPanelBillboard() {
    // The comparison keeps an old panel that dies late from wiping the tips of a newer one.
    if (_worldPanel == this) OnPanelGone();
    if (_container) _container->Dispose();
}

void TipWithIconComponent::WorldPanelBillboard::Sync() {
    Camera* camera = Camera::main();
    if (camera == nullptr || !_container) return;
    // Taking the camera's rotation, and not aiming at its position, keeps the panel parallel to
    // the view, so tips at the screen's edge are not skewed.
    transform()->SetRotation(camera->transform()->rotation());
}

void TipWithIconComponent::WorldPanelBillboard::LateUpdate() {
    // By now no tip is inside its own transition's end call, so the queued ones can be freed.
    FlushDestroyed();
    Sync();
}

void TipWithIconComponent::WorldPanelBillboard::OnDestroy() {
    if (_worldPanel == this) OnPanelGone();
}

void TipWithIconComponent::OnPanelGone() {
    // The tips live in the panel's container and go with it; their transitions end unheard.
    if (_worldPanel != nullptr && _worldPanel->_container) _worldPanel->_container->Dispose();
    _worldPanel = nullptr;
    // A pointer left in either list after _tips is cleared would be handed out or freed again
    // while dangling.
    _pool.clear();
    _toDestroy.clear();
    _tips.clear();
}

// --- showing

void TipWithIconComponent::Keep(Shown tip) {
    // The newest goes to the back, so the 17th entry pushes out the oldest.
    _shown.push_back(std::move(tip));
    while (_shown.size() > Kept) _shown.pop_front();
}

void TipWithIconComponent::ShowMoneyTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump) {
    Keep({Icon::Money, worldPosition, text, isRandomJump});
    ShowTip(worldPosition, text, MONEY_ICON_URL, isRandomJump);
}

void TipWithIconComponent::ShowDiamondTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump) {
    Keep({Icon::Diamond, worldPosition, text, isRandomJump});
    ShowTip(worldPosition, text, DIAMOND_ICON_URL, isRandomJump);
}

void TipWithIconComponent::ShowTip(const Vector3& worldPosition, const std::string& text, const std::string& iconUrl,
                                   bool isRandomJump) {
    if (!IsInCameraView(worldPosition)) return;
    // Tips are made from the game's UI package; before it is added there is nothing to show.
    if (UIKit::UIPackage::GetByName("Game") == nullptr) return;
    WorldPanelBillboard* panel = EnsureWorldPanel();
    if (panel == nullptr) return;
    FlushDestroyed();
    TipWithIconComponent* tip = Get(panel);
    if (tip == nullptr) return;
    tip->ShowLocalTip(WorldToPanelPosition(panel, worldPosition), text, iconUrl, isRandomJump);
}

bool TipWithIconComponent::IsInCameraView(const Vector3& worldPosition) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return false;
    const Vector3 v = camera->WorldToViewportPoint(worldPosition);
    // A point behind the camera can still project into the 0 to 1 square, so the depth must be
    // positive too: (0.5, 0.5, -3) is rejected.
    return v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f && v.z > 0.f;
}

TipWithIconComponent::WorldPanelBillboard* TipWithIconComponent::EnsureWorldPanel() {
    Camera* camera = Camera::main();
    if (_worldPanel == nullptr || !_worldPanel->_container) {
        if (camera == nullptr) {
            Debug::LogWarning("TipWithIconComponent: no main camera, the world-space tip panel cannot be created");
            return nullptr;
        }
        GameObject* go = GameObject::Create(WORLD_PANEL_NAME);
        go->SetLayer(WORLD_PANEL_LAYER);
        // The panel outlives scene changes, and the pooled tips in its container with it.
        Object::DontDestroyOnLoad(go);
        go->transform()->SetPosition(Vector3(0.f));
        go->transform()->SetRotation(camera->transform()->rotation());
        go->transform()->SetLocalScale(WORLD_PANEL_SCALE);
        auto* billboard = go->AddComponent<WorldPanelBillboard>();
        billboard->_container = std::make_unique<UIKit::GComponent>();
        billboard->_container->name = WORLD_PANEL_NAME;
        // Tips float over the game and must not take taps.
        billboard->_container->touchable = false;
        UIKit::WorldRoots::Add(billboard->_container.get(), go);
        _worldPanel = billboard;
    }
    // The next step converts a world point through this transform, so its rotation must match the
    // camera now and not as it was at the last LateUpdate.
    if (camera != nullptr) _worldPanel->Sync();
    return _worldPanel;
}

Vector3 TipWithIconComponent::WorldToPanelPosition(const WorldPanelBillboard* worldPanel, const Vector3& worldPosition) {
    Vector3 local = worldPanel->transform()->InverseTransformPoint(worldPosition);
    // World y grows upward and panel y downward. With an unrotated panel at the origin and a scale
    // of 0.01, world (1, 2, 0) becomes (100, 200, 0) and then (100, -200, 0).
    local.y = -local.y;
    return local;
}

// --- the pool

TipWithIconComponent* TipWithIconComponent::Get(WorldPanelBillboard* panel) {
    TipWithIconComponent* tip = nullptr;
    if (!_pool.empty()) {
        // A resting tip is reused first; a new one is made only when the pool is empty, with no
        // limit on how many play at once.
        tip = _pool.back();
        _pool.pop_back();
    } else {
        std::unique_ptr<UI::Game::UIcomTipWithIcon> made = UI::Game::UIcomTipWithIcon::CreateInstance();
        if (!made) return nullptr;
        if (_tips.empty()) _tips.reserve(POOL_CAPACITY);
        auto wrapper = std::make_unique<TipWithIconComponent>();
        // The plain pointer is taken before the view moves into the container, which owns it from
        // then on. The wrapper is held through its own pointer, so its address stays valid when
        // _tips grows.
        wrapper->_tip = made.get();
        panel->_container->AddChild(std::move(made));
        tip = wrapper.get();
        _tips.push_back(std::move(wrapper));
    }
    tip->_isInPool = false;
    if (tip->_tip->transShow != nullptr) tip->_tip->transShow->Stop();
    tip->_tip->visible = true;
    // A reused tip was hidden by Release, and its last run may have left it faded.
    tip->_tip->alpha = 1.f;
    return tip;
}

void TipWithIconComponent::Release(TipWithIconComponent* tip) {
    // The jump must end before the tip is parked, or its next update would move the tip back from
    // the recycle position.
    UIKit::GTween::Kill(tip->_tip);
    if (tip->_tip->transShow != nullptr) tip->_tip->transShow->Stop();
    if (tip->_tip->txtTip != nullptr) tip->_tip->txtTip->SetText("");
    if (tip->_tip->loadIcon != nullptr) tip->_tip->loadIcon->SetURL("");
    tip->_tip->visible = false;
    tip->_tip->SetXY(RECYCLE_POSITION.x, RECYCLE_POSITION.y);
    // With 32 tips already resting, the next one goes to the destroy list.
    if (static_cast<int>(_pool.size()) < POOL_MAX_SIZE) {
        _pool.push_back(tip);
        return;
    }
    // Released from inside its own transition's end: freed after that call has returned.
    _toDestroy.push_back(tip);
}

void TipWithIconComponent::FlushDestroyed() {
    std::vector<TipWithIconComponent*> doomed;
    // The list is emptied before the loop, so a tip queued during disposal waits for the next
    // flush and does not disturb this one.
    doomed.swap(_toDestroy);
    for (TipWithIconComponent* tip : doomed) {
        auto it = std::find_if(_tips.begin(), _tips.end(), [tip](const auto& t) { return t.get() == tip; });
        if (it == _tips.end()) continue;
        if (_worldPanel != nullptr && _worldPanel->_container) {
            // The view leaves the container before the wrapper is erased, because the wrapper
            // holds the pointer needed to find it.
            if (std::unique_ptr<UIKit::GObject> child = _worldPanel->_container->RemoveChild(tip->_tip)) child->Dispose();
        }
        _tips.erase(it);
    }
}

void TipWithIconComponent::Recycle() {
    // A second call would put the same tip in the pool twice, and two later requests would then
    // share one view.
    if (_isInPool) return;
    _isInPool = true;
    Release(this);
}

void TipWithIconComponent::ShowLocalTip(const Vector3& position, const std::string& text, const std::string& iconUrl,
                                        bool isRandomJump) {
    _isInPool = false;
    if (_tip->transShow != nullptr) _tip->transShow->Stop(false, false);
    if (_tip->txtTip != nullptr) _tip->txtTip->SetText(text);
    if (_tip->loadIcon != nullptr) _tip->loadIcon->SetURL(iconUrl);
    // Centres the tip on the point: a 60 by 20 tip at (100, -200) starts at (70, -210). The plain
    // jump then ends at (70, -310), since a smaller y is higher up.
    const Vector3 start(position.x - _tip->width() / 2.f, position.y - _tip->height() / 2.f, position.z);
    _tip->SetXY(start.x, start.y);
    if (_tip->transShow != nullptr) _tip->transShow->Play([this] { Recycle(); });

    Vector3 target(start.x, start.y - JumpHeight, start.z);
    if (isRandomJump) {
        // A point inside the unit circle, as a direction that never points down the screen.
        Vector2 p;
        do {
            p = Vector2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        } while (p.x * p.x + p.y * p.y > 1.f);
        const float length = std::sqrt(p.x * p.x + p.y * p.y);
        // For p = (0.3, 0.4) the length is 0.5 and the direction (0.6, 0.8), turned upward to
        // (0.6, -0.8); a distance of 100 moves the tip by (60, -80). A point at the centre has no
        // direction, so the tip stays where it is.
        Vector2 dir = length > 0.00001f ? p / length : Vector2(0.f);
        dir.y = -std::fabs(dir.y);
        const float distance = Random::Range(_randomDistance.x, _randomDistance.y);
        target = Vector3(start.x + dir.x * distance, start.y + dir.y * distance, start.z);
    }
    // Must come before the new tween, which has the same target and would be killed as well.
    UIKit::GTween::Kill(_tip);
    UI::Game::UIcomTipWithIcon* ui = _tip;
    UIKit::GTween::To(0.f, 1.f, JumpSeconds)
        .SetEase(UIKit::EaseType::CircOut)
        .SetTarget(_tip)
        .OnUpdate([ui, start, target](const Vector4& v) {
            const float t = std::clamp(v.x, 0.f, 1.f);
            ui->SetXY(start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t);
        });
}

int TipWithIconComponent::pooledCount() { return static_cast<int>(_pool.size()); }

int TipWithIconComponent::playingCount() { return static_cast<int>(playing().size()); }

std::vector<TipWithIconComponent*> TipWithIconComponent::playing() {
    std::vector<TipWithIconComponent*> out;
    // Tips waiting to be destroyed are still in _tips but carry the pool flag, so they do not
    // count as playing.
    for (const auto& t : _tips)
        if (!t->_isInPool) out.push_back(t.get());
    return out;
}

void TipWithIconComponent::ResetForTests() {
    // The panel's scene object is not destroyed here. It no longer matches _worldPanel, so its
    // later end leaves a new panel's tips alone.
    if (_worldPanel != nullptr) OnPanelGone();
    _shown.clear();
}
