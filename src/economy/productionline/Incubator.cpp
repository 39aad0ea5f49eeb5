/*
 * Registers the Incubator component with the engine's component registry.
 */
#include "economy/productionline/Incubator.h"

HATCH_REGISTER_COMPONENT(GameLogic::ProductionLine::Incubator);
