#include "core/startup/GameProcedure.h"

#include "economy/player/VehicleManager.h"
#include "platform/engine/Input.h"

void GameProcedure::OnEnter(Machine* fsm) { ProcedureBase::OnEnter(fsm); }

void GameProcedure::OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) {
    ProcedureBase::OnUpdate(fsm, deltaTime, realDeltaTime);
    if (Input::GetKeyDown(KeyCode::P)) GameLogic::Player::VehicleManager::inst().ChangeVehicle("BalanceCar", 100.f);
}
