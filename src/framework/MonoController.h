#pragma once
// The one persistent scene object's component whose per-frame, late-frame and destroy lists
// the rest of the game subscribes to. Listener changes are safe from any thread; a change made
// while a list runs takes effect from its next run.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/Delegate.h"

namespace Framework {

class MonoController final : public MonoBehaviour {
public:
    SharedDelegate<void()> UpdateAction;
    SharedDelegate<void()> LateUpdateAction;
    SharedDelegate<void()> OnDestoryAction;

    void AddUpdateListener(const Action<>& callback) { UpdateAction += callback; }
    void RemoveUpdateListener(const Action<>& callback) { UpdateAction -= callback; }
    void AddLateUpdateListener(const Action<>& callback) { LateUpdateAction += callback; }
    void RemoveLateUpdateListener(const Action<>& callback) { LateUpdateAction -= callback; }
    void AddOnDestoryListener(const Action<>& callback) { OnDestoryAction += callback; }
    void RemoveOnDestoryListener(const Action<>& callback) { OnDestoryAction -= callback; }

    void Clear();
    void MyDontDestoryOnLoad(GameObject* obj);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace Framework
