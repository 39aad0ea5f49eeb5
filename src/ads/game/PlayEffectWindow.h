#pragma once
// A see-through overlay that plays the money or diamond particles flying from a point of the
// screen to a HUD counter. Opened on demand and left open.
#include "platform/engine/Math.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>

class GameObject;
class ParticleSystem;
namespace UIKit {
class GGraph;
class GoWrapper;
}
namespace UI::Game {
class UIPlayEffectFrame;
}

class PlayEffectWindow : public OcclusionFullWinExtend {
public:
    static constexpr const char* MONEY_EFFECT_PATH = "Effects/MoneyFXForTaskFinish";
    static constexpr const char* DIAMOND_EFFECT_PATH = "Effects/DiamondFXForAchievementFinish";

    PlayEffectWindow();
    ~PlayEffectWindow() override;

    // The open window, opened first when there is none (none while it cannot open).
    static PlayEffectWindow* inst();

    // startPos: a point in UI root coordinates; the particles end their flight on endObj.
    void PlayMoneyEffect(const Vector2& startPos, GameObject* endObj);
    void PlayDiamondEffect(const Vector2& startPos, GameObject* endObj);
    void MoveToFront();

    ParticleSystem* moneyEffect() const { return _moneyEffect; }
    ParticleSystem* diamondEffect() const { return _diamondEffect; }
    UI::Game::UIPlayEffectFrame* panel() const { return _uiPanel; }

    void Dispose() override;

protected:
    void OnInit() override;

private:
    ParticleSystem* MakeEffect(const char* path, UIKit::GGraph* holder, std::unique_ptr<UIKit::GoWrapper>& wrapper);
    void Play(ParticleSystem* effect, UIKit::GGraph* holder, const Vector2& startPos, GameObject* endObj);

    static inline PlayEffectWindow* _inst = nullptr;
    UI::Game::UIPlayEffectFrame* _uiPanel = nullptr;
    ParticleSystem* _moneyEffect = nullptr;
    ParticleSystem* _diamondEffect = nullptr;
    std::unique_ptr<UIKit::GoWrapper> _moneyWrapper;
    std::unique_ptr<UIKit::GoWrapper> _diamondWrapper;
};
