/*
 * Drains a money price from the wallet while the player stands still in the trigger. OnEnter arms
 * it, OnStay subtracts one step from the wallet and records it through SetCurCost, and OnExit
 * disarms it. Reaching the price runs Complete, which starts the count over and raises onComplete.
 */
#include "economy/piles/MoneyTrigger.h"

#include "core/audio/AudioManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::MoneyTrigger);

void MoneyTrigger::Awake() { _moneyText = GetComponentInChildren<TextMesh>(true); }

void MoneyTrigger::SetCost(const BigInteger& price) {
    _cost = price;
    // The double only sets the pace; the price and the paid amount stay exact big integers.
    _coinCostPerSecond = _duration > 0.f ? price.ToDouble() / _duration : 0.0;
    UpdateText();
    onProgressUpdate.Invoke(Progress());
}

void MoneyTrigger::SetCurCost(const BigInteger& value) {
    _curCost = value;
    onCostChanged.Invoke(_curCost, _cost);
    onProgressUpdate.Invoke(Progress());
    UpdateText();
}

BigInteger MoneyTrigger::CalculateCost(float deltaTime) const {
    const BigInteger rest = _cost - _curCost;
    // Without a duration the rest is due at once; a step worth more than any double is the rest too.
    if (_duration <= 0.f) return rest;
    // A price of 1250 over 2 seconds is 625 a second; at 0.02 seconds a step that is 12.5, rounded
    // up to 13. After 96 steps 1248 is paid, and the limit below cuts the last step to 2.
    const double step = std::ceil(_coinCostPerSecond * deltaTime);
    if (!std::isfinite(step)) return rest;
    return BigInteger::Min(BigInteger::FromDouble(step), rest);
}

void MoneyTrigger::OnEnter(Collider* other) {
    (void)other;
    _isTriggering = true;
}

void MoneyTrigger::OnStay(Collider* other) {
    (void)other;
    if (!_isTriggering) return;
    // Walking inside the volume only pauses the payment; it goes on once the player stops.
    if (const Player::Player* player = Player::Player::inst(); player != nullptr && player->IsMoving()) return;
    // A free price is paid by standing on it once.
    if (_cost.Sign() <= 0) {
        Complete();
        return;
    }
    if (_curCost >= _cost) return;

    const BigInteger amount = CalculateCost(Time::deltaTime());
    // The wallet is charged before the payment is recorded, so a refused step changes nothing and
    // raises no event.
    if (!MoneyManager::inst().TrySubtractMoney(amount)) return;
    SetCurCost(_curCost + amount);
    if (_curCost >= _cost) Complete();
    // Needed after Complete, which zeroes the paid amount without updating the label.
    UpdateText();
    MsgType::GAME_IDLE_PROP_POINT.SafeInvoke(transform(), _effectId);
    if (!_isPlayingPayMoneyAudio) {
        _isPlayingPayMoneyAudio = true;
        if (Utility::AudioManager* audio = Utility::AudioManager::inst())
            audio->PlayAudio(Utility::EnumAudioType::PayMoney, 0.f, true, Action<>());
    }
}

void MoneyTrigger::OnExit(Collider* other) {
    (void)other;
    _isTriggering = false;
    // Stops audio only if this trigger started the payment sound during the visit.
    if (_isPlayingPayMoneyAudio) {
        _isPlayingPayMoneyAudio = false;
        if (Utility::AudioManager* audio = Utility::AudioManager::inst()) audio->StopAudio();
    }
}

void MoneyTrigger::Complete() {
    _curCost = 0;
    onComplete.Invoke();
    // Cleared last, so IsTriggering() is still true inside onComplete; the next payment then needs
    // a new OnEnter.
    _isTriggering = false;
}

float MoneyTrigger::Progress() const {
    if (_cost.Sign() <= 0) return 1.f;  // nothing to pay: no 0 / 0
    // Divides as doubles and narrows only the ratio, as a large amount may not fit a float.
    return static_cast<float>(_curCost.ToDouble() / _cost.ToDouble());
}

void MoneyTrigger::UpdateText() {
    if (!_isUpdateMoneyText) return;
    if (TextMesh* text = _moneyText.get()) text->text = "$" + VorLabs::VorBigIntExtend::FormatToKMB(_cost - _curCost);
}

} // namespace GameLogic
