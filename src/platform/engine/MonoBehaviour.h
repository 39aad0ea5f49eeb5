#pragma once
// The base of game scripts: a Behaviour that receives physics contacts and hosts routines.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

#include <string>
#include <string_view>

class Collider;
class Collision;

class MonoBehaviour : public Behaviour {
public:
    // Trigger contacts of the colliders on this object, once per physics step; delivered to every
    // MonoBehaviour of the object, disabled ones included.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    // Solid contacts, the same way.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    // Starts a routine on this component; refused (logged, empty handle) while the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    // The same, with a name that StopCoroutine(name) can stop it by.
    CoroutineHandle StartCoroutine(std::string name, Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

protected:
    MonoBehaviour() = default;
    ~MonoBehaviour() override;
};
