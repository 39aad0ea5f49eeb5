#pragma once
// Makes copies of a template and takes them back, so code that needs many short-lived objects
// (coins, diamonds, flying props) need not care whether they are instantiated or pooled.
// This one instantiates and destroys.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

class BaseCreator : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _prefab)
    ~BaseCreator() override;

    // A copy of `obj` (or of the template when `obj` is none) under `parent` (top level when none),
    // its template pose taken as local. False, and `clone` none, while no template is set.
    virtual bool TrySpawn(GameObject*& clone, GameObject* obj, Transform* parent);
    virtual void Despawn(GameObject* clone);
    // A missing template is ignored.
    virtual void SetPrefab(GameObject* prefab);

    GameObject* Prefab() const { return _prefab.get(); }

protected:
    Ref<GameObject> _prefab;
};
