/*
 * The steps of a farmer's behaviour tree: find the farm, walk, work, pick up an egg, carry the box
 * and sell at an office. The tasks do not call each other but pass targets and the reward through
 * the farmer's blackboard, so a task fails when the value it needs has not been written yet.
 * TargetPosition is shared by the farm, egg and office steps, and a walk goes to whichever was
 * written last.
 */
#include "homeland/FarmerTasks.h"

#include "economy/egg/SpawnEgg.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/EggSaleOffice.h"
#include "homeland/EggSaleOfficeManager.h"
#include "homeland/Farm.h"
#include "homeland/Farmer.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <algorithm>

BT_REGISTER_TASK_AS(GameLogic::Homeland::SetTargetFarm, "SetTargetFarm");
BT_REGISTER_TASK_AS(GameLogic::Homeland::MoveToTargetPosition, "MoveToTargetPosition");
BT_REGISTER_TASK_AS(GameLogic::Homeland::WorkAtFarm, "WorkAtFarm");
BT_REGISTER_TASK_AS(GameLogic::Homeland::SetTargetEgg, "SetTargetEgg");
BT_REGISTER_TASK_AS(GameLogic::Homeland::CollectTargetEgg, "CollectTargetEgg");
BT_REGISTER_TASK_AS(GameLogic::Homeland::ShowOrHideBox, "ShowOrHideBox");
BT_REGISTER_TASK_AS(GameLogic::Homeland::SetTargetEggSaleOffice, "SetTargetEggSaleOffice");
BT_REGISTER_TASK_AS(GameLogic::Homeland::SellEgg, "SellEgg");
BT_REGISTER_TASK_AS(GameLogic::Homeland::ResetTargetFarm, "ResetTargetFarm");

namespace GameLogic::Homeland {

using BT::TaskStatus;

namespace {
constexpr float kArrivalTolerance = 0.01f;
} // namespace

// Looks the farmer up at each start. A task with its own OnStart has to call this one, or its
// _farmer is not refreshed.
void FarmerTask::OnStart() {
    _farmer = GetComponent<Farmer>();
    if (_farmer == nullptr) Debug::LogError("Farmer is not found");
}

// Gives a default value when there is no farmer, the key is absent or the stored type differs. The
// type must match exactly: what was stored as Ref<Farm> has to be read as Ref<Farm>, and a miss
// yields an empty Ref whose get() is null.
template <class T> T FarmerTask::Read(const char* key) const {
    if (_farmer == nullptr) return T{};
    auto [found, value] = _farmer->TryGetBlackboard(key);
    if (!found) return T{};
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    return T{};
}

TaskStatus SetTargetFarm::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    Transform* parent = _farmer->transform()->parent();
    // The farm is found by going up from the farmer's parent, so a farmer that is not placed under
    // a farm fails here.
    Farm* farm = parent != nullptr ? parent->gameObject()->GetComponentInParent<Farm>() : nullptr;
    if (farm == nullptr) return TaskStatus::Failure;
    farm->isExistFarmer = true;
    // Stored as a Ref and not as a raw pointer, so later tasks read null if the farm has been
    // destroyed meanwhile.
    _farmer->SetBlackboard(FarmerKeys::TargetFarm, Ref<Farm>(farm));
    _farmer->SetBlackboard(FarmerKeys::TargetPosition, farm->transform()->position());
    return TaskStatus::Success;
}

void MoveToTargetPosition::OnStart() {
    FarmerTask::OnStart();
    if (_farmer == nullptr) return;
    auto [found, value] = _farmer->TryGetBlackboard(FarmerKeys::TargetPosition);
    const Vector3* point = found ? std::any_cast<Vector3>(&value) : nullptr;
    // Whether a target was found is kept apart from its value, since the zero vector is also a
    // valid place. The target is read once per start, so later blackboard changes do not bend a
    // walk in progress.
    _hasTarget = point != nullptr;
    _target = point != nullptr ? *point : Vector3(0.f);
    _farmer->MoveTo(_target);
    _farmer->StartMove();
}

TaskStatus MoveToTargetPosition::OnUpdate() {
    if (_farmer == nullptr || !_hasTarget) return TaskStatus::Failure;
    const Vector3 at = _farmer->transform()->position();
    // Only x and z count, so a height difference between farmer and target cannot keep the walk
    // from ending.
    const float dx = at.x - _target.x;
    const float dz = at.z - _target.z;
    const NavMeshAgent* agent = _farmer->navMeshAgent();
    // The agent halts on its stopping circle; rounding can leave it a hair outside for good.
    const float reach = (agent != nullptr ? std::max(0.f, agent->stoppingDistance) : 0.f) + kArrivalTolerance;
    // Squares are compared to avoid a root. With a stopping distance of 0.5 the reach is 0.51, so
    // offsets of 0.3 and 0.4 give 0.25 against 0.2601 and the farmer has arrived.
    return dx * dx + dz * dz <= reach * reach ? TaskStatus::Success : TaskStatus::Running;
}

