#pragma once
// The farmer's tree tasks. Each finds the Farmer on its tree's object when it starts and fails
// without one; they share their targets through the farmer's own blackboard.
#include "platform/bt/SharedVariable.h"
#include "platform/bt/Task.h"
#include "platform/engine/ComponentRegistry.h"

#include <any>
#include <memory>
#include <string>

namespace GameLogic {
class ResourceData;
}

namespace GameLogic::Homeland {

class Farmer;

namespace FarmerKeys {
inline constexpr const char* TargetFarm = "TargetFarm";
inline constexpr const char* TargetPosition = "TargetPosition";
inline constexpr const char* TargetEgg = "TargetEgg";
inline constexpr const char* TargetEggSaleOffice = "TargetEggSaleOffice";
inline constexpr const char* WorkReward = "WorkReward";
} // namespace FarmerKeys

// What a farmer carries from its farm to the office.
using WorkReward = std::shared_ptr<const ResourceData>;

class FarmerTask : public BT::Action {
public:
    void OnStart() override;

protected:
    // The blackboard value as T, or none when absent or of another kind.
    template <class T> T Read(const char* key) const;
    Farmer* _farmer = nullptr;
};

class SetTargetFarm final : public FarmerTask {
public:
    BT::TaskStatus OnUpdate() override;
};

class MoveToTargetPosition final : public FarmerTask {
public:
    void OnStart() override;
    BT::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    bool _hasTarget = false;
    Vector3 _target{0.f};
};

class WorkAtFarm final : public FarmerTask {
public:
    void OnStart() override;
    BT::TaskStatus OnUpdate() override;

private:
    float _elapsed = 0.f;
};

class SetTargetEgg final : public FarmerTask {
public:
    BT::TaskStatus OnUpdate() override;
};

class CollectTargetEgg final : public FarmerTask {
public:
    HATCH_FIELDS(BT::Action, isStart)
    bool isStart = true;
    BT::TaskStatus OnUpdate() override;
};

class ShowOrHideBox final : public FarmerTask {
public:
    HATCH_FIELDS(BT::Action, _isShow)
    BT::SharedBool _isShow = false;
    BT::TaskStatus OnUpdate() override;
};

class SetTargetEggSaleOffice final : public FarmerTask {
public:
    BT::TaskStatus OnUpdate() override;
};

class SellEgg final : public FarmerTask {
public:
    BT::TaskStatus OnUpdate() override;
};

class ResetTargetFarm final : public FarmerTask {
public:
    BT::TaskStatus OnUpdate() override;
};

} // namespace GameLogic::Homeland
