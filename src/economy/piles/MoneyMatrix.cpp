/*
 * Holds an exact amount of money next to the coin models that picture it. AddMoney raises the
 * amount and adds models; a player staying in the trigger leads to TakeOutAllMoney, which credits
 * everything through MoneyPicker, despawns the models and announces the value. Start and OnDestroy
 * attach and detach the trigger listener.
 */
#include "economy/piles/MoneyMatrix.h"

#include "core/audio/AudioManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/piles/MoneyPicker.h"
#include "economy/events/MsgType.h"
#include "economy/piles/PileModels.h"
#include "economy/player/Player.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::MoneyMatrix);

void MoneyMatrix::Start() {
    _stayListener = Action<>::Bind(this, &MoneyMatrix::OnPlayerStay);
    if (MutualTrigger* trigger = _trigger.get()) trigger->onTriggerStay.AddListener(_stayListener);
}

void MoneyMatrix::OnDestroy() {
    if (MutualTrigger* trigger = _trigger.get()) trigger->onTriggerStay.RemoveListener(_stayListener);
    TweenMatrix::OnDestroy();
}

void MoneyMatrix::OnPlayerStay() {
    Player::Player* player = Player::Player::inst();
    // The stay event can repeat while the player stands there; once the pile is empty,
    // TakeOutAllMoney returns at once.
    TakeOutAllMoney(player != nullptr ? player->transform() : nullptr);
}

void MoneyMatrix::AddMoney(const BigInteger& money, const Vector3& position, bool isPlayTween) {
    if (money.Sign() <= 0) return;
    _totalMoney += money;
    // Doubles are enough here because they only decide how many models appear; the exact amount
    // was added above.
    const int count = PileModels::ModelCount(money.ToDouble(), MoneyManager::inst().GetPerModelMoney().ToDouble(),
                                             MaxCount() - CurCount());
    PileModels::AddModels(*this, _creator.get(), count, position, isPlayTween);
    if (isPlayTween) Log(true, money, count);
}

void MoneyMatrix::TakeOutAllMoney(Transform* target) {
    if (_totalMoney.Sign() <= 0) return;
    // A copy, not a reference, so the wallet, the message and the callback get the same amount
    // whatever happens to _totalMoney.
    const BigInteger value = _totalMoney;
    MoneyPicker::Pick(value, target, CurCount(), transform());
    // The models go after the picker has read their count and before listeners run, so listeners
    // find the pile without them.
    TweenMatrix::Clear(PileModels::DespawnTo(_creator.get()));
    MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX.SafeInvoke(value);
    onCollectCoins.SafeInvoke(value);
    _totalMoney = 0;
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::GetMoney, 0.f, true, Action<>());
}

// Drops the money without crediting it, so it is not a way to collect the pile.
void MoneyMatrix::Clear() {
    PileModels::TakeBackAll(*this, _creator.get());
    _totalMoney = 0;
}

void MoneyMatrix::Log(bool isCreate, const BigInteger& amount, int count) const {
    if (!_debug) return;
    Debug::Log(Format("{0}了:价值{1}的{2}个金币", isCreate ? "生成" : "回收", amount, count));
}

} // namespace GameLogic
