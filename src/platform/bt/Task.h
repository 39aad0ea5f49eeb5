#pragma once
// Tasks: the nodes of a behaviour tree.
//
// A task runs from OnStart (each time it begins) through OnUpdate, once per tick, until OnUpdate
// answers Success or Failure; OnEnd follows, also when the task is cut off (its parent ends it early,
// the tree stops or is destroyed). Leaves derive from Action (does something) or Conditional (asks
// something); parents from Composite or Decorator. Fields that tree data sets are listed with
// HATCH_FIELDS(Base, ...) as for components, and the type is registered by name:
//
//   class Wander : public BT::Action {
//   public:
//       HATCH_FIELDS(BT::Action, radius, target)
//       BT::TaskStatus OnUpdate() override;
//       BT::SharedFloat radius = 2.f;
//       BT::SharedTransform target;
//   };
//   BT_REGISTER_TASK(Wander);                 // in Wander.cpp; tree data says "Wander"
#include "platform/engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace BT {

enum class TaskStatus { Inactive, Failure, Success, Running };
const char* TaskStatusName(TaskStatus status);

class BehaviorTree;

class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    template <class V> void VisitFields(V&) {}

    // Once, when the tree has been built (fields set, blackboard bound).
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    BehaviorTree* Owner() const { return owner_; }
    GameObject* gameObject() const;
    Transform* transform() const;
    template <class T> T* GetComponent() const {
        GameObject* g = gameObject();
        return g != nullptr ? g->GetComponent<T>() : nullptr;
    }

    // The registered type name and the label the data gave (the type name unless set).
    const std::string& TypeName() const { return typeName_; }
    const std::string& FriendlyName() const { return friendlyName_.empty() ? typeName_ : friendlyName_; }
    // The last answer of OnUpdate (Inactive before the first, and after being cut off).
    TaskStatus Status() const { return status_; }
    bool IsRunning() const { return running_; }

    // One step: starts the task if it is not running, updates it, and ends it when it is done.
    // A task that throws is logged and counts as failed.
    TaskStatus Tick();
    // Cuts a running task off: running children first, then this task's OnEnd.
    void Abort();

protected:
    Task() = default;
    virtual void AbortChildren() {}

private:
    friend class TreeBuilder;
    BehaviorTree* owner_ = nullptr;
    std::string typeName_;
    std::string friendlyName_;
    TaskStatus status_ = TaskStatus::Inactive;
    bool running_ = false;
};

class Action : public Task {};
class Conditional : public Task {};

class ParentTask : public Task {
public:
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }
    void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
    // How many children the type takes (the builder refuses more).
    virtual std::size_t MaxChildren() const = 0;

protected:
    void AbortChildren() override;

private:
    std::vector<std::unique_ptr<Task>> children_;
};

class Composite : public ParentTask {
public:
    std::size_t MaxChildren() const override { return static_cast<std::size_t>(-1); }
};

class Decorator : public ParentTask {
public:
    std::size_t MaxChildren() const override { return 1; }

protected:
    Task* Child() const { return Children().empty() ? nullptr : Children().front().get(); }
};

} // namespace BT
