/*
 * Implements how parent tasks turn their children's answers into their own, plus a timed leaf.
 * Each OnUpdate does one tick's work and returns Running to be called again; progress between
 * ticks lives in members that OnStart resets, so a task can be run again from the beginning. A
 * decorator without a child answers at once instead of staying Running.
 */
#include "platform/bt/Tasks.h"

#include "platform/engine/Time.h"

namespace BT {

TaskStatus Sequence::OnUpdate() {
    const auto& children = Children();
    while (current_ < children.size()) {
        const TaskStatus s = children[current_]->Tick();
        // current_ stays put, so the next tick resumes this child without ticking the earlier ones
        // again.
        if (s == TaskStatus::Running) return TaskStatus::Running;
        if (s == TaskStatus::Failure) return TaskStatus::Failure;
        // The next child starts within the same tick: three children that succeed at once finish
        // the sequence in one tick.
        ++current_;
    }
    return TaskStatus::Success;
}

TaskStatus Selector::OnUpdate() {
    const auto& children = Children();
    while (current_ < children.size()) {
        const TaskStatus s = children[current_]->Tick();
        if (s == TaskStatus::Running) return TaskStatus::Running;
        if (s == TaskStatus::Success) return TaskStatus::Success;
        ++current_;
    }
    return TaskStatus::Failure;
}

void Parallel::OnStart() { done_.assign(Children().size(), false); }

TaskStatus Parallel::OnUpdate() {
    const auto& children = Children();
    bool allDone = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Ticking a finished child would start it afresh, so its success is remembered instead.
        if (done_[i]) continue;
        const TaskStatus s = children[i]->Tick();
        if (s == TaskStatus::Failure) {
            // The failed child and the finished ones are no longer running, so Abort does nothing
            // to them.
            for (const auto& other : children) other->Abort();
            return TaskStatus::Failure;
        }
        if (s == TaskStatus::Success) done_[i] = true;
        else allDone = false;
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Repeater::OnUpdate() {
    Task* child = Child();
    if (child == nullptr) return TaskStatus::Failure;
    const TaskStatus s = child->Tick();
    if (s == TaskStatus::Running) return TaskStatus::Running;
    ++runs_;
    if (s == TaskStatus::Failure && endOnFailure.Value()) return TaskStatus::Failure;
    // Checked after the run, so a count of 0 still runs the child once. With count 3, runs one and
    // two answer Running and the third passes on its own status.
    if (!repeatForever.Value() && runs_ >= count.Value()) return s;
    return TaskStatus::Running; // the next run starts on the next tick
}

TaskStatus Inverter::OnUpdate() {
    Task* child = Child();
    if (child == nullptr) return TaskStatus::Failure;
    switch (child->Tick()) {
    case TaskStatus::Success: return TaskStatus::Failure;
    case TaskStatus::Failure: return TaskStatus::Success;
    default: return TaskStatus::Running;
    }
}

TaskStatus ReturnSuccess::OnUpdate() {
    Task* child = Child();
    if (child == nullptr) return TaskStatus::Success;
    return child->Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus UntilSuccess::OnUpdate() {
    Task* child = Child();
    if (child == nullptr) return TaskStatus::Failure;
    // A failed run also answers Running; the child has ended by then, so the next tick starts it
    // anew.
    return child->Tick() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
}

void Wait::OnStart() {
    elapsed_ = 0.f;
    startFrame_ = Time::frameCount();
}

TaskStatus Wait::OnUpdate() {
    // The first update shares its frame with OnStart and adds nothing; the -1 below lets every
    // later update count. With waitTime 1 and frames of 0.4 s, elapsed_ goes 0, 0.4, 0.8, 1.2 and
    // the fourth tick succeeds.
    if (Time::frameCount() != startFrame_) elapsed_ += Time::deltaTime();
    startFrame_ = -1;
    return elapsed_ >= waitTime.Value() ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace BT
