#pragma once
// A scene component that exists once and is reachable as T::inst() (none while there is none).
//
// Non-exclusive (default): the component that woke last is inst. Exclusive: set _isHegemony in
// your own Awake before calling the base; a later copy then destroys its own scene object and
// the first one, which persists across scene loads, stays inst.
//
//   class AudioManager : public VorLabs::SingletonMonoBase<AudioManager> {
//   public:
//       void Awake() override { _isHegemony = true; SingletonMonoBase::Awake(); }
//   };
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace VorLabs {

template <class T>
class SingletonMonoBase : public MonoBehaviour {
public:
    static T* inst() { return inst_.get(); }

    void Awake() override {
        if (_isHegemony) ExclusiveCheck();
        else inst_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (IsInst()) inst_.reset();
    }

protected:
    SingletonMonoBase() = default;

    bool _isHegemony = false;

private:
    bool IsInst() const { return inst_.id() == GetInstanceID(); }

    void ExclusiveCheck() {
        if (inst_.get() != nullptr && !IsInst()) {
            Object::Destroy(gameObject());
            return;
        }
        inst_ = static_cast<T*>(this);
        Object::DontDestroyOnLoad(gameObject());
    }

    // A handle, so a destroyed instance reads as none even if its destroy step never ran.
    static inline Ref<T> inst_;
};

} // namespace VorLabs
