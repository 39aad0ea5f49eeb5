/*
 * Gives the game one shared EventPool of GlobalEventArgs and forwards the event calls to it
 * unchanged. Fire queues an event that the pool hands out when ManagerMgr calls Update, while
 * FireNow runs the handlers inside the call. At 900 the hub is updated after the managers with
 * lower numbers, so events they queue during a pass are handled in that same pass.
 */
#pragma once
// The framework's queued event hub (priority 900).
#include "framework/EventPool.h"
#include "framework/IManager.h"
#include "library/SingletonBase.h"

namespace Framework {

class EventManager final : public VorLabs::SingletonBase<EventManager>, public IManager {
public:
    using Handler = EventPool<GlobalEventArgs>::Handler;

    bool Check(int id, const Handler& handler) const { return m_EventPool.Check(id, handler); }
    void Subscribe(int id, const Handler& handler) { m_EventPool.Subscribe(id, handler); }
    void Unsubscribe(int id, const Handler& handler) { m_EventPool.Unsubscribe(id, handler); }
    void Fire(void* sender, std::unique_ptr<GlobalEventArgs> args) { m_EventPool.Fire(sender, std::move(args)); }
    void FireNow(void* sender, std::unique_ptr<GlobalEventArgs> args) { m_EventPool.FireNow(sender, std::move(args)); }

    int Priority() const override { return 900; }
    void Update(float elapseSeconds, float realElapseSeconds) override {
        m_EventPool.Update(elapseSeconds, realElapseSeconds);
    }
    void Shutdown() override { m_EventPool.Shutdown(); }

private:
    friend class VorLabs::SingletonBase<EventManager>;
    EventManager();

    EventPool<GlobalEventArgs> m_EventPool;
};

} // namespace Framework
