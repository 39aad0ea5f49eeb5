#pragma once
// Tags its scene object when it wakes, with the tag set on the scene.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

#include <string>

namespace VorLabs {

class VorTagger : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, vorTag)

    void Awake() override;

    std::string vorTag;
};

} // namespace VorLabs
