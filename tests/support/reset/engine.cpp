// The engine stand-in: every scene object, template and routine, time, the application's state,
// the preferences held in memory.
#include "support/ResetBetweenTests.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"

namespace {
const testreset::Step kEngine(testreset::kEngine, "the engine", [] { Engine::Reset(); });
const testreset::Step kApplication(testreset::kStatics, "the application", [] {
    Application::ResetForTests();
    Screen::ResetForTests();
    // Read again from the next test's data folder, as a new run would.
    PlayerPrefs::SetFaultHook({});
    PlayerPrefs::Reload();
});
} // namespace
