#pragma once
// Task types by name, so trees can be data. The runtime's own tasks are always registered; game
// tasks register themselves with BT_REGISTER_TASK in the .cpp that defines their members.
#include "platform/bt/Task.h"

#include "platform/engine/ComponentRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace BT {

struct TaskType {
    std::string name;
    std::function<std::unique_ptr<Task>()> create;
    void (*read)(Task&, const Json&, FieldReadContext&) = nullptr;
};

class TaskRegistry {
public:
    template <class T> static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Task, T>, "only tasks can be registered");
        TaskType type;
        type.name = std::move(name);
        type.create = [] { return std::unique_ptr<Task>(new T()); };
        type.read = [](Task& t, const Json& in, FieldReadContext& ctx) {
            FieldReader r{in, ctx};
            static_cast<T&>(t).VisitFields(r);
        };
        Add(std::move(type));
        return true;
    }
    // nullptr for an unknown name.
    static const TaskType* Find(std::string_view name);

private:
    static void Add(TaskType type);
};

} // namespace BT

#define BT_REGISTER_TASK_AS(Type, Name)                                                      \
    [[maybe_unused]] static const bool HATCH_DETAIL_CAT(bt_task_registration_, __COUNTER__) = \
        ::BT::TaskRegistry::Register<Type>(Name)
#define BT_REGISTER_TASK(Type) BT_REGISTER_TASK_AS(Type, #Type)
