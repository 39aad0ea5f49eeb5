#pragma once
// The base of the game's top-level phases: the states of the procedure machine.
#include "framework/FSM.h"

namespace Framework {

class ProcedureMgr;

class ProcedureBase : public FSMState<ProcedureMgr> {};

} // namespace Framework
