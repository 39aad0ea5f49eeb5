#pragma once
// The farmer house: it spawns every built farmer at its spawn point when it starts and each new
// one bought, and opens the homeland window's farmer page when the player stops at its door.
#include "core/components/MutualTrigger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Delegate.h"

class MutualTrigger;

namespace GameLogic::Homeland {

class Farmer;

class FarmerController : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _trigger, _farmerSpawnPoint)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnAllFarmer();
    Farmer* BuildFarmer(int id);
    void UpdateUpgradeWindow();
    void OnFirstStop();

    MutualTrigger* trigger() const { return _trigger.get(); }
    Vector3 SpawnPosition() const;

    Ref<MutualTrigger> _trigger;
    Ref<Transform> _farmerSpawnPoint;

private:
    void PlaceAtSpawnPoint(Farmer* farmer) const;
    bool _hooked = false;
    Action<> _onFirstStop = Action<>::Bind(this, &FarmerController::OnFirstStop);
};

} // namespace GameLogic::Homeland
