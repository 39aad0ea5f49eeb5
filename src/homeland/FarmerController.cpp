/*
 * Ties the farmer house in the scene to FarmerManager and to the upgrade window. Awake announces
 * the house to the manager, Start hooks the door trigger and spawns the farmers already built, and
 * later purchases come back from the manager through BuildFarmer.
 */
#include "homeland/FarmerController.h"

#include "core/components/MutualTrigger.h"
#include "homeland/Farmer.h"
#include "homeland/FarmerManager.h"
#include "homeland/HomelandWindowHooks.h"
#include "platform/engine/GameObject.h"

HATCH_REGISTER_COMPONENT(GameLogic::Homeland::FarmerController);

namespace GameLogic::Homeland {

void FarmerController::Awake() {
    if (_trigger.get() == nullptr) _trigger = GetComponentInChildren<MutualTrigger>(true);
    FarmerManager::inst().SetFarmerController(this);
}

void FarmerController::Start() {
    if (MutualTrigger* trigger = _trigger.get()) trigger->onFirstStop.AddListener(_onFirstStop);
    _hooked = true;
    SpawnAllFarmer();
}

void FarmerController::OnDestroy() {
    // The listener is added in Start, so a house destroyed before then has nothing to remove.
    if (_hooked)
        if (MutualTrigger* trigger = _trigger.get()) trigger->onFirstStop.RemoveListener(_onFirstStop);
    // If another house has woken since, the manager points at that one and must keep it.
    if (FarmerManager::HasInstance() && FarmerManager::inst().farmerController() == this)
        FarmerManager::inst().SetFarmerController(nullptr);
}

Vector3 FarmerController::SpawnPosition() const {
    return _farmerSpawnPoint.get() != nullptr ? _farmerSpawnPoint->position() : transform()->position();
}

void FarmerController::PlaceAtSpawnPoint(Farmer* farmer) const {
    if (farmer == nullptr) return;
    farmer->transform()->SetPosition(SpawnPosition());
    // The identity rotation, which turns the farmer the way its parent faces.
    farmer->transform()->SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
}

void FarmerController::SpawnAllFarmer() {
    // Farmers already alive are in the returned list too, so a second call moves them back to the
    // spawn point.
    for (Farmer* farmer : FarmerManager::inst().CreateAllBuiltFarmer(gameObject())) PlaceAtSpawnPoint(farmer);
}

Farmer* FarmerController::BuildFarmer(int id) {
    Farmer* farmer = FarmerManager::inst().BuildFarmer(id, gameObject());
    PlaceAtSpawnPoint(farmer);
    UpdateUpgradeWindow();
    return farmer;
}

void FarmerController::OnFirstStop() {
    // The callback may run after this house is destroyed, so it holds a Ref and checks it instead
    // of capturing this.
    const Ref<FarmerController> self(this);
    OpenHomelandWindow([self] {
        if (FarmerController* house = self.get()) house->UpdateUpgradeWindow();
    });
    UpdateUpgradeWindow();
}

void FarmerController::UpdateUpgradeWindow() {
    if (HomelandUpgradeWindow* window = OpenedHomelandWindow()) window->ShowAllFarmerData();
}

} // namespace GameLogic::Homeland
