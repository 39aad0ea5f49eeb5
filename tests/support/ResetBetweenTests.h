#pragma once
// One reset point for a test program run whole: after every test, the steps below put the
// process back as a fresh one would be, so no test sees what an earlier one left. Each library
// a program links adds its own steps (tests/support/reset/<library>.cpp); the game never runs
// them.
namespace testreset {

// When a step runs: lower first. The callbacks a test may have left in the shared slots point
// into its finished frame, so they go before anything else can raise them; the windows and scene
// objects go before the singletons they call from their teardown, and the event slots and log
// listeners once more at the end, for what the teardown added.
enum Order : int {
    kCallbacks = 0,     // event slots and log listeners, before anything is torn down
    kWindows = 100,     // windows, UI packages, the HUD's statics
    kAds = 200,         // the ad layer's registries
    kEngine = 300,      // every scene object, template, routine; time from zero
    kSingletons = 400,  // every plain singleton, the last made first
    kStatics = 500,     // the other process-wide state of each library
    kSlots = 600,       // event slots
    kLog = 700,         // log listeners
};

// A step, registered by a static object in the reset file of its library.
struct Step {
    Step(int order, const char* name, void (*run)());
};

} // namespace testreset
