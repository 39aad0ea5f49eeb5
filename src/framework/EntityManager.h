#pragma once
// Drives the enabled entities once per frame, first in the manager loop (priority 0). Entities
// join from the pass after they were enabled and leave at the pass after they were disabled;
// the list holds handles, so an entity destroyed in between is never touched.
#include "framework/Entity.h"
#include "framework/IManager.h"
#include "library/SingletonBase.h"
#include "platform/engine/Ref.h"

#include <deque>
#include <vector>

namespace Framework {

class EntityManager final : public VorLabs::SingletonBase<EntityManager>, public IManager {
public:
    // The next entity id (read and advance).
    int IdCounter() { return _idCounter++; }

    void AddEntity(Entity* entity);
    void RemoveEntity(Entity* entity);

    int TimeScale() const { return _timeScale; }
    // Stores the scale, then tells every listed entity (queued ones are not told).
    void SetTimeScale(int value);

    float ElapseSeconds() const;
    float RealElapseSeconds() const;

    void RemoveAllEntity();

    int Priority() const override { return 0; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { RemoveAllEntity(); }

    std::size_t EntityCount() const { return _entities.size(); }

private:
    friend class VorLabs::SingletonBase<EntityManager>;
    EntityManager();

    int _idCounter = 0;
    int _timeScale = 1;
    std::vector<Ref<Entity>> _entities;
    std::deque<Ref<Entity>> _entitiesWait2Add;
    std::deque<Ref<Entity>> _entitiesWait2Remove;
};

} // namespace Framework
