#pragma once
// Frame-rate governor: when frames keep coming slower than MaxFPS, drop the target to the
// compatibility rate; 60 seconds of game time later, try MaxFPS again. A frame is missed when
// its measured rate (from the unscaled frame time) is below MaxFPS - 1.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AutoFPS : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, MaxFPS)

    static constexpr int CMPT_FPS = 45;
    static constexpr int CHECK_CNT = 50;
    static constexpr float CHECK_IVT = 15.0f;
    // Game seconds before the normal rate is tried again.
    static constexpr float AUTO_HIGH_DELAY = 60.f;
    // The return to MaxFPS is scheduled while fewer switches than this have happened.
    static constexpr int MAX_AUTO_CMPT = 9;

    int MaxFPS = 60;

    // The instance that woke last; none once it is destroyed.
    static AutoFPS* inst() { return _inst.get(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void TryHighFPS();
    void Turn2Cmpt();
    void OnAutoHigh();

    int failCnt() const { return _failCnt; }
    bool beCmpt() const { return _beCmpt; }
    int autoCmptCnt() const { return _autoCmptCnt; }

private:
    static inline Ref<AutoFPS> _inst;
    int _failCnt = 0;
    float _lastCheckTime = 0.f;
    bool _beCmpt = false;
    int _autoCmptCnt = 0;
};
