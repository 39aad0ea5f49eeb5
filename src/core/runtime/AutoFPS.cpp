/*
 * Counts slow frames in LateUpdate and moves between two target frame rates. Turn2Cmpt lowers the
 * rate and sets _beCmpt, which suspends the counting until TryHighFPS clears it, either directly
 * or through the delayed OnAutoHigh.
 */
#include "core/runtime/AutoFPS.h"

#include "library/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

HATCH_REGISTER_COMPONENT(AutoFPS);

namespace {

Action<> AutoHighCallback(AutoFPS* self) {
    return Action<>::Bind(self, &AutoFPS::OnAutoHigh);
}

} // namespace

void AutoFPS::Awake() {
    _inst = this;
}

void AutoFPS::OnDestroy() {
    // A pending return must not call into a destroyed component.
    VorLabs::TimeManager::Remove(AutoHighCallback(this));
}

void AutoFPS::LateUpdate() {
    if (_beCmpt) return;
    const float dt = Time::unscaledDeltaTime();
    // The first frame has no duration to measure.
    if (dt > 0.f && 1.f / dt < static_cast<float>(MaxFPS - 1)) ++_failCnt;
    const float now = Time::realtimeSinceStartup();
    if (_failCnt < CHECK_CNT && now - _lastCheckTime < CHECK_IVT) return;
    _lastCheckTime = now;
    if (_failCnt < CHECK_CNT) return;
    // Has to come before the Add below, since it removes any pending return.
    Turn2Cmpt();
    // The counter is raised after this test, so the switches made at counts 0 to 9 schedule a
    // return. A later one stays at CMPT_FPS until TryHighFPS is called.
    if (_autoCmptCnt <= MAX_AUTO_CMPT) VorLabs::TimeManager::Add(AUTO_HIGH_DELAY, AutoHighCallback(this));
    ++_autoCmptCnt;
}

void AutoFPS::TryHighFPS() {
    _beCmpt = false;
    Application::SetTargetFrameRate(MaxFPS);
}

void AutoFPS::Turn2Cmpt() {
    VorLabs::TimeManager::Remove(AutoHighCallback(this));
    Application::SetTargetFrameRate(CMPT_FPS);
    _beCmpt = true;
    _failCnt = 0;
}

void AutoFPS::OnAutoHigh() {
    VorLabs::TimeManager::Remove(AutoHighCallback(this));
    TryHighFPS();
}
