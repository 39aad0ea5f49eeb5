#pragma once
// Shows a homeland asset's unbuilt or built look: two lists of scene objects switched in turn.
// Every application of the built state is announced, so a road can play its drop-in each time.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <vector>

namespace GameLogic::Homeland {

class BuiltStateObjectSwitcher : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _builtObjects, _unbuiltObjects, _isBuilt)

    using ObjectList = std::vector<Ref<GameObject>>;

    // Raised with the built and the unbuilt list each time the built state is applied.
    Action<const ObjectList&, const ObjectList&> OnBuild;

    void Switch(bool isBuilt, bool force);
    // Entries that no longer exist are skipped.
    static void SetActive(const ObjectList& list, bool active);

    bool isBuilt() const { return _isBuilt; }
    const ObjectList& builtObjects() const { return _builtObjects; }
    const ObjectList& unbuiltObjects() const { return _unbuiltObjects; }

    void OnEnable() override;

    ObjectList _builtObjects;
    ObjectList _unbuiltObjects;
    bool _isBuilt = false;
};

} // namespace GameLogic::Homeland
