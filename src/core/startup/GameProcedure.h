#pragma once
// The procedure of the running game. Debug key P: the balance car for 100 seconds.
#include "framework/ProcedureBase.h"

class GameProcedure : public Framework::ProcedureBase {
public:
    void OnEnter(Machine* fsm) override;
    void OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) override;
};
