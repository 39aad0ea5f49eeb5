#include "platform/engine/CharacterJoint.h"

HATCH_REGISTER_COMPONENT(CharacterJoint);

// Defined here so that code using the type also links its registration.
CharacterJoint::~CharacterJoint() = default;
