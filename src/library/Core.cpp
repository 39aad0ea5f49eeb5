#include "library/Core.h"

#include "library/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace VorLabs {

void Core::Awake() {
    if (Core* current = inst_.get(); current != nullptr && current != this) {
        Object::Destroy(gameObject());
        return;
    }
    inst_ = this;
    Object::DontDestroyOnLoad(gameObject());
    mainThreadID_ = std::this_thread::get_id();
}

void Core::Update() {
    // A copy waiting for its end-of-frame destruction must not tick the timers a second time.
    if (inst_.get() != this) return;
    TimeManager::Update(Time::deltaTime());
}

} // namespace VorLabs

HATCH_REGISTER_COMPONENT(VorLabs::Core);
