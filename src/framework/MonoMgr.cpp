/*
 * Creates the MonoController object on construction and passes listener and coroutine calls to its
 * component through a Ref, which reads as null once the component is gone. Calls that add or start
 * something go through Controller, which logs when there is none; calls that remove or stop
 * something skip silently, as nothing is left to undo. The tie to ManagerMgr runs both ways: its
 * loop is hooked in here as an update listener, and this class queues itself there as a manager.
 */
#include "framework/MonoMgr.h"

#include "framework/ManagerMgr.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/lang/Log.h"

#include <utility>

namespace Framework {

MonoMgr::MonoMgr() {
    GameObject* obj = GameObject::Create("MonoController");
    controllerObj_ = obj;
    controller_ = obj->AddComponent<MonoController>();
    ManagerMgr::AddManager(this);
}

void MonoMgr::Shutdown() {
    // Clear has to come before the resets, which give up this class's way to the lists. Afterwards
    // adding or starting logs an error, and removing or stopping does nothing. Running routines
    // are not stopped by this step.
    if (MonoController* c = controller_.get()) c->Clear();
    controller_.reset();
    controllerObj_.reset();
}

MonoController* MonoMgr::Controller(const char* operation) const {
    MonoController* c = controller_.get();
    // The operation name tells the log which public call found no controller.
    if (c == nullptr) Debug::LogError(std::string("MonoMgr.") + operation + ": the MonoController is gone");
    return c;
}

void MonoMgr::AddUpdateListener(const Action<>& callback) {
    if (MonoController* c = Controller("AddUpdateListener")) c->AddUpdateListener(callback);
}

void MonoMgr::RemoveUpdateListener(const Action<>& callback) {
    if (MonoController* c = controller_.get()) c->RemoveUpdateListener(callback);
}

void MonoMgr::AddLateUpdateListener(const Action<>& callback) {
    if (MonoController* c = Controller("AddLateUpdateListener")) c->AddLateUpdateListener(callback);
}

void MonoMgr::RemoveLateUpdateListener(const Action<>& callback) {
    if (MonoController* c = controller_.get()) c->RemoveLateUpdateListener(callback);
}

void MonoMgr::AddDestoryListener(const Action<>& callback) {
    if (MonoController* c = Controller("AddDestoryListener")) c->AddOnDestoryListener(callback);
}

void MonoMgr::RemoveDestoryListener(const Action<>& callback) {
    if (MonoController* c = controller_.get()) c->RemoveOnDestoryListener(callback);
}

void MonoMgr::DontDestoryOnLoad(GameObject* obj) {
    if (MonoController* c = Controller("DontDestoryOnLoad")) c->MyDontDestoryOnLoad(obj);
}

CoroutineHandle MonoMgr::StartCoroutine(Coroutine routine) {
    MonoController* c = Controller("StartCoroutine");
    return c != nullptr ? c->StartCoroutine(std::move(routine)) : CoroutineHandle{};
}

CoroutineHandle MonoMgr::StartCoroutine(std::string name, Coroutine routine) {
    MonoController* c = Controller("StartCoroutine");
    return c != nullptr ? c->StartCoroutine(std::move(name), std::move(routine)) : CoroutineHandle{};
}

CoroutineHandle MonoMgr::StartCoroutine(std::string_view methodName) {
    Debug::LogError("MonoMgr.StartCoroutine: MonoController has no routine named " + std::string(methodName));
    return {};
}

CoroutineHandle MonoMgr::StartCoroutine(std::string_view methodName, const std::any&) {
    // The value is ignored, because the call ends in the same error whatever it holds.
    return StartCoroutine(methodName);
}

void MonoMgr::StopCoroutine(const CoroutineHandle& handle) {
    if (MonoController* c = controller_.get()) c->StopCoroutine(handle);
}

void MonoMgr::StopCoroutine(std::string_view name) {
    if (MonoController* c = controller_.get()) c->StopCoroutine(name);
}

void MonoMgr::StopAllCoroutines() {
    if (MonoController* c = controller_.get()) c->StopAllCoroutines();
}

} // namespace Framework
