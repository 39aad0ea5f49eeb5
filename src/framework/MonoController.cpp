/*
 * Turns the engine's Update, LateUpdate and OnDestroy callbacks into runs of the matching listener
 * list, and marks its own object as persistent when it awakes.
 */
#include "framework/MonoController.h"

#include "platform/lang/Log.h"

#include <exception>
#include <string>

namespace Framework {

namespace {

// A failing listener ends this run of the list; the next frame runs it in full again.
void RunList(const SharedDelegate<void()>& list, const char* what) {
    const Action<> snapshot = list.Get();
    if (snapshot.IsEmpty()) return;
    // Exceptions stop here and are logged instead of reaching the engine. ManagerMgr::Update is a
    // single listener, so a manager that throws ends both the manager pass and the listeners after
    // it for this frame.
    try {
        snapshot.Invoke();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MonoController.") + what + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("MonoController.") + what + ": unknown exception");
    }
}

} // namespace

void MonoController::Clear() {
    UpdateAction.Clear();
    LateUpdateAction.Clear();
    OnDestoryAction.Clear();
}

void MonoController::MyDontDestoryOnLoad(GameObject* obj) {
    if (obj != nullptr) Object::DontDestroyOnLoad(obj);
}

void MonoController::Awake() {
    MyDontDestoryOnLoad(gameObject());
}

void MonoController::Update() {
    RunList(UpdateAction, "Update");
}

void MonoController::LateUpdate() {
    RunList(LateUpdateAction, "LateUpdate");
}

void MonoController::OnDestroy() {
    RunList(OnDestoryAction, "OnDestroy");
}

} // namespace Framework
