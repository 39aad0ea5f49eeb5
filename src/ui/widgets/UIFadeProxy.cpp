/*
 * Scales and fades an object in or out together, running the callback when the scale tween
 * completes.
 */
#include "ui/widgets/UIFadeProxy.h"

#include "platform/ui/Clock.h"
#include "platform/ui/GObject.h"

#include <utility>

void UIFadeProxy::FadeIn(UIKit::GObject& ui, std::function<void()> calleeIn) {
    ui.SetScale(0.f, 0.f);
    ui.TweenScale(vecStand, 0.33f).SetEase(UIKit::EaseType::BackOut).OnComplete([calleeIn] {
        if (calleeIn) calleeIn();
    });
    ui.alpha = 0.f;
    ui.TweenFade(1.f, 0.17f);
}

void UIFadeProxy::FadeOut(UIKit::GObject& ui, std::function<void()> calleeOut) {
    ui.TweenScale({0.f, 0.f}, 0.33f).SetEase(UIKit::EaseType::BackIn).OnComplete(std::move(calleeOut));
    ui.alpha = 1.f;
    // The delay lets the fade end together with the shrink: 0.13 + 0.2 = 0.33 seconds.
    ui.TweenFade(0.f, 0.2f).SetDelay(0.13f);
}
