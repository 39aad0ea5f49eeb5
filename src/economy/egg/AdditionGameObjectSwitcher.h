#pragma once
// Shows one group of scene objects per addition (the gold trim of a gold egg, say). Set up on the
// scene object; no game code calls it.
#include "config/Enums.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

#include <vector>

namespace GameLogic::Egg {

class AdditionGameObjectSwitcher : public MonoBehaviour {
public:
    struct AdditionObjectsPair {
        cfg::EnumAddition Addition = cfg::EnumAddition::None;
        std::vector<Ref<GameObject>> Objects;
        HATCH_STRUCT_FIELDS(Addition, Objects)
    };

    HATCH_FIELDS(MonoBehaviour, _lstAdditionObjectsPairs)
    ~AdditionGameObjectSwitcher() override;

    // Shows the key's groups and hides the others; nothing when the key is current unless forced.
    void Switch(cfg::EnumAddition key, bool force);
    // Shows or hides the first group of the key; nothing when the key is current.
    void ShowOrHide(cfg::EnumAddition key, bool isShow);

    cfg::EnumAddition CurrentKey() const { return _currentKey; }
    std::vector<AdditionObjectsPair> _lstAdditionObjectsPairs;

private:
    cfg::EnumAddition _currentKey = cfg::EnumAddition::None;
};

} // namespace GameLogic::Egg
