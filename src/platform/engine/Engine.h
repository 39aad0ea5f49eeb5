#pragma once
// The engine stand-in: include this for the whole scene API.
//
// One frame, Engine::Step(dt) with dt the frame's unscaled seconds:
//   1. time advances (game time by dt * timeScale), frameCount + 1; scripted input is applied;
//   2. asynchronous scene loads advance (and may activate);
//   3. pending Start calls;
//   4. physics steps of fixedDeltaTime (0.02 s) while the physics clock is behind game time:
//      pending Starts, FixedUpdate, then trigger contacts;
//   5. pending Starts, Update;
//   6. routines whose waits are over, and destroys whose delay has run out;
//   7. LateUpdate;
//   8. routines waiting for the end of the frame; timed calls that are due; deferred destroys;
//      scene loads asked for during the frame; the front end, if one is set.
// A callback that throws is logged with its object's name and the frame goes on.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <functional>

class Engine {
public:
    static void Step(float deltaSeconds);
    // Destroys every object (persistent ones too) and template, ends routines and scenes, clears
    // input, scene notices and the physics state, starts time again from zero and the random
    // source again from its fixed seed. For tests.
    static void Reset();
    // True while a frame runs.
    static bool inFrame();
    // Called at the very end of each frame (a renderer, a recorder); empty for none.
    static void SetFrontEnd(std::function<void()> frontEnd);
    // Runs call once, at the end of the first frame by which `unscaledSeconds` of unscaled time
    // have passed (a delay of 0 or less: the end of the next frame's, or this frame's if one runs).
    // Main thread only. For stand-ins of outside services that answer later; Reset drops them.
    static void CallAfter(float unscaledSeconds, std::function<void()> call);
};
