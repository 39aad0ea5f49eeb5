/*
 * Drives a behaviour tree node through start, update and end. A parent's OnUpdate ticks its
 * children, so one Tick travels down the tree and the statuses come back up; Abort goes the same
 * way to cut off what is running. Both clear running_ before OnEnd, so an Abort made from inside
 * OnEnd returns at once.
 */
#include "platform/bt/Task.h"

#include "platform/bt/BehaviorTree.h"

#include "platform/lang/Log.h"

#include <exception>

namespace BT {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Running: return "Running";
    }
    return "?";
}

GameObject* Task::gameObject() const { return owner_ != nullptr ? owner_->gameObject() : nullptr; }
Transform* Task::transform() const { return owner_ != nullptr ? owner_->transform() : nullptr; }

TaskStatus Task::Tick() {
    try {
        if (!running_) {
            running_ = true;
            status_ = TaskStatus::Running;
            OnStart();
        }
        status_ = OnUpdate();
        if (status_ == TaskStatus::Inactive) status_ = TaskStatus::Failure; // not an answer
    } catch (const std::exception& e) {
        Debug::LogError("BehaviorTree: task " + FriendlyName() + " failed with an exception: " + e.what());
        // Children left mid-run by the throw end before this task does. OnEnd still follows below,
        // even after a throw in OnStart, because running_ was set first.
        AbortChildren();
        status_ = TaskStatus::Failure;
    }
    if (status_ != TaskStatus::Running && running_) {
        running_ = false;
        // A throw here is only logged: status_ keeps the answer already reached.
        try {
            OnEnd();
        } catch (const std::exception& e) {
            Debug::LogError("BehaviorTree: task " + FriendlyName() + " failed with an exception: " + e.what());
        }
    }
    return status_;
}

void Task::Abort() {
    if (!running_) return;
    AbortChildren();
    running_ = false;
    status_ = TaskStatus::Inactive;
    try {
        OnEnd();
    } catch (const std::exception& e) {
        Debug::LogError("BehaviorTree: task " + FriendlyName() + " failed with an exception: " + e.what());
    }
}

void ParentTask::AbortChildren() {
    for (const auto& child : children_) child->Abort();
}

} // namespace BT
