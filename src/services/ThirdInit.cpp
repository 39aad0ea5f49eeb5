/*
 * Connects the service layer to the scene's life cycle. Init subscribes to the start-up events and
 * starts the services; the handlers then pass the results on to the game and start the ads. Awake
 * and OnDestroy manage the pause subscription, which wakes the services on resume.
 */
#include "services/ThirdInit.h"

#include "ads/game/AdAgent.h"
#include "ads/game/AnalysticsUtil.h"
#include "core/runtime/CodePipeline.h"
#include "library/MsgType.h"
#include "platform/engine/Application.h"
#include "platform/lang/Log.h"
#include "services/ThirdSDK.h"

HATCH_REGISTER_COMPONENT(ThirdInit);

void ThirdInit::Awake() {
    _isHegemony = true;
    SingletonMonoBase::Awake();
    // Only the instance the singleton holds listens, so a duplicate does not forward the resume a
    // second time.
    if (inst() == this) Application::pauseChanged += Action<bool>::Bind(this, &ThirdInit::OnApplicationPause);
}

void ThirdInit::OnDestroy() {
    Application::pauseChanged -= Action<bool>::Bind(this, &ThirdInit::OnApplicationPause);
    // The service listeners exist only after Init. Bind with the same object and method gives an
    // equal delegate, which is how the removal finds them.
    if (_hasInit) {
        ThirdSDK::inst().RemoveListener(THIRD_EVENT_TYPE::TET_UMP_INIT_COMPLETE,
                                        ThirdEventListener::Bind(this, &ThirdInit::OnUmpInitComplete));
        ThirdSDK::inst().RemoveListener(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE,
                                        ThirdEventListener::Bind(this, &ThirdInit::OnThirdSdkInitComplete));
    }
    SingletonMonoBase::OnDestroy();
}

void ThirdInit::Init() {
    if (_hasInit) return;
    _hasInit = true;
    ThirdSDK& sdk = ThirdSDK::inst();
    // Subscribed before sdk.Init, so no start-up event can be delivered before its listener is
    // there.
    sdk.AddListener(THIRD_EVENT_TYPE::TET_UMP_INIT_COMPLETE, ThirdEventListener::Bind(this, &ThirdInit::OnUmpInitComplete));
    sdk.AddListener(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE,
                    ThirdEventListener::Bind(this, &ThirdInit::OnThirdSdkInitComplete));
    // The lambda is the main-thread runner for event deliveries. The null level provider becomes
    // an empty std::function, which must be tested before it is called.
    sdk.Init([](std::function<void()> action) { CodePipeline::Push4Invoke(std::move(action)); }, gameObject(), nullptr,
             false);
    AnalysticsUtil::Init();
}

void ThirdInit::OnUmpInitComplete(const std::any&) {
    // Set before the signal, so a receiver that reads isUmpInit already sees true.
    _isUmpInit = true;
    VorLabs::MsgType::UMP_INIT.SafeInvoke();
}

void ThirdInit::OnThirdSdkInitComplete(const std::any&) {
    // Receivers of this signal run before the ad layer is started, and the cache check below
    // follows whether or not an AdAgent exists.
    VorLabs::MsgType::LOBBY_THIRD_INIT_COMPLETE.SafeInvoke();
    if (AdAgent::HasInstance()) {
        AdAgent::inst().InitAd();
        AdAgent::inst().AppStart();
    } else {
        Debug::LogError("ThirdInit: the first scene has no AdAgent; the ad layer does not start");
    }
    AnalysticsCacher::inst().ValidateCache();
}

void ThirdInit::OnApplicationPause(bool paused) {
    // Only a resume counts, and one that comes before Init is ignored.
    if (!paused && _hasInit) ThirdSDK::inst().OnActive();
}
