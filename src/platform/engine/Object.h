#pragma once
// The base of everything the engine owns and can destroy: scene objects, components, assets.
// Every object has a 64-bit id that is never reused; the object table resolves ids to live objects,
// which is how Ref<T> handles read as none once their object is gone.
#include "platform/engine/Math.h"
#include "platform/lang/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

using ObjectId = std::uint64_t;

class GameObject;
class Transform;
class Component;

// Thrown when code dereferences a handle whose object has been destroyed (or was never set).
class MissingReferenceException : public Exception {
public:
    explicit MissingReferenceException(const std::string& message) : Exception(message) {}
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    // A component's name is its object's name.
    virtual std::string name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True while the object with this id exists (until its destruction has taken effect).
    static bool IsAlive(ObjectId id);
    static Object* FindById(ObjectId id);
    // True when the pointer names a live object; safe only for pointers that were valid this frame.
    static bool IsAlive(const Object* object) { return object != nullptr && IsAlive(object->GetInstanceID()); }

    // Destroys a scene object (with its children) or a component at the end of the frame, or after
    // `delay` seconds of game time. Until then the object stays usable.
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);
    // Marks a root scene object (or a component's root object) to survive single-mode scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Copies an object or template with its children, components and field values.
    // References inside the copied hierarchy point to the copies; the root is named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original);
    // Under `parent`: with instantiateInWorldSpace false the original's pose is taken as local.
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies the component's object and returns the matching component of the copy.
    template <class T> static T* Instantiate(const T* original);
    template <class T> static T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false);
    template <class T> static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                                             Transform* parent = nullptr);

    // Components of type T on scene objects (never on templates), in creation order.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    [[noreturn]] static void ThrowMissing(bool wasSet);

protected:
    Object();

private:
    friend class World;
    ObjectId id_;
    std::string name_;
};
