#pragma once
// The play clock: whole seconds of real (unscaled) time the game has run, over all its runs,
// kept under the save key "HeartTimeData". The task system and analytics read it as HeartTime.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "library/SingletonBase.h"

#include <memory>

class HeartTimeManager : public VorLabs::SingletonBase<HeartTimeManager>, public ISaveable {
    friend class VorLabs::SingletonBase<HeartTimeManager>;

public:
    static constexpr const char* SaveKey = "HeartTimeData";

    // The form the count is loaded in (it ignores "FileName").
    class HeartTimeData {
    public:
        int heartTime = 0;
        template <class V>
        void Fields(V& v) {
            v("heartTime", heartTime);
        }
    };

    // The form the count is written in: {"heartTime":n,"FileName":"HeartTimeData"}.
    class SaveData : public SaveRecord<SaveData> {
    public:
        int heartTime = 0;
        template <class V>
        void Fields(V& v) {
            v("heartTime", heartTime);
        }
        void Clear() override {
            SaveRecord::Clear();
            heartTime = 0;
        }
    };

    // Once, at start-up: loads the count, listens to every frame, registers with the save system.
    void Init();
    void LoadData();
    // The per-frame step with the engine's unscaled frame time.
    void Update();
    // The step itself: at most one second is counted per frame; the rest waits in the timer.
    void Advance(float unscaledDelta);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    int HeartTime() const { return _heartTimeData ? _heartTimeData->heartTime : 0; }
    float CurGameTime() const { return _curGameTime; }
    float Timer() const { return _timer; }

private:
    HeartTimeManager() = default;

    bool _isDirty = false;
    std::unique_ptr<HeartTimeData> _heartTimeData;
    float _curGameTime = 0.f;
    float _timer = 0.f;
};
