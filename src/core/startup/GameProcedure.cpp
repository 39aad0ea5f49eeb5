/*
 * Logs a line once the game procedure is entered, then checks the debug key on each update.
 */
#include "core/startup/GameProcedure.h"

#include "economy/player/VehicleManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <cstdio>

void GameProcedure::OnEnter(Machine* fsm) {
    ProcedureBase::OnEnter(fsm);
    // Runs and their checks wait for this line rather than guess a frame count.
    char when[64];
    // Two decimals are kept, so 3.14159 is logged as "3.14"; snprintf never writes past the
    // buffer.
    std::snprintf(when, sizeof when, "%.2f", Time::realtimeSinceStartupAsDouble());
    Debug::LogInfo(std::string("The game is running (frame ") + std::to_string(Time::frameCount()) + ", " + when +
                   " s)");
}

void GameProcedure::OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) {
    ProcedureBase::OnUpdate(fsm, deltaTime, realDeltaTime);
    // GetKeyDown reports the press, not the hold, so holding P does not restart the vehicle each
    // frame.
    if (Input::GetKeyDown(KeyCode::P)) GameLogic::Player::VehicleManager::inst().ChangeVehicle("BalanceCar", 100.f);
}