void MoveToTargetPosition::OnEnd() {
    if (_farmer != nullptr) _farmer->StopMove();
}

void WorkAtFarm::OnStart() {
    // The same task runs again on later rounds, so time from the last one must not carry over.
    _elapsed = 0.f;
    FarmerTask::OnStart();
    if (_farmer == nullptr) return;
    _farmer->UpdateWorkProgress(0.f);
    _farmer->ShowWorkProgress(true);
}

TaskStatus WorkAtFarm::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    Farm* farm = Read<Ref<Farm>>(FarmerKeys::TargetFarm).get();
    if (farm == nullptr) return TaskStatus::Failure;
    _elapsed += Time::deltaTime();
    const float workTime = _farmer->WorkTime();
    // At a work time of 4, one second gives 0.25. A work time of 0, as when the level has no row,
    // skips this branch and its division and finishes on the first update.
    if (_elapsed < workTime) {
        _farmer->UpdateWorkProgress(_elapsed / workTime);
        return TaskStatus::Running;
    }
    _farmer->UpdateWorkProgress(1.f);
    _farmer->ShowWorkProgress(false);
    // The income is worked out when the work ends and waits on the blackboard for SellEgg.
    _farmer->SetBlackboard(FarmerKeys::WorkReward, WorkReward(farm->CalculateIncome()));
    farm->isExistFarmer = false;
    return TaskStatus::Success;
}

TaskStatus SetTargetEgg::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    Farm* farm = Read<Ref<Farm>>(FarmerKeys::TargetFarm).get();
    if (farm == nullptr) return TaskStatus::Failure;
    Egg::SpawnEgg* egg = farm->GetEgg();
    if (egg == nullptr) return TaskStatus::Failure;
    _farmer->SetBlackboard(FarmerKeys::TargetEgg, Ref<Egg::SpawnEgg>(egg));
    _farmer->SetBlackboard(FarmerKeys::TargetPosition, egg->transform()->position());
    return TaskStatus::Success;
}

TaskStatus CollectTargetEgg::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    // With isStart off the task only ends the animation and needs neither egg nor farm.
    if (!isStart) {
        _farmer->PlayCollectEggAnim(false);
        return TaskStatus::Success;
    }
    Egg::SpawnEgg* egg = Read<Ref<Egg::SpawnEgg>>(FarmerKeys::TargetEgg).get();
    Farm* farm = Read<Ref<Farm>>(FarmerKeys::TargetFarm).get();
    if (egg == nullptr || farm == nullptr) return TaskStatus::Failure;
    _farmer->PlayCollectEggAnim(true);
    farm->DestroyEgg(egg);
    // The egg has been given up to the farm, so its key goes too; another collect needs
    // SetTargetEgg first.
    _farmer->RemoveBlackboard(FarmerKeys::TargetEgg);
    return TaskStatus::Success;
}

TaskStatus ShowOrHideBox::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    _farmer->ShowBox(_isShow.Value());
    return TaskStatus::Success;
}

TaskStatus SetTargetEggSaleOffice::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    // Nearest is measured from where the farmer stands now, so the choice can differ from round to
    // round.
    EggSaleOffice* office = EggSaleOfficeManager::inst().GetCloseEggSaleOffice(_farmer->transform()->position());
    if (office == nullptr) {
        Debug::LogError("EggSaleOffice is not found");
        return TaskStatus::Failure;
    }
    _farmer->SetBlackboard(FarmerKeys::TargetEggSaleOffice, Ref<EggSaleOffice>(office));
    _farmer->SetBlackboard(FarmerKeys::TargetPosition, office->transform()->position());
    return TaskStatus::Success;
}

TaskStatus SellEgg::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    EggSaleOffice* office = Read<Ref<EggSaleOffice>>(FarmerKeys::TargetEggSaleOffice).get();
    if (office == nullptr) {
        Debug::LogError("EggSaleOffice is not found");
        return TaskStatus::Failure;
    }
    const WorkReward reward = Read<WorkReward>(FarmerKeys::WorkReward);
    // Also covers a missing key, which Read turns into an empty reward.
    if (reward == nullptr) return TaskStatus::Failure;
    office->SaleEgg(reward.get());
    // Removing the reward after the sale means one work is sold once; a repeat without new work
    // fails above.
    _farmer->RemoveBlackboard(FarmerKeys::WorkReward);
    return TaskStatus::Success;
}

TaskStatus ResetTargetFarm::OnUpdate() {
    if (_farmer == nullptr) return TaskStatus::Failure;
    Farm* farm = Read<Ref<Farm>>(FarmerKeys::TargetFarm).get();
    if (farm == nullptr) return TaskStatus::Failure;
    // Frees the farm without finishing the work, while TargetFarm stays on the blackboard.
    farm->isExistFarmer = false;
    _farmer->SetBlackboard(FarmerKeys::TargetFarm, Ref<Farm>(farm));
    return TaskStatus::Success;
}

} // namespace GameLogic::Homeland
