/*
 * Turns each offer into a label for the box and a page of the ask-ad window. When the player stops
 * on the box, the matching OnPlayerTriggerBox opens the window and hands it the reward together
 * with _onAcceptAdAction. That action has to be registered beforehand, as the handlers pass on
 * whatever is stored at that moment.
 */
#include "economy/ad/AdRewardConfig.h"

#include "ads/game/AdSceneName.h"
#include "ads/game/AskAdWindow.h"
#include "core/text/GameText.h"
#include "core/startup/WindowId.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/player/VehicleManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "ui/framework/WindowManager.h"

#include <cmath>

HATCH_REGISTER_COMPONENT(GameLogic::Ad::MoneyRewardConfig);
HATCH_REGISTER_COMPONENT(GameLogic::Ad::DiamondRewardConfig);
HATCH_REGISTER_COMPONENT(GameLogic::Ad::VehicleRewardConfig);

namespace GameLogic::Ad {

// Opens first and looks the window up afterwards, since the lookup can still yield nullptr;
// callers then skip their set-up.
AskAdWindow* OpenAskAdWindow() {
    WindowManager::Open(WindowId::ASK_AD);
    AskAdWindow* window = WindowManager::GetWindow<AskAdWindow>(WindowId::ASK_AD);
    if (window == nullptr) Debug::LogError("AdRewardBox: ask-ad window is not available");
    return window;
}

BigInteger MoneyRewardConfig::CalculateRewardMoney() const {
    // Worked out in double, so a fractional factor counts: an income of 15 with factor 2.5 gives
    // 37.5, paid as 37.
    const double money = MoneyManager::inst().PlayerGetMoneyPerSecond().ToDouble() * static_cast<double>(moneyFactor);
    // A huge income or factor overflows to infinity, which no integer can hold.
    if (!std::isfinite(money)) {
        Debug::LogError(Format("MoneyRewardConfig reward money is not a finite number: {0}", money));
        return BigInteger(0);
    }
    return BigInteger::FromDouble(money);
}

std::string MoneyRewardConfig::GetResourceDesc() {
    return "+" + VorLabs::VorBigIntExtend::FormatToKMB(CalculateRewardMoney());
}

void MoneyRewardConfig::OnPlayerTriggerBox() {
    // The reward is calculated again here, so it follows the current income and can differ from
    // the amount written on the box when it was shown.
    if (AskAdWindow* window = OpenAskAdWindow()) window->SetMoney(CalculateRewardMoney(), _onAcceptAdAction);
}

std::string DiamondRewardConfig::GetResourceDesc() { return Format("+{0}", _diamondValue); }

void DiamondRewardConfig::OnPlayerTriggerBox() {
    // _isForSign changes just the ad scene name passed along; the diamond amount is the same
    // either way.
    if (AskAdWindow* window = OpenAskAdWindow())
        window->SetDiamond(_diamondValue, _onAcceptAdAction,
                           _isForSign ? AdSceneName::SCN_VIDEO_DIAMOND_SIGN : AdSceneName::SCN_VIDEO_DIAMOND_BOX);
}

std::string VehicleRewardConfig::GetResourceDesc() { return GameText::TIP_VEHICLE_AD(); }

void VehicleRewardConfig::OnPlayerTriggerBox() {
    AskAdWindow* window = OpenAskAdWindow();
    if (window == nullptr) return;
    const auto& vehicles = Player::VehicleManager::inst();
    // Passes the current speed next to the offered vehicle's speed, both read at the moment the
    // window opens.
    window->SetVehicle(vehicleId, vehicles.GetCurVehicleSpeed(), vehicles.GetVehicleSpeed(vehicleId), vehicleLeftTime,
                       _onAcceptAdAction);
}

} // namespace GameLogic::Ad
