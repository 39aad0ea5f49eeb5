#pragma once
// A marker the bench scenes carry; it has no behaviour of its own.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

namespace GameLogic::ProductionLine {

class Incubator : public MonoBehaviour {};

} // namespace GameLogic::ProductionLine
