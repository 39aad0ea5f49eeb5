#pragma once
// A farm's bar on the UI root, over the farm's world position: the time left of the current
// batch and the count it will pay.
#include "homeland/FarmProgressView.h"
#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace UI::Game {
class UIcomFarmProgressBar;
}
namespace UIKit {
class GComponent;
class GObject;
}

class FarmProgressComponent : public GameLogic::Homeland::IFarmProgressView {
public:
    // Puts the bar on the UI root's bar layer, which owns it from then on.
    explicit FarmProgressComponent(std::unique_ptr<UI::Game::UIcomFarmProgressBar> component);
    ~FarmProgressComponent() override;

    static std::unique_ptr<FarmProgressComponent> Create();
    static void Release(std::unique_ptr<FarmProgressComponent> component);
    // Lets the homeland farms make their bars; a farm's bar goes with the farm.
    static void Install();

    // The layer of the UI root that holds the bars over the world (the farms' and the farmers'):
    // a window that is never touched, shown again whenever the root lost it. Takes the object and
    // gives it back as placed there.
    static UIKit::GObject* AddToRoot(std::unique_ptr<UIKit::GObject> object);
    static UIKit::GComponent* RootLayer();

    void Show(bool isShow) override;
    void UpdateInfo(const Vector3& worldPos, int leftTime, int totalTime, int rewardCount) override;
    Vector2 WorldToUIPosition(const Vector3& worldPos) const;
    void Dispose();

    // "mm:ss" of the seconds left; an hour or more shows its whole minutes.
    static std::string FormatLeftTime(int leftTime);
    // The bar's fill in percent; a batch of no length is full.
    static double ProgressOf(int leftTime, int totalTime);

    UI::Game::UIcomFarmProgressBar* component() const { return _component; }

private:
    Vector2 UIPositionOfScreen(const Vector3& screen) const;

    UI::Game::UIcomFarmProgressBar* _component = nullptr; // owned by the root layer
    // The texts last made, kept so a frame that shows the same ones does not make them again.
    int _leftTime = 0, _rewardCount = 0;
    std::string _leftText, _rewardText;
    bool _shown = true;
    bool _inFront = true; // a point behind the camera would be drawn mirrored: hidden instead

};
