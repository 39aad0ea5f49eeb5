/*
 * Registers the component and defines its destructor, which has no cleanup of its own.
 */
#include "economy/BoxGroup.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::BoxGroup);

BoxGroup::~BoxGroup() = default;

} // namespace GameLogic
