/*
 * Places a progress bar over a world point and fills it with the batch's time and reward. Create()
 * makes the toolkit bar and the constructor hands it to one shared, untouchable layer window, so
 * this class keeps only a raw pointer that Dispose() must clear. UpdateInfo() does the per-frame
 * work: fill, cached texts, then projection through the main camera. Visibility combines two
 * flags, what Show() asked for and whether the point lies in front of the camera.
 */
#include "ui/hud/FarmProgressComponent.h"

#include "homeland/Farm.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Format.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/UITool.h"

#include <algorithm>

namespace {

// The bars' layer: a window at the root's corner, so its coordinates are the root's.
class WorldBarLayer final : public UIKit::Window {
public:
    WorldBarLayer() {
        name = "WorldBarLayer";
        touchable = false;
        bringToFontOnClick = false;
    }
};

} // namespace

UIKit::GComponent* FarmProgressComponent::RootLayer() {
    // Never freed: bars may be released while the process ends.
    static WorldBarLayer* layer = new WorldBarLayer();
    UIKit::GRoot& root = UIKit::GRoot::inst();
    // Both steps run on each call, so a layer dropped from the root returns and a resized root is
    // followed the next time the layer is asked for.
    if (!root.HasWindowOnStage(layer)) layer->Show();
    layer->SetSize(root.width(), root.height());
    return layer;
}

UIKit::GObject* FarmProgressComponent::AddToRoot(std::unique_ptr<UIKit::GObject> object) {
    if (!object) return nullptr;
    object->touchable = false;
    return RootLayer()->AddChild(std::move(object));
}

// AddToRoot() returns the same object it was given, which makes the downcast valid; null stays
// null.
FarmProgressComponent::FarmProgressComponent(std::unique_ptr<UI::Game::UIcomFarmProgressBar> component)
    : _component(static_cast<UI::Game::UIcomFarmProgressBar*>(AddToRoot(std::move(component)))) {}

FarmProgressComponent::~FarmProgressComponent() { Dispose(); }

std::unique_ptr<FarmProgressComponent> FarmProgressComponent::Create() {
    std::unique_ptr<UI::Game::UIcomFarmProgressBar> bar = UI::Game::UIcomFarmProgressBar::CreateInstance();
    if (!bar) return nullptr;
    return std::make_unique<FarmProgressComponent>(std::move(bar));
}

void FarmProgressComponent::Release(std::unique_ptr<FarmProgressComponent> component) {
    if (component) component->Dispose();
}

void FarmProgressComponent::Install() {
    GameLogic::Homeland::Farm::progressViewFactory = []() -> std::unique_ptr<GameLogic::Homeland::IFarmProgressView> {
        return Create();
    };
}

void FarmProgressComponent::Dispose() {
    if (_component == nullptr) return;
    UIKit::GObject* bar = _component;
    // Cleared first, so a repeated call, such as the destructor's after Release(), returns at the
    // top.
    _component = nullptr;
    if (UIKit::GComponent* parent = bar->parent()) {
        std::unique_ptr<UIKit::GObject> owned = parent->RemoveChild(bar);
        if (owned) owned->Dispose();
    } else {
        bar->Dispose();
    }
}

void FarmProgressComponent::Show(bool isShow) {
    _shown = isShow;
    if (_component) _component->visible = _shown && _inFront;
}

std::string FarmProgressComponent::FormatLeftTime(int leftTime) {
    leftTime = std::max(leftTime, 0);
    // For example 125 gives 02:05 and 3725 gives 62:05; a negative time counts as zero.
    return Format("{0:D2}:{1:D2}", leftTime / 60, leftTime % 60);
}

double FarmProgressComponent::ProgressOf(int leftTime, int totalTime) {
    if (totalTime <= 0) return 100.0;
    // With 15 of 60 seconds left the result is (1 - 0.25) * 100 = 75; the clamp holds a time
    // beyond the total at 0 and an overdue one at 100.
    return std::clamp((1.0 - static_cast<double>(leftTime) / static_cast<double>(totalTime)) * 100.0, 0.0, 100.0);
}

void FarmProgressComponent::UpdateInfo(const Vector3& worldPos, int leftTime, int totalTime, int rewardCount) {
    if (!_component) return;
    // A hidden bar (a farm not built yet) is not filled, placed or asked of the camera: whoever
    // shows it feeds it again at once.
    if (!_shown) {
        _component->visible = false;
        return;
    }
    _component->SetValue(ProgressOf(leftTime, totalTime));
    // Most frames show the same second: its text is made again only when it changes.
    if (leftTime != _leftTime || _leftText.empty()) {
        _leftTime = leftTime;
        _leftText = FormatLeftTime(leftTime);
    }
    UITool::SetPlainText(_component->Title, _leftText);
    if (rewardCount != _rewardCount || _rewardText.empty()) {
        _rewardCount = rewardCount;
        _rewardText = Format("+{0}", rewardCount);
    }
    UITool::SetPlainText(_component->txtRewardCount, _rewardText);
    const Camera* camera = Camera::main();
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(worldPos) : Vector3(0.f);
    _component->SetXY(camera != nullptr ? UIPositionOfScreen(screen) : Vector2(0.f));
    // Screen z is the distance ahead of the camera, so a point nearer than the near plane or
    // behind it hides the bar; without a camera it stays at the corner and counts as in front.
    _inFront = camera == nullptr || screen.z > camera->nearClipPlane;
    _component->visible = _shown && _inFront;
}

Vector2 FarmProgressComponent::WorldToUIPosition(const Vector3& worldPos) const {
    const Camera* camera = Camera::main();
    if (camera == nullptr || !_component) return Vector2(0.f);
    return UIPositionOfScreen(camera->WorldToScreenPoint(worldPos));
}

Vector2 FarmProgressComponent::UIPositionOfScreen(const Vector3& screen) const {
    const float scale = UIKit::GRoot::inst().contentScaleFactor();
    // Screen y grows upwards and the stage's downwards, hence the flip. On a 1080-high screen at
    // scale 2, the point (400, 900) becomes (400, 180) and then (200, 90); a bar of 100 by 20 is
    // put at (150, 100).
    const Vector2 stage(screen.x, static_cast<float>(Screen::height()) - screen.y);
    const Vector2 root = scale > 0.f ? stage / scale : stage;
    return Vector2(root.x - _component->width() / 2.f, root.y + _component->height() / 2.f);
}
