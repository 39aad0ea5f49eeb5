#pragma once
// The ask-ad window: offers money, diamonds or a vehicle for a rewarded video.
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <string>

class AskAdWindow : public OcclusionFullWinExtend {
public:
    enum class Page { None, Money, Diamond, Vehicle };

    void SetMoney(const BigInteger& money, const Action<>& onPlayerAcceptAd);
    void SetDiamond(int diamond, const Action<>& onPlayerAcceptAd, const std::string& adSceneName);
    void SetVehicle(const std::string& vehicleKey, float curSpeed, float targetSpeed, float time,
                    const Action<>& onPlayerAcceptAd);

    Page page() const { return _page; }
    const std::string& adSceneName() const { return _adSceneName; }
    // The vehicle page's texts: the speed gain in percent and the minutes, both whole numbers.
    int speedImprovement() const { return _speedImprovement; }
    int minutes() const { return _minutes; }
    const BigInteger& money() const { return _money; }
    int diamond() const { return _diamond; }
    const std::string& vehicleKey() const { return _vehicleKey; }
    float vehicleTime() const { return _vehicleTime; }

    // The rewarded video closed: with a reward the offer's accept callback runs once and is
    // forgotten; without one nothing runs.
    void OnAdClose(bool canRwd);

private:
    Page _page = Page::None;
    BigInteger _money;
    int _diamond = 0;
    std::string _adSceneName;
    std::string _vehicleKey;
    float _vehicleTime = 0.f;
    int _speedImprovement = 0;
    int _minutes = 0;
    Action<> _onPlayerAcceptAd;
};
