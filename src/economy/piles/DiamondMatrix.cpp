/*
 * Holds a diamond total next to the models that picture it. AddDiamond raises the total and adds
 * models; a player staying in the trigger makes TakeOutAllDiamond credit the total through
 * DiamondPicker, despawn the models and announce the amount. Clear empties the pile without any
 * credit.
 */
#include "economy/piles/DiamondMatrix.h"

#include "core/audio/AudioManager.h"
#include "economy/piles/DiamondPicker.h"
#include "economy/events/MsgType.h"
#include "economy/piles/PileModels.h"
#include "economy/player/Player.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <climits>
#include <cstdint>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::DiamondMatrix);

void DiamondMatrix::Start() {
    // Kept in a field so that OnDestroy can remove the very listener added here.
    _stayListener = Action<>::Bind(this, &DiamondMatrix::OnPlayerStay);
    if (MutualTrigger* trigger = _trigger.get()) trigger->onTriggerStay.AddListener(_stayListener);
}

void DiamondMatrix::OnDestroy() {
    if (MutualTrigger* trigger = _trigger.get()) trigger->onTriggerStay.RemoveListener(_stayListener);
    TweenMatrix::OnDestroy();
}

// Without a player the target is null; the diamonds are still credited, only the effect is left
// out.
void DiamondMatrix::OnPlayerStay() {
    Player::Player* player = Player::Player::inst();
    TakeOutAllDiamond(player != nullptr ? player->transform() : nullptr);
}

void DiamondMatrix::AddDiamond(int diamond, const Vector3& position, bool isPlayTween) {
    if (diamond <= 0) return;
    // Saturates: a wrapped total would turn a full pile into a debt.
    const std::int64_t total = static_cast<std::int64_t>(_totalDiamond) + diamond;
    _totalDiamond = total > INT_MAX ? INT_MAX : static_cast<int>(total);
    // The total takes the full amount, while the model count is worked out from the amount, the
    // worth of one model and the room left in the matrix.
    const int count = PileModels::ModelCount(static_cast<double>(diamond), static_cast<double>(_perModelDiamond),
                                             MaxCount() - CurCount());
    PileModels::AddModels(*this, _creator.get(), count, position, isPlayTween);
    if (isPlayTween) Log(true, diamond, count);
}

void DiamondMatrix::TakeOutAllDiamond(Transform* target) {
    if (_totalDiamond <= 0) return;
    const int value = _totalDiamond;
    // CurCount() has to be read before the models are cleared on the next line, as it sets the
    // size of the effect.
    DiamondPicker::Pick(value, target, CurCount(), transform());
    // Calls the base version by name: this class's own Clear() takes no arguments and would set
    // the total to 0 as well.
    TweenMatrix::Clear(PileModels::DespawnTo(_creator.get()));
    MsgType::ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX.SafeInvoke(value);
    onCollectDiamond.SafeInvoke(value);
    _totalDiamond = 0;
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::GetMoney, 0.f, true, Action<>());
}

void DiamondMatrix::Clear() {
    PileModels::TakeBackAll(*this, _creator.get());
    _totalDiamond = 0;
}

void DiamondMatrix::Log(bool isCreate, int amount, int count) const {
    if (!_debug) return;
    Debug::Log(Format("{0}了:价值{1}的{2}个钻石", isCreate ? "生成" : "回收", amount, count));
}

} // namespace GameLogic
