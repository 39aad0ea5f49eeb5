/*
 * Hooks the singleton to the AdMob show event and fans one event name out to three analytics
 * services, each time with an empty parameter list.
 */
#include "ads/game/AdProfileManager.h"

#include "services/ThirdSDK.h"

void AdProfileManager::InitControl() {
    ThirdSDK::inst().AddListener(THIRD_EVENT_TYPE::TET_ADMOB_AD_SHOW,
                                 ThirdEventListener::Bind(this, &AdProfileManager::OnAdMobAdShowEvent));
}

void AdProfileManager::SendAdShowEvent(const std::string& eventName) {
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.SendFacebookAnalyticsEvent("fb_" + eventName, {});
    sdk.SendSingularAnalyticsEvent("sgl_" + eventName, {});
    sdk.SendFirebaseAnalyticsEvent(eventName, {});
}
