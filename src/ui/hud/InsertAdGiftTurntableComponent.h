#pragma once
// The gift strip of the interstitials: an endlessly looping row of gifts from the insert-ad
// turntable table that scrolls two full turns and stops on a gift drawn by weight. A money gift
// pays a multiple of the income per second and flies coins to the HUD counter.
#include "config/InsertAdTurntableData.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Tween.h"
#include "ui/bindings/GameBinder.h"

#include <optional>
#include <vector>

#include <cstdint>
#include <memory>

class GameObject;

class InsertAdGiftTurntableComponent {
public:
    static constexpr const char* FinishEffectPath = "Effects/InsertAdTurntableLotteryFinish";
    static constexpr const char* MoneyIconUrl = "Sprites/Reward/Money";
    static constexpr float ScrollSeconds = 2.5f;
    static constexpr float MoneyEffectDelay = 0.5f;

    // The gifts of the insert-ad turntable record.
    explicit InsertAdGiftTurntableComponent(UI::Game::UIInsertAdGiftTurntable* component);
    InsertAdGiftTurntableComponent(UI::Game::UIInsertAdGiftTurntable* component, std::vector<cfg::InsertAdGiftData> gifts);
    ~InsertAdGiftTurntableComponent();
    InsertAdGiftTurntableComponent(const InsertAdGiftTurntableComponent&) = delete;
    InsertAdGiftTurntableComponent& operator=(const InsertAdGiftTurntableComponent&) = delete;

    // Told the strip's centre in UI root coordinates when a money gift has paid (the HUD plays
    // its coin flight from there).
    Action<Vector2> playMoneyEffect;

    void Show();
    // The drawn gift, or none when there are no gifts.
    std::optional<cfg::InsertAdGiftData> StartLottery();
    int CalculateLotteryResult() const;
    // The index the draw gives for r in [0, total of the weights that are 0 or more).
    static int PickIndex(const std::vector<cfg::InsertAdGiftData>& gifts, int r);
    void PlayToIndex(int index, const Action<int>& onComplete);
    void OnLotteryComplete(int index);
    void Hide();
    void OnRenderItem(int index, UIKit::GObject* item);
    static float Mod(float value, float mod);
    void Update(float deltaTime) { (void)deltaTime; }
    void Dispose();

    const std::vector<cfg::InsertAdGiftData>& gifts() const { return _lstGift; }
    float itemWidth() const { return _itemWidth; }
    float totalWidth() const { return _totalWidth; }
    float viewWidth() const { return _viewWidth; }
    bool isScrolling() const { return _tween.IsActive(); }
    ParticleSystem* finishEffect() const { return _lotteryFinishEffect.get(); }

private:
    UI::Game::UIInsertAdGiftTurntable* _uiPanel = nullptr;
    std::vector<cfg::InsertAdGiftData> _lstGift;
    float _itemWidth = 0.f;
    float _totalWidth = 0.f;
    float _viewWidth = 0.f;
    Tweening::Tween _tween;
    Ref<GameObject> _effectObject;
    Ref<ParticleSystem> _lotteryFinishEffect;
    std::unique_ptr<UIKit::GoWrapper> _effectWrapper;
    std::uint32_t _effectTimer = 0;
    bool _disposed = false;
};
