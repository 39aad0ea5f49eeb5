#pragma once
// The player's current vehicle and the time it has left; walking ("Walk") when no other is
// active. Saved under "VehicleManager"; every change is announced with ON_VEHICLE_CHANGED.
#include "config/VehicleData.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"

#include <limits>
#include <memory>
#include <string>

namespace GameLogic::Player {

class VehicleManager : public VorLabs::SingletonBase<VehicleManager>, public ISaveable {
public:
    static constexpr const char* DEFAULT_VEHICLE_ID = "Walk";
    static constexpr const char* SAVE_KEY = "VehicleManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::string curVehicleId;
        float curVehicleLeftTime = 0.f;
        template <class V> void Fields(V& v) {
            v("curVehicleId", curVehicleId);
            v("curVehicleLeftTime", curVehicleLeftTime);
        }
        void Clear() override {
            SaveRecord::Clear();
            curVehicleId.clear();
            curVehicleLeftTime = 0.f;
        }
    };

    ~VehicleManager() override;

    void ChangeVehicle(const std::string& id, float leftTime);
    float GetCurVehicleSpeed() const;
    float GetVehicleSpeed(const std::string& vehicleId) const;
    const cfg::VehicleData* CurVehicleData() const { return _curVehicleData; }
    float curVehicleLeftTime() const { return _curVehicleLeftTime; }

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    // The per-frame step with the engine's scaled frame time.
    void Update();

private:
    friend class VorLabs::SingletonBase<VehicleManager>;
    VehicleManager();
    static const cfg::VehicleData* FindVehicle(const std::string& id);

    const cfg::VehicleData* _curVehicleData = nullptr;
    float _curVehicleLeftTime = 0.f;
    float _saveTimer = 1.f;
    bool _isDirty = false;
};

} // namespace GameLogic::Player
