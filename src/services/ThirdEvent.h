#pragma once
// The service event hub. A sent event is never delivered inside SendEvent: each send queues one
// delivery on the main thread through ThirdThread, so listeners run at the next main-thread pump,
// in send order, over the listeners registered at that moment.
#include "library/SingletonBase.h"
#include "platform/lang/Delegate.h"
#include "services/THIRD_EVENT_TYPE.h"

#include <any>
#include <map>

using ThirdEventListener = Action<const std::any&>;

class ThirdEvent : public VorLabs::SingletonBase<ThirdEvent> {
public:
    // A listener is never registered twice for one type: an equal one moves to the end.
    void AddListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener);
    void RemoveListener(THIRD_EVENT_TYPE eventType, const ThirdEventListener& listener);
    // Any thread. Dropped without a message while no main-thread runner is set.
    static void SendEvent(THIRD_EVENT_TYPE eventType, std::any param = {});

    bool HasListeners(THIRD_EVENT_TYPE eventType) const { return list.contains(eventType); }

private:
    friend class VorLabs::SingletonBase<ThirdEvent>;
    ThirdEvent() = default;
    void Deliver(THIRD_EVENT_TYPE eventType, const std::any& param);

    std::map<THIRD_EVENT_TYPE, ThirdEventListener> list;
};
