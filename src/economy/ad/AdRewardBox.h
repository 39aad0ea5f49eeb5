#pragma once
// The visible reward box: shows and hides itself through its animator and trigger, carries its
// label, and tells its listeners when the player has stopped on it.
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/Delegate.h"

#include <string>

class MutualTrigger;

namespace GameLogic::Ad {

class AdRewardBox : public MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void SetText(const std::string& text);

    const std::string& text() const;
    bool isDisplay() const;

    Action<> OnPlayerTriggerBox;

private:
    void OnFirstStop();

    Ref<TextMesh> _txtValue;
    const int ANIM_IS_DISPLAY = Animator::StringToHash("isDisplay");
    Ref<Animator> _animator;
    Ref<MutualTrigger> _trigger;
};

} // namespace GameLogic::Ad
