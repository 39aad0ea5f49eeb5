/*
 * Adds up unscaled frame time, turns it into whole seconds, and marks the count dirty for the save
 * system. GetSaveData then copies the count into a pooled record.
 */
#include "core/save/HeartTimeManager.h"

#include "core/save/SaveManager.h"
#include "framework/MonoMgr.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Time.h"

#include <limits>

void HeartTimeManager::Init() {
    // Loaded before the frame listener is added, so that new seconds add to the stored count.
    LoadData();
    Framework::MonoMgr::inst().AddUpdateListener(Action<>::Bind(this, &HeartTimeManager::Update));
    SaveManager::RegisterSaveable(this);
}

void HeartTimeManager::LoadData() {
    _heartTimeData = SaveManager::LoadData<HeartTimeData>(SaveKey);
    // With no stored record the count starts at 0.
    if (!_heartTimeData) _heartTimeData = std::make_unique<HeartTimeData>();
}

void HeartTimeManager::Update() { Advance(Time::unscaledDeltaTime()); }

void HeartTimeManager::Advance(float unscaledDelta) {
    if (!_heartTimeData) _heartTimeData = std::make_unique<HeartTimeData>();
    _timer += unscaledDelta;
    _curGameTime += unscaledDelta;
    if (_timer >= 1.f) {
        // A loaded count at the top of its range (a damaged file) stays there.
        if (_heartTimeData->heartTime < std::numeric_limits<int>::max()) _heartTimeData->heartTime += 1;
        // Subtracting keeps the remainder: 0.75 + 0.5 counts one second and leaves 0.25. After a
        // frame of 2.5 seconds, 1.5 wait for later frames.
        _timer -= 1.f;
        _isDirty = true;
    }
}

std::unique_ptr<SaveDataBase> HeartTimeManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->heartTime = HeartTime();
    return record;
}
