/*
 * Takes a diamond price from the wallet in small steps while the player stands still in the
 * trigger. OnEnter arms the payment, each OnStay pays one step sized by CalculateCost, and OnExit
 * disarms it but keeps what was paid. SetCurCost reports each step to listeners, and Complete
 * resets the payment once the price is reached.
 */
#include "economy/piles/DiamondTrigger.h"

#include "core/audio/AudioManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::DiamondTrigger);

namespace {

int ClampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

} // namespace

void DiamondTrigger::Awake() { _diamondText = GetComponentInChildren<TextMesh>(true); }

void DiamondTrigger::OnEnable() { UpdateText(); }

void DiamondTrigger::SetCost(int price) {
    _cost = price;
    // The rate is spread over the whole price, not over what is left. It stays 0 without a
    // duration, a case CalculateCost handles before using the rate.
    _diamondCostPerSecond = _duration > 0.f ? static_cast<double>(price) / _duration : 0.0;
    UpdateText();
    onProgressUpdate.Invoke(Progress());
}

void DiamondTrigger::SetCurCost(int value) {
    _curCost = value;
    onCostChanged.Invoke(_curCost, _cost);
    onProgressUpdate.Invoke(Progress());
    UpdateText();
}

// The subtraction is done in 64 bits because the difference of two ints can leave the int range.
int DiamondTrigger::Rest() const { return ClampToInt(static_cast<std::int64_t>(_cost) - _curCost); }

int DiamondTrigger::CalculateCost(float deltaTime) const {
    const int rest = Rest();
    // Without a duration the rest is due at once.
    if (_duration <= 0.f) return rest;
    // A price of 120 over 1 second at 0.02 seconds a step gives 2.4, so 3 diamonds. Rounding up
    // also keeps low prices moving: 10 over 1 second gives 0.2, so 1 per step, and is paid after
    // 10 steps instead of 50.
    const double step = std::ceil(_diamondCostPerSecond * deltaTime);
    // Out of int range (or not a number) the step is the rest: the cast would be undefined.
    if (!(step >= static_cast<double>(INT_MIN) && step <= static_cast<double>(INT_MAX))) return rest;
    return std::min(static_cast<int>(step), rest);
}

void DiamondTrigger::OnEnter(Collider* other) {
    (void)other;
    _isTriggering = true;
}

void DiamondTrigger::OnStay(Collider* other) {
    (void)other;
    // Complete clears this flag, so the player must leave and enter again before another payment
    // starts.
    if (!_isTriggering) return;
    if (const Player::Player* player = Player::Player::inst(); player != nullptr && player->IsMoving()) return;
    // A free price is paid by standing on it once.
    if (_cost <= 0) {
        Complete();
        return;
    }
    if (_curCost >= _cost) return;

    const int amount = CalculateCost(Time::deltaTime());
    // A step is paid whole or not at all; on failure the amount paid so far stays and the next
    // stay tries again.
    if (!MoneyManager::inst().TrySubtractDiamond(amount)) return;
    SetCurCost(ClampToInt(static_cast<std::int64_t>(_curCost) + amount));
    if (_curCost >= _cost) Complete();
    // Complete has set the paid amount back to 0 without touching the label, so it is written
    // again here.
    UpdateText();
    MsgType::GAME_IDLE_PROP_POINT.SafeInvoke(transform(), _effectId);
    // The flag stays set until OnExit, so the sound is started once per visit and not on every
    // step.
    if (!_isPlayingPayDiamondAudio) {
        _isPlayingPayDiamondAudio = true;
        if (Utility::AudioManager* audio = Utility::AudioManager::inst())
            audio->PlayAudio(Utility::EnumAudioType::PayMoney, 0.f, true, Action<>());
    }
}

void DiamondTrigger::OnExit(Collider* other) {
    (void)other;
    _isTriggering = false;
    if (_isPlayingPayDiamondAudio) {
        _isPlayingPayDiamondAudio = false;
        if (Utility::AudioManager* audio = Utility::AudioManager::inst()) audio->StopAudio();
    }
}

void DiamondTrigger::Complete() {
    // Reset before onComplete, so a listener that sets a new price or partial payment is not
    // overwritten afterwards.
    _curCost = 0;
    onComplete.Invoke();
    _isTriggering = false;
}

float DiamondTrigger::Progress() const {
    if (_cost <= 0) return 1.f;  // nothing to pay: no 0 / 0
    return static_cast<float>(_curCost) / static_cast<float>(_cost);
}

void DiamondTrigger::UpdateText() {
    if (!_isUpdateDiamondText) return;
    // Shows 0 when more than the price has been set as paid.
    if (TextMesh* text = _diamondText.get()) text->text = std::to_string(std::max(0, Rest()));
}

} // namespace GameLogic
