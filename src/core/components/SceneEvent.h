#pragma once
// A scene component's serialisable event: listeners bound on the scene object (an object and the
// name of a message its components handle, see GameObject::SendMessage) and listeners added by
// code. Raising it calls the bound ones first, in order, then the code ones; an empty event is
// skipped. Bound listeners take no arguments: the event's values go to code listeners only.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Delegate.h"

#include <string>
#include <vector>

struct SceneEventCall {
    Ref<GameObject> target;
    std::string method;
    HATCH_STRUCT_FIELDS(target, method)
};

template <class... A>
class SceneEvent {
public:
    std::vector<SceneEventCall> persistentCalls;
    HATCH_STRUCT_FIELDS(persistentCalls)

    void AddListener(const Action<A...>& listener) { _listeners += listener; }
    void RemoveListener(const Action<A...>& listener) { _listeners -= listener; }
    void RemoveAllListeners() { _listeners.Clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.Count()) + static_cast<int>(persistentCalls.size()); }

    void Invoke(A... args) const {
        const auto calls = persistentCalls;
        for (const auto& call : calls)
            if (GameObject* target = call.target.get(); target != nullptr && !call.method.empty())
                target->SendMessage(call.method, SendMessageOptions::DontRequireReceiver);
        _listeners.SafeInvoke(args...);
    }

private:
    Action<A...> _listeners;
};
