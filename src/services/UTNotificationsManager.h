#pragma once
// Local notifications. Requests made before the notification service is ready are kept, in
// request order, and handed over when it is. This build connects no notification service and the
// start-up never makes it ready, so every request stays kept and nothing is shown.
#include "library/SingletonBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class GameObject;

struct NotificationCacheData {
    std::int32_t triggerId = 0;
    DateTime triggerDateTime; // local time
    std::string triggerTitle;
    std::string triggerText;
    std::int32_t badgeNumber = -1;
};

struct UTNotifyData {
    std::int32_t Id = 0;
    std::map<std::string, std::string> Data;
};

// The platform side: nothing is connected.
class UTNotificationsDelegate : public MonoBehaviour {
public:
    void Init(std::function<void()>) {}
    void ScheduleNotification(int, const DateTime&, const std::string&, const std::string&, int) { ++scheduled; }
    void CancelNotification(int) {}
    int scheduled = 0;
};

class UTNotificationsManager : public VorLabs::SingletonBase<UTNotificationsManager> {
public:
    void Init(GameObject* rootObj);
    void ScheduleNotification(int id, const DateTime& triggerDateTime, const std::string& title, const std::string& text,
                              int badgeNumber);
    // The trigger time is the local time now plus the delay, fixed at the request.
    void ScheduleNotification(int id, int triggerInSeconds, const std::string& title, const std::string& text, int badgeNumber);
    // The service is ready: every kept request is handed over again, in order.
    void OnInitComplete();
    void CancelNotification(int) {}
    void OnActive() {}

    bool isInitComplete() const { return _isInitComplete; }
    const std::vector<NotificationCacheData>& lstCacheData() const { return _lstCacheData; }
    UTNotificationsDelegate* delegate() const { return _delegate.get(); }

private:
    friend class VorLabs::SingletonBase<UTNotificationsManager>;
    UTNotificationsManager() = default;

    bool _isInitComplete = false;
    Ref<UTNotificationsDelegate> _delegate;
    std::vector<NotificationCacheData> _lstCacheData;
};
