/*
 * Switches one list of scene objects on and the other off to match the built flag, doing nothing
 * for an unchanged flag unless forced.
 */
#include "homeland/BuiltStateObjectSwitcher.h"

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::BuiltStateObjectSwitcher);

namespace GameLogic::Homeland {

void BuiltStateObjectSwitcher::Switch(bool isBuilt, bool force) {
    if (isBuilt == _isBuilt && !force) return;
    _isBuilt = isBuilt;
    SetActive(_builtObjects, isBuilt);
    SetActive(_unbuiltObjects, !isBuilt);
    if (isBuilt) OnBuild.SafeInvoke(_builtObjects, _unbuiltObjects);
}

void BuiltStateObjectSwitcher::SetActive(const ObjectList& list, bool active) {
    for (const Ref<GameObject>& entry : list)
        if (GameObject* g = entry.get()) g->SetActive(active);
}

// Forced because the flag itself has not changed; a built asset therefore raises OnBuild at each
// enable.
void BuiltStateObjectSwitcher::OnEnable() { Switch(_isBuilt, true); }

} // namespace GameLogic::Homeland
