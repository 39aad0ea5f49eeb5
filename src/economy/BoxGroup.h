#pragma once
// A stack of boxes that the player carries and sells as one item. So far only its kind: the player
// tells a carried group from an egg or a spawner by this component.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

namespace GameLogic {

class BoxGroup : public MonoBehaviour {
public:
    ~BoxGroup() override;
};

} // namespace GameLogic
