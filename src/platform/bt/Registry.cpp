// The task and variable registries, with the runtime's own entries always present.
#include "platform/bt/SharedVariable.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/bt/Tasks.h"

#include "platform/lang/Log.h"

#include <map>
#include <vector>

namespace BT {

namespace {

// Created on first use, because registrations in other source files run during static
// initialisation, in no fixed order between files. Map nodes stay put, so pointers returned by
// Find survive later additions.
std::map<std::string, TaskType, std::less<>>& TaskTypes() {
    static std::map<std::string, TaskType, std::less<>> types;
    return types;
}

// Unlike the task map, this vector may move its elements when it grows, so a pointer from Find
// should not be kept across a registration.
std::vector<VariableKind>& Kinds() {
    static std::vector<VariableKind> kinds;
    return kinds;
}

void RegisterOwn() {
    // The static's initialiser runs once. Add must not call RegisterOwn, since that would re-enter
    // this initialiser before it has finished.
    static const bool done = [] {
        TaskRegistry::Register<Sequence>("Sequence");
        TaskRegistry::Register<Selector>("Selector");
        TaskRegistry::Register<Parallel>("Parallel");
        TaskRegistry::Register<Repeater>("Repeater");
        TaskRegistry::Register<Inverter>("Inverter");
        TaskRegistry::Register<ReturnSuccess>("ReturnSuccess");
        TaskRegistry::Register<UntilSuccess>("UntilSuccess");
        TaskRegistry::Register<Wait>("Wait");
        VariableKinds::Register<int>("SharedInt");
        VariableKinds::Register<float>("SharedFloat");
        VariableKinds::Register<bool>("SharedBool");
        VariableKinds::Register<std::string>("SharedString");
        VariableKinds::Register<Vector3>("SharedVector3");
        VariableKinds::Register<Ref<Transform>>("SharedTransform");
        VariableKinds::Register<Ref<GameObject>>("SharedGameObject");
        return true;
    }();
    (void)done;
}

} // namespace

void TaskRegistry::Add(TaskType type) {
    auto& types = TaskTypes();
    if (types.count(type.name) != 0) Debug::LogWarning("BehaviorTree: task type " + type.name + " registered again");
    std::string name = type.name;
    // The last registration of a name wins, after the warning.
    types[name] = std::move(type);
}

const TaskType* TaskRegistry::Find(std::string_view name) {
    RegisterOwn();
    auto& types = TaskTypes();
    auto it = types.find(name);
    return it != types.end() ? &it->second : nullptr;
}

void VariableKinds::Add(VariableKind kind) {
    auto& kinds = Kinds();
    // A match on either name or type replaces the entry. With "SharedInt" held for int,
    // registering "SharedCount" for int warns, and "SharedInt" is then no longer found.
    for (auto& k : kinds)
        if (k.name == kind.name || k.valueType == kind.valueType) {
            if (k.name != kind.name || k.valueType != kind.valueType)
                Debug::LogWarning("BehaviorTree: variable kind " + kind.name + " replaces " + k.name);
            k = std::move(kind);
            return;
        }
    kinds.push_back(std::move(kind));
}

// Lets the header's NameOf reach RegisterOwn; without it, an early NameOf<int>() would give the
// C++ type name.
void VariableKinds::EnsureOwn() { RegisterOwn(); }

const VariableKind* VariableKinds::Find(std::string_view name) {
    RegisterOwn();
    for (const auto& k : Kinds())
        if (k.name == name) return &k;
    return nullptr;
}

const VariableKind* VariableKinds::Find(std::type_index valueType) {
    RegisterOwn();
    for (const auto& k : Kinds())
        if (k.valueType == valueType) return &k;
    return nullptr;
}

} // namespace BT
