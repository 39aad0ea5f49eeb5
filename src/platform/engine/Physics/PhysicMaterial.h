#pragma once
// A collider's surface settings, as state: nothing is simulated. Shared by the colliders that name it.
#include "platform/engine/AssetRef.h"
#include "platform/engine/Object.h"

enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

class PhysicMaterial final : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { SetName(std::move(name)); }

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

template <> struct FieldCodec<Ref<PhysicMaterial>> : AssetRefCodec<PhysicMaterial> {};
