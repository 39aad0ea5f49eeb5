#pragma once
// The one entry point through which the game reaches outside services. Each operation forwards
// to the service layer's adapter for it.
#include "library/SingletonBase.h"
#include "platform/services/AnalyticsSink.h"
#include "services/ThirdEvent.h"
#include "services/ThirdThread.h"

#include <functional>
#include <string>

class GameObject;

class ThirdSDK : public VorLabs::SingletonBase<ThirdSDK> {
public:
    using calleeVoid2Int = std::function<int()>;

    // Stores the main-thread runner and starts the service layer.
    void Init(ThirdEventMainThread mainThread, GameObject* rootObj, calleeVoid2Int fetchGameLv, bool banUmp);
    void OnActive();
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
        ThirdEvent::inst().AddListener(eventType, listener);
    }
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener) {
        ThirdEvent::inst().RemoveListener(eventType, listener);
    }

    // Asks for the user's consent; onDone runs when the consent service answers (maybe off the main
    // thread), in every case.
    void RequestUmpConsent(std::function<void()> onDone);

    void SendAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);
    void SendFirebaseAnalyticsEvent(const std::string& eventName, const AnalyticsParams& params);

    // The device's current country code ("MY"); empty when the device cannot say.
    std::string GetCurCountryCode() const;

    static inline calleeVoid2Int fetchGameLv;

private:
    friend class VorLabs::SingletonBase<ThirdSDK>;
    ThirdSDK() = default;
};
