#pragma once
// The library's persistent scene component: ticks TimeManager every frame, remembers the main
// thread and hosts the asset loaders' routines. Placed in the first scene; a later copy destroys
// its own scene object.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <thread>

namespace VorLabs {

class Core final : public MonoBehaviour {
public:
    static Core* inst() { return inst_.get(); }

    bool isDebug = false;
    bool isEditor = false;

    std::thread::id mainThreadID() const { return mainThreadID_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID_; }

    void Awake() override;
    void Update() override;

    HATCH_FIELDS(MonoBehaviour, isDebug, isEditor)

private:
    static inline Ref<Core> inst_;
    std::thread::id mainThreadID_;
};

} // namespace VorLabs
