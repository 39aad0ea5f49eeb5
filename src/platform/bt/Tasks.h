#pragma once
// The runtime's own tasks: composites, decorators and a wait.
#include "platform/bt/SharedVariable.h"
#include "platform/bt/Task.h"

#include <vector>

namespace BT {

// Runs its children in order while they succeed; fails at the first failure.
class Sequence : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Runs its children in order while they fail; succeeds at the first success.
class Selector : public Composite {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Runs all children each tick; fails as soon as one fails (cutting the others off), succeeds when
// all have succeeded.
class Parallel : public Composite {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<bool> done_;
};

// Runs its child `count` times (or forever), one run at most per tick; answers the last run's
// status, or fails at once on a failed run when `endOnFailure`.
class Repeater : public Decorator {
public:
    HATCH_FIELDS(Decorator, count, repeatForever, endOnFailure)
    void OnStart() override { runs_ = 0; }
    TaskStatus OnUpdate() override;

    SharedInt count = 1;
    SharedBool repeatForever = false;
    SharedBool endOnFailure = false;

private:
    int runs_ = 0;
};

// Swaps its child's success and failure.
class Inverter : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// Succeeds once its child has finished, however it finished.
class ReturnSuccess : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// Runs its child again, one run per tick, until a run succeeds.
class UntilSuccess : public Decorator {
public:
    TaskStatus OnUpdate() override;
};

// Succeeds once `waitTime` seconds of game time have passed since it started; the frame it starts
// on does not count, and a paused tree's wait does not advance.
class Wait : public Action {
public:
    HATCH_FIELDS(Action, waitTime)
    void OnStart() override;
    TaskStatus OnUpdate() override;

    SharedFloat waitTime = 1.f;

private:
    float elapsed_ = 0.f;
    int startFrame_ = -1;
};

} // namespace BT
