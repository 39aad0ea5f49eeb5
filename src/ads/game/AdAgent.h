#pragma once
// The game's side of the ad layer: started once the service layer is ready.
#include "library/SingletonBase.h"

class AdAgent : public VorLabs::SingletonBase<AdAgent> {
public:
    void InitAd();
    void AppStart();
    void CloseAllBanner() {}

    bool isInit() const { return _isInit; }
    bool appStarted() const { return _appStarted; }

private:
    friend class VorLabs::SingletonBase<AdAgent>;
    AdAgent() = default;
    void OnNoAdUpdate();

    bool _isInit = false;
    bool _appStarted = false;
};
