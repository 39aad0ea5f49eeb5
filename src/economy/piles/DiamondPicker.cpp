/*
 * Credits collected diamonds to the wallet and, when the scene has a picker, plays a particle
 * effect first. Awake publishes the component in a static reference that the static Pick uses, and
 * Start looks up the effect's parts.
 */
#include "economy/piles/DiamondPicker.h"

#include "economy/wallet/MoneyManager.h"
#include "economy/piles/PickerEffect.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::DiamondPicker);

void DiamondPicker::Pick(int count, Transform* target, int effectCount, Transform* create) {
    // A scene without a picker still credits the diamonds.
    if (DiamondPicker* picker = _picker.get())
        picker->PlayEffect(target, create != nullptr ? create : target, std::min(picker->_maxEffectCount, effectCount));
    MoneyManager::inst().AddDiamond(count);
    Debug::LogInfo(Format("收集钻石{0}", count));
}

void DiamondPicker::PlayEffect(Transform* target, Transform* create, int count) {
    PickerEffect::Play(_fx.get(), _fixer.get(), _particle.get(), target, create, std::min(_maxEffectCount, count));
}

void DiamondPicker::Awake() { _picker = this; }

void DiamondPicker::Start() { PickerEffect::Find(_fx.get(), _fixer, _particle); }

void DiamondPicker::OnDestroy() {
    // Clears the reference only if it is still this picker, since another one may have replaced it
    // in its own Awake.
    if (_picker.get() == this) _picker = nullptr;
}

} // namespace GameLogic
