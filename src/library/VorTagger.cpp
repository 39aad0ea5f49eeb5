/*
 * Copies the vorTag field onto the component's own object.
 */
#include "library/VorTagger.h"

#include "platform/engine/GameObject.h"

namespace VorLabs {

void VorTagger::Awake() { gameObject()->SetTag(vorTag); }

HATCH_REGISTER_COMPONENT(VorLabs::VorTagger);

} // namespace VorLabs
