/*
 * Adds collected money to the wallet, after playing a particle effect if a picker is present in
 * the scene. The static Pick reaches the component through the reference set in Awake; the
 * effect's parts are found in Start.
 */
#include "economy/piles/MoneyPicker.h"

#include "economy/wallet/MoneyManager.h"
#include "economy/piles/PickerEffect.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::MoneyPicker);

void MoneyPicker::Pick(const BigInteger& price, Transform* target, int count, Transform* create) {
    // A scene without a picker still credits the money.
    if (MoneyPicker* picker = _picker.get())
        picker->PlayEffect(target, create != nullptr ? create : target, std::min(picker->_maxEffectCount, count));
    MoneyManager::inst().AddMoney(price);
    Debug::LogInfo(Format("收集钱{0}", price));
}

void MoneyPicker::PlayEffect(Transform* target, Transform* create, int count) {
    // The limit is applied here too, because PlayEffect can be called without going through Pick.
    PickerEffect::Play(_fx.get(), _fixer.get(), _particle.get(), target, create, std::min(_maxEffectCount, count));
}

void MoneyPicker::Awake() { _picker = this; }

void MoneyPicker::Start() { PickerEffect::Find(_fx.get(), _fixer, _particle); }

void MoneyPicker::OnDestroy() {
    // A picker destroyed after another took its place must leave the newer reference alone.
    if (_picker.get() == this) _picker = nullptr;
}

} // namespace GameLogic
