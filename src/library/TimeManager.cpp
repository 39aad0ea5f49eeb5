/*
 * Counts down timers held in one static table and runs their callbacks when due. Add stores a
 * countdown under a new id; Update lowers them all, collects the due callbacks, erases the spent
 * timers and only then invokes what it collected.
 */
#include "library/TimeManager.h"

#include "platform/lang/Log.h"

#include <exception>
#include <string>
#include <vector>

namespace VorLabs {

std::map<std::uint32_t, TimerStruct> TimeManager::_dicTimer;
std::uint32_t TimeManager::_timeId = 0;
float TimeManager::_playingTime = 0.f;

std::uint32_t TimeManager::Add(float interval, Action<> callBack, int repeatCount, const void* target) {
    const std::uint32_t id = ++_timeId;
    _dicTimer.insert_or_assign(id, TimerStruct(id, interval, std::move(callBack), repeatCount, target));
    return id;
}

std::uint32_t TimeManager::Add(float delaySecond, Action<> callBack, bool isLoop, const void* target) {
    // The repeat count 0 stands for endless, 1 for a single firing.
    return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

std::uint32_t TimeManager::CallLater(Action<> callback, const void* target) {
    // A small positive delay, which any tick of at least a millisecond uses up.
    return Add(0.001f, std::move(callback), 1, target);
}

int TimeManager::Remove(const Action<>& callback, bool removeAll) {
    std::vector<std::uint32_t> found;
    for (const auto& [id, timer] : _dicTimer)
        if (timer.callBack == callback) found.push_back(id);
    if (removeAll) {
        for (const std::uint32_t id : found) _dicTimer.erase(id);
    } else if (!found.empty()) {
        // Ids were gathered in ascending order, so the last is the highest. The return value still
        // counts all carriers, not the one removed.
        _dicTimer.erase(found.back());
    }
    return static_cast<int>(found.size());
}

void TimeManager::Remove(std::uint32_t timerId) {
    _dicTimer.erase(timerId);
}

void TimeManager::Remove(const void* target) {
    // Null is the default tag, so without this check the call would remove every untagged timer.
    if (target == nullptr) return;
    std::erase_if(_dicTimer, [target](const auto& entry) { return entry.second.target == target; });
}

void TimeManager::ClearInvoke() {
    _dicTimer.clear();
}

void TimeManager::ResetForTests() {
    _dicTimer.clear();
    _timeId = 0;
    _playingTime = 0.f;
}

void TimeManager::Update(float _deltaTime) {
    // With no time passed nothing fires, not even a timer already at zero.
    if (_deltaTime == 0.f) return;
    _playingTime += _deltaTime;

    std::vector<Action<>> due;
    std::vector<std::uint32_t> finished;
    for (auto& [id, timer] : _dicTimer) {
        timer.curTime -= _deltaTime;
        if (timer.curTime > 0.f) continue;
        // A copy, so the callback still runs this tick if an earlier one removes its timer.
        due.push_back(timer.callBack);
        if (timer.repeatCount <= 0) {
            // Overshoot shortens the next wait: interval 1 with -0.3 left gives 0.7. At -2.3 the
            // sum is -1.3, raised to 0, so it fires again next tick.
            timer.curTime += timer.timerDelay;
            if (timer.curTime < 0.f) timer.curTime = 0.f;
        } else if (--timer.repeatCount == 0) {
            finished.push_back(id);
        } else {
            timer.curTime += timer.timerDelay;
            if (timer.curTime < 0.f) timer.curTime = 0.f;
        }
    }
    for (const std::uint32_t id : finished) _dicTimer.erase(id);

    // Each callback on its own guard: one failure must not cost the others their turn.
    for (const Action<>& callBack : due) {
        try {
            callBack.Invoke();
        } catch (const std::exception& e) {
            Remove(callBack, true);
            Debug::LogError(std::string("TimeManager callback failed: ") + e.what());
        } catch (...) {
            Remove(callBack, true);
            Debug::LogError("TimeManager callback failed: unknown exception");
        }
    }
}

float TimeManager::GetPlayingTime() {
    return _playingTime;
}

bool TimeManager::Contains(std::uint32_t timerId) {
    return _dicTimer.contains(timerId);
}

std::size_t TimeManager::Count() {
    return _dicTimer.size();
}

} // namespace VorLabs
