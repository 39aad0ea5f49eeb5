#include "ads/game/AskAdWindow.h"

#include "ads/game/AdSceneName.h"

#include <cmath>

void AskAdWindow::SetMoney(const BigInteger& money, const Action<>& onPlayerAcceptAd) {
    _page = Page::Money;
    _money = money;
    _adSceneName = AdSceneName::SCN_VIDEO_MONEY_BOX;
    _onPlayerAcceptAd = onPlayerAcceptAd;
}

void AskAdWindow::SetDiamond(int diamond, const Action<>& onPlayerAcceptAd, const std::string& adSceneName) {
    _page = Page::Diamond;
    _diamond = diamond;
    _adSceneName = adSceneName;
    _onPlayerAcceptAd = onPlayerAcceptAd;
}

void AskAdWindow::SetVehicle(const std::string& vehicleKey, float curSpeed, float targetSpeed, float time,
                             const Action<>& onPlayerAcceptAd) {
    _page = Page::Vehicle;
    _vehicleKey = vehicleKey;
    _vehicleTime = time;
    _adSceneName = AdSceneName::SCN_VIDEO_VEHICLE_CAR;
    _onPlayerAcceptAd = onPlayerAcceptAd;
    // A vehicle box next to a standing player (speed 0) shows no gain rather than an infinite one.
    const double gain = curSpeed > 0.f ? (static_cast<double>(targetSpeed) - curSpeed) / curSpeed * 100.0 : 0.0;
    _speedImprovement = static_cast<int>(std::lround(gain));
    _minutes = static_cast<int>(std::lround(time / 60.0));
}

void AskAdWindow::OnAdClose(bool canRwd) {
    if (!canRwd) return;
    const Action<> onPlayerAcceptAd = _onPlayerAcceptAd;
    _onPlayerAcceptAd = {};
    onPlayerAcceptAd.SafeInvoke();
}
