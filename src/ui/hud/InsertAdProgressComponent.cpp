/*
 * Show sets the countdown and fills the bar, then the owner's per-frame Update drains it until the
 * elapsed time reaches the total and Hide runs.
 */
#include "ui/hud/InsertAdProgressComponent.h"

#include "platform/lang/Format.h"

#include <algorithm>

InsertAdProgressComponent::InsertAdProgressComponent(UI::Game::UIInsertAdProgress* ui) : _ui(ui) { Hide(); }

void InsertAdProgressComponent::Show(float totalDelay) {
    if (_ui == nullptr) return;
    _ui->visible = true;
    if (_ui->txtTime != nullptr) _ui->txtTime->SetText(FormatValue(totalDelay, "F0"));
    _elapsedTime = 0.f;
    _totalDelay = totalDelay;
    _ui->SetValue(100.0);
    // No time to count down: a bar left up would show 0 for good.
    if (!(totalDelay > 0.f)) Hide();
}

void InsertAdProgressComponent::Update(float elapsedTime) {
    // The two times start equal at 0, so nothing moves before Show or after the end.
    if (_ui == nullptr || _totalDelay <= _elapsedTime) return;
    _elapsedTime += elapsedTime;
    // With a total of 5 and 2 elapsed, the bar stands at 60.
    _ui->SetValue(std::max(0.0, static_cast<double>((1.f - _elapsedTime / _totalDelay) * 100.f)));
    if (_ui->txtTime != nullptr) _ui->txtTime->SetText(FormatValue(_totalDelay - _elapsedTime, "F0"));
    if (_totalDelay <= _elapsedTime) Hide();
}

void InsertAdProgressComponent::Hide() {
    if (_ui != nullptr) _ui->visible = false;
}
