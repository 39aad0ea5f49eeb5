#include "services/UTNotificationsManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

HATCH_REGISTER_COMPONENT(UTNotificationsDelegate);

void UTNotificationsManager::Init(GameObject* rootObj) {
    if (!rootObj) return;
    _delegate = rootObj->AddComponent<UTNotificationsDelegate>();
    // The platform never reports that it is ready, so OnInitComplete is not passed on.
    _delegate->Init({});
}

void UTNotificationsManager::ScheduleNotification(int id, const DateTime& triggerDateTime, const std::string& title,
                                                  const std::string& text, int badgeNumber) {
    if (_isInitComplete && _delegate) {
        _delegate->ScheduleNotification(id, triggerDateTime, title, text, badgeNumber);
        return;
    }
    _lstCacheData.push_back({id, triggerDateTime, title, text, badgeNumber});
}

void UTNotificationsManager::ScheduleNotification(int id, int triggerInSeconds, const std::string& title,
                                                  const std::string& text, int badgeNumber) {
    ScheduleNotification(id, DateTime::Now().AddSeconds(triggerInSeconds), title, text, badgeNumber);
}

void UTNotificationsManager::OnInitComplete() {
    _isInitComplete = true;
    // Without a delegate the kept requests stay as they are; handing them over adds no copy.
    if (!_delegate) return;
    const std::vector<NotificationCacheData> kept = _lstCacheData;
    for (const auto& data : kept)
        ScheduleNotification(data.triggerId, data.triggerDateTime, data.triggerTitle, data.triggerText, data.badgeNumber);
}
