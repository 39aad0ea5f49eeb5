/*
 * Looks up the label, animator and trigger on waking, then starts hidden. Show and Hide switch the
 * animator flag and the trigger together, so a hidden box does not react to the player. A stop
 * reported by the trigger is passed on to the listeners of OnPlayerTriggerBox. Each part is
 * checked before use, so a box lacking one still runs the rest.
 */
#include "economy/ad/AdRewardBox.h"

#include "core/components/MutualTrigger.h"
#include "platform/engine/GameObject.h"

HATCH_REGISTER_COMPONENT(GameLogic::Ad::AdRewardBox);

namespace GameLogic::Ad {

void AdRewardBox::Awake() {
    _txtValue = GetComponentInChildren<TextMesh>(true);
    _animator = GetComponent<Animator>();
    _trigger = GetComponentInChildren<MutualTrigger>(true);
    if (MutualTrigger* trigger = _trigger.get()) trigger->onFirstStop.AddListener(Action<>::Bind(this, &AdRewardBox::OnFirstStop));
}

void AdRewardBox::Start() { Hide(); }

void AdRewardBox::OnDestroy() {
    // The trigger may already be gone by now, hence the check before removing the listener added
    // in Awake.
    if (MutualTrigger* trigger = _trigger.get())
        trigger->onFirstStop.RemoveListener(Action<>::Bind(this, &AdRewardBox::OnFirstStop));
}

void AdRewardBox::Show() {
    if (Animator* animator = _animator.get()) animator->SetBool(ANIM_IS_DISPLAY, true);
    if (MutualTrigger* trigger = _trigger.get()) trigger->SetEnabled(true);
}

void AdRewardBox::Hide() {
    if (Animator* animator = _animator.get()) animator->SetBool(ANIM_IS_DISPLAY, false);
    if (MutualTrigger* trigger = _trigger.get()) trigger->SetEnabled(false);
}

void AdRewardBox::SetText(const std::string& text) {
    if (TextMesh* label = _txtValue.get()) label->text = text;
}

const std::string& AdRewardBox::text() const {
    // Static, so the reference returned for a missing label stays valid after the call.
    static const std::string none;
    const TextMesh* label = _txtValue.get();
    return label != nullptr ? label->text : none;
}

// Reads the animator's flag rather than a state of its own, so a box without an animator reports
// false even after Show.
bool AdRewardBox::isDisplay() const {
    const Animator* animator = _animator.get();
    return animator != nullptr && animator->GetBool(ANIM_IS_DISPLAY);
}

void AdRewardBox::OnFirstStop() { OnPlayerTriggerBox.SafeInvoke(); }

} // namespace GameLogic::Ad
