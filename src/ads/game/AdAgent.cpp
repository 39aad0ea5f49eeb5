#include "ads/game/AdAgent.h"

#include "ads/game/AdLabor.h"
#include "library/MsgType.h"

void AdAgent::InitAd() {
    if (_isInit) return;
    _isInit = true;
    VorLabs::MsgType::NO_AD_UPDATE += Action<>::Bind(this, &AdAgent::OnNoAdUpdate);
    AdLabor::Init();
}

void AdAgent::AppStart() { _appStarted = true; }

void AdAgent::OnNoAdUpdate() { AdLabor::ClearPending(); }
