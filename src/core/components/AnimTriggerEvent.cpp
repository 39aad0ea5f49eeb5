#include "core/components/AnimTriggerEvent.h"

#include "platform/lang/Log.h"

HATCH_REGISTER_COMPONENT(AnimTriggerEvent);

AnimTriggerEvent::~AnimTriggerEvent() = default;

void AnimTriggerEvent::Trigger(const std::string& functionName) {
    GameObject* receiver = obj.get();
    if (receiver == nullptr) {
        // No receiver to name: the animated object stands in for it.
        Debug::LogWarning("方法 " + functionName + " 未在对象 " + name() + " 或其父类中找到");
        return;
    }
    receiver->SendMessage(functionName, SendMessageOptions::RequireReceiver);
}
