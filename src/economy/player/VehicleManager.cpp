/*
 * Counts down the current vehicle's time and returns to walking when it runs out. The constructor
 * restores the saved vehicle or starts with walking; afterwards Update runs the countdown, and
 * ChangeVehicle swaps the vehicle and raises the event that Player listens to.
 */
#include "economy/player/VehicleManager.h"

#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "framework/MonoMgr.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <limits>

namespace GameLogic::Player {

namespace {
// Subtracting a frame's time from the largest float rounds back to the same value, so walking does
// not run out.
constexpr float kForever = std::numeric_limits<float>::max();
}

VehicleManager::VehicleManager() {
    _saveTimer = 1.f;
    if (auto record = SaveManager::LoadData<SaveData>(SAVE_KEY)) {
        // A vehicle the table no longer has falls back to walking instead of failing every launch.
        if (const cfg::VehicleData* saved = FindVehicle(record->curVehicleId)) {
            // Set before the call below, so that ChangeVehicle finds the same id, only sets the
            // time and raises no event.
            _curVehicleData = saved;
            _curVehicleLeftTime = record->curVehicleLeftTime;
            ChangeVehicle(record->curVehicleId, record->curVehicleLeftTime);
        } else {
            Debug::LogWarning("VehicleManager: unknown saved vehicle " + record->curVehicleId + ", walking");
        }
    }
    // Also reached when there is no saved record, as on a first launch.
    if (_curVehicleData == nullptr) ChangeVehicle(DEFAULT_VEHICLE_ID, kForever);
    // Registered last: a constructor that throws (a broken vehicle table) leaves nothing pointing
    // at the half-built manager.
    SaveManager::RegisterSaveable(this);
    Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &VehicleManager::Update));
}

VehicleManager::~VehicleManager() { SaveManager::UnregisterSaveable(this); }

// Null for an unknown id, which the callers test for.
const cfg::VehicleData* VehicleManager::FindVehicle(const std::string& id) {
    return cfg::ConfigManager::inst().Tables().TbVehicle().GetOrDefault(id);
}

void VehicleManager::ChangeVehicle(const std::string& id, float leftTime) {
    if (_curVehicleData != nullptr && _curVehicleData->Id == id) {
        // The time is replaced, not added: with 20 s left, a call with 30 leaves 30. No event is
        // raised, as body and speed stay the same.
        _curVehicleLeftTime = leftTime;
        return;
    }
    _curVehicleData = &cfg::ConfigManager::inst().GetVehicleData(id);
    _curVehicleLeftTime = leftTime;
    // Marked first, so a listener that throws cannot keep the change from being saved.
    _isDirty = true;
    MsgType::ON_VEHICLE_CHANGED.SafeInvoke();
}

float VehicleManager::GetCurVehicleSpeed() const { return _curVehicleData != nullptr ? _curVehicleData->MoveSpeed : 0.f; }

float VehicleManager::GetVehicleSpeed(const std::string& vehicleId) const {
    const cfg::VehicleData* data = FindVehicle(vehicleId);
    return data != nullptr ? data->MoveSpeed : 0.f;
}

void VehicleManager::Update() {
    if (_curVehicleData == nullptr) return;
    const float dt = Time::deltaTime();
    _curVehicleLeftTime -= dt;
    _saveTimer -= dt;
    // With 0.01 s left, a frame of 0.02 s gives -0.01 and the switch to walking happens in that
    // same frame.
    if (_curVehicleLeftTime <= 0.f) ChangeVehicle(DEFAULT_VEHICLE_ID, kForever);
    if (_saveTimer <= 0.f) {
        // The remaining time changes every frame; marking it about once a second keeps saves from
        // being requested each frame.
        _isDirty = true;
        _saveTimer = 1.f;
    }
}

std::unique_ptr<SaveDataBase> VehicleManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SAVE_KEY;
    record->curVehicleId = _curVehicleData != nullptr ? _curVehicleData->Id : std::string();
    record->curVehicleLeftTime = _curVehicleLeftTime;
    return record;
}

} // namespace GameLogic::Player
