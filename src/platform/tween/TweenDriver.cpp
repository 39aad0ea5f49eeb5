// Drives the tweens from the engine's frame and ties tweens to engine objects.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenCore.h"

namespace Tweening {
namespace {

// A hidden persistent object whose Update advances every tween once per frame.
class TweenDriver final : public MonoBehaviour {
public:
    void Update() override { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }
    // Only an engine reset ends this persistent object: the tweens of that world end with it.
    void OnDestroy() override { Tweens::Reset(); }
};

Ref<TweenDriver>& TheDriverComponent() {
    static Ref<TweenDriver> driver;
    return driver;
}

} // namespace

namespace detail {
void EnsureDriver() {
    Ref<TweenDriver>& driver = TheDriverComponent();
    if (driver.get() != nullptr) return;
    GameObject* host = GameObject::Create("[Tweens]");
    Object::DontDestroyOnLoad(host);
    driver = host->AddComponent<TweenDriver>();
}
} // namespace detail

Tween& Tween::SetTarget(const Object& target) {
    if (IsActive()) {
        _core->target = static_cast<const void*>(&target);
        const ObjectId id = target.GetInstanceID();
        _core->targetAlive = [id] { return Object::IsAlive(id); };
    }
    return *this;
}

int Tweens::Kill(const Object& target, bool complete) { return Kill(static_cast<const void*>(&target), complete); }

} // namespace Tweening
