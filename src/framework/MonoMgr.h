#pragma once
// Owns the persistent scene object "MonoController" and fronts its per-frame lists and its
// routines, which therefore outlive scene changes and the objects that start them (priority 1000).
//
//   Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &Foo::Tick));
//   auto h = Framework::MonoMgr::inst().StartCoroutine(WaitThenClose());
//   Framework::MonoMgr::inst().StopCoroutine(h);
#include "framework/IManager.h"
#include "framework/MonoController.h"
#include "library/SingletonBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <any>
#include <string>
#include <string_view>

namespace Framework {

class MonoMgr final : public VorLabs::SingletonBase<MonoMgr>, public IManager {
public:
    int Priority() const override { return 1000; }
    void Update(float, float) override {}
    // Empties the controller's lists and lets go of it; the scene object stays.
    void Shutdown() override;

    void AddUpdateListener(const Action<>& callback);
    void RemoveUpdateListener(const Action<>& callback);
    void AddLateUpdateListener(const Action<>& callback);
    void RemoveLateUpdateListener(const Action<>& callback);
    void AddDestoryListener(const Action<>& callback);
    void RemoveDestoryListener(const Action<>& callback);

    void DontDestoryOnLoad(GameObject* obj);

    // Routines run on the controller. An empty handle comes back when there is no controller.
    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::string name, Coroutine routine);
    // By method name: the controller has no routine methods, so these are refused with an error.
    CoroutineHandle StartCoroutine(std::string_view methodName);
    CoroutineHandle StartCoroutine(std::string_view methodName, const std::any& value);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    MonoController* controller() const { return controller_.get(); }
    GameObject* controllerObj() const { return controllerObj_.get(); }

private:
    friend class VorLabs::SingletonBase<MonoMgr>;
    MonoMgr();

    // The controller, or none after logging why it is missing.
    MonoController* Controller(const char* operation) const;

    Ref<MonoController> controller_;
    Ref<GameObject> controllerObj_;
};

} // namespace Framework
