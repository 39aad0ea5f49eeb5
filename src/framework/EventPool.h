/*
 * Maps each event id to a multicast handler and keeps a queue of pending events. Fire appends to
 * the queue under mutex_; Update takes events out oldest first and passes them to HandleEvent,
 * which FireNow calls directly, ahead of whatever is still queued. The mutex guards the queue
 * only, so Subscribe, Unsubscribe, Check and FireNow belong on the thread that runs Update.
 */
#pragma once
// Events queued by id and handled on the thread that calls Update (or at once with FireNow).
// Fire may be called from any thread. Handled argument objects go back to the reference pool.
#include "framework/ReferencePool.h"
#include "platform/lang/TypeName.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Log.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

namespace Framework {

// An event argument: an id and the pool's Clear.
class GlobalEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

template <class T>
class EventPool {
public:
    using Handler = Action<void*, T&>;

    struct Event {
        void* Sender = nullptr;
        std::unique_ptr<T> EventArgs;
    };

    bool Check(int id, const Handler& handler) const {
        if (handler.IsEmpty()) {
            Debug::LogError("事件处理方法为空");
            return false;
        }
        auto it = m_EventHandlers.find(id);
        if (it == m_EventHandlers.end()) return false;
        for (const Handler& entry : it->second.GetInvocationList())
            if (entry == handler) return true;
        return false;
    }

    void Subscribe(int id, const Handler& handler) {
        // Tested before Check, which returns false for an empty handler and so would let it
        // through to the += below.
        if (handler.IsEmpty()) {
            Debug::LogError("事件处理方法为空，无法订阅");
            return;
        }
        if (Check(id, handler)) {
            Debug::LogError("要订阅事件的处理方法已存在");
            return;
        }
        m_EventHandlers[id] += handler;
    }

    void Unsubscribe(int id, const Handler& handler) {
        if (handler.IsEmpty()) {
            Debug::LogError("事件处理方法为空，无法取消订阅");
            return;
        }
        auto it = m_EventHandlers.find(id);
        if (it != m_EventHandlers.end()) it->second -= handler;
    }

    void Fire(void* sender, std::unique_ptr<T> args) {
        if (!args) return;
        std::lock_guard lock(mutex_);
        m_Events.push_back(Event{sender, std::move(args)});
    }

    void FireNow(void* sender, std::unique_ptr<T> args) {
        if (!args) return;
        HandleEvent(sender, std::move(args));
    }

    // Runs until the queue is empty, so if handling event A fires B, B is handled before this call
    // returns.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
        for (;;) {
            Event e;
            {
                // Held only while one event is taken out. Handlers run unlocked because std::mutex
                // is not recursive, and a handler that calls Fire locks it again.
                std::lock_guard lock(mutex_);
                if (m_Events.empty()) return;
                e = std::move(m_Events.front());
                m_Events.pop_front();
            }
            HandleEvent(e.Sender, std::move(e.EventArgs));
        }
    }

    // Arguments still queued are destroyed with their events, without reaching a handler or the
    // reference pool.
    void Clear() {
        std::lock_guard lock(mutex_);
        m_Events.clear();
    }

    void Shutdown() {
        Clear();
        m_EventHandlers.clear();
    }

private:
    // Returns the argument object to the pool however the handlers end.
    struct ReleaseOnExit {
        std::unique_ptr<T>& args;
        ~ReleaseOnExit() { ReferencePool::Release(std::move(args)); }
    };

    void HandleEvent(void* sender, std::unique_ptr<T> args) {
        ReleaseOnExit release{args};
        auto it = m_EventHandlers.find(args->Id());
        if (it == m_EventHandlers.end()) return;
        // Unsubscribe leaves the id's entry in the map, so an id whose last handler was removed
        // gets this warning, while an id never subscribed has already returned silently.
        if (it->second.IsEmpty()) {
            const T& a = *args;
            Debug::LogWarning("事件没有对应处理方法：" + std::string(TypeFullNameOf(typeid(a))) + std::to_string(a.Id()));
            return;
        }
        // Invoked from a copy, since a handler may subscribe or unsubscribe for this same id while
        // the list runs.
        const Handler handlers = it->second;
        handlers.Invoke(sender, *args);
    }

    std::map<int, Handler> m_EventHandlers;
    std::deque<Event> m_Events;
    std::mutex mutex_;
};

} // namespace Framework
