#pragma once
// The countdown bar before an interstitial: a bar that empties from 100 and the whole seconds
// left, counted on the frames' unscaled time; it hides itself when the time is up.
#include "ui/bindings/GameBinder.h"

class InsertAdProgressComponent {
public:
    explicit InsertAdProgressComponent(UI::Game::UIInsertAdProgress* ui);

    void Show(float totalDelay);
    void Update(float elapsedTime);
    void Hide();

private:
    UI::Game::UIInsertAdProgress* _ui = nullptr;
    float _totalDelay = 0.f;
    float _elapsedTime = 0.f;
};
