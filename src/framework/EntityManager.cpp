#include "framework/EntityManager.h"

#include "framework/ManagerMgr.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Framework {

EntityManager::EntityManager() {
    SetTimeScale(1);
    ManagerMgr::AddManager(this);
    SceneManager::sceneUnloaded += Action<Scene>([this](Scene) { RemoveAllEntity(); });
}

void EntityManager::AddEntity(Entity* entity) {
    if (entity != nullptr) _entitiesWait2Add.emplace_back(entity);
}

void EntityManager::RemoveEntity(Entity* entity) {
    if (entity != nullptr) _entitiesWait2Remove.emplace_back(entity);
}

void EntityManager::SetTimeScale(int value) {
    _timeScale = value;
    // Over a copy: an entity told may change the list.
    const std::vector<Ref<Entity>> told = _entities;
    for (const Ref<Entity>& ref : told)
        if (Entity* e = ref.get()) e->OnTimeScaleChange(value);
}

float EntityManager::ElapseSeconds() const {
    return Time::deltaTime() * static_cast<float>(_timeScale);
}

float EntityManager::RealElapseSeconds() const {
    return Time::deltaTime();
}

void EntityManager::RemoveAllEntity() {
    _entities.clear();
    _entitiesWait2Add.clear();
    _entitiesWait2Remove.clear();
}

void EntityManager::Update(float, float) {
    while (!_entitiesWait2Add.empty()) {
        _entities.push_back(_entitiesWait2Add.front());
        _entitiesWait2Add.pop_front();
    }
    while (!_entitiesWait2Remove.empty()) {
        // By id: the entity may already be destroyed, and every dead handle reads as the same none.
        const ObjectId id = _entitiesWait2Remove.front().id();
        _entitiesWait2Remove.pop_front();
        auto it = std::find_if(_entities.begin(), _entities.end(), [id](const Ref<Entity>& r) { return r.id() == id; });
        if (it != _entities.end()) _entities.erase(it);
    }
    // By index against the live size: an update may clear the list (a scene unload).
    for (std::size_t i = 0; i < _entities.size(); ++i) {
        Entity* e = _entities[i].get();
        if (e == nullptr) continue;
        const float d = Time::deltaTime();
        e->OnUpdate(d * static_cast<float>(_timeScale), d);
    }
}

} // namespace Framework
