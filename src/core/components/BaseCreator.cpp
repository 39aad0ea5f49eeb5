/*
 * Copies a template on request and destroys the copy on return, keeping no list of what it made.
 */
#include "core/components/BaseCreator.h"

HATCH_REGISTER_COMPONENT(BaseCreator);

BaseCreator::~BaseCreator() = default;

bool BaseCreator::TrySpawn(GameObject*& clone, GameObject* obj, Transform* parent) {
    clone = nullptr;
    GameObject* prefab = _prefab.get();
    // The template gates the spawn even when a live `obj` would be copied instead of it.
    if (prefab == nullptr) return false;
    GameObject* original = Object::IsAlive(obj) ? obj : prefab;
    clone = Object::Instantiate(original, parent, false);
    return clone != nullptr;
}

void BaseCreator::Despawn(GameObject* clone) {
    if (Object::IsAlive(clone)) Object::Destroy(clone);
}

void BaseCreator::SetPrefab(GameObject* prefab) {
    if (Object::IsAlive(prefab)) _prefab = prefab;
}
