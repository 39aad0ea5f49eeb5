/*
 * Switches groups of scene objects on and off by addition key, remembering the last key applied so
 * that a repeated request costs nothing. Both methods work through the same list of pairs and log
 * a warning when no pair has the key.
 */
#include "economy/egg/AdditionGameObjectSwitcher.h"

#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

HATCH_REGISTER_COMPONENT(GameLogic::Egg::AdditionGameObjectSwitcher);

namespace GameLogic::Egg {

namespace {
void SetObjectsActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    // A Ref whose object is gone, or that was never set, yields null and is passed over.
    for (const Ref<GameObject>& ref : objects)
        if (GameObject* go = ref.get()) go->SetActive(active);
}

void LogNotFound(cfg::EnumAddition key) {
    Debug::LogWarning(Format("AdditionGameObjectSwitcher: {0} not found", EnumToString(key)));
}
} // namespace

AdditionGameObjectSwitcher::~AdditionGameObjectSwitcher() = default;

void AdditionGameObjectSwitcher::Switch(cfg::EnumAddition key, bool force) {
    if (key == _currentKey && !force) return;
    bool found = false;
    // The loop does not stop at the first match: several pairs may share a key, and the rest still
    // have to be hidden.
    for (const AdditionObjectsPair& pair : _lstAdditionObjectsPairs) {
        const bool match = pair.Addition == key;
        found = found || match;
        SetObjectsActive(pair.Objects, match);
    }
    if (found) {
        _currentKey = key;
    } else {
        _currentKey = cfg::EnumAddition::None;
        LogNotFound(key);
    }
}

void AdditionGameObjectSwitcher::ShowOrHide(cfg::EnumAddition key, bool isShow) {
    if (key == _currentKey) return;
    for (const AdditionObjectsPair& pair : _lstAdditionObjectsPairs) {
        if (pair.Addition != key) continue;
        SetObjectsActive(pair.Objects, isShow);
        _currentKey = key;
        return;
    }
    LogNotFound(key);
}

} // namespace GameLogic::Egg
