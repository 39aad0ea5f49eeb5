/*
 * Takes an id for the entity at wake, then adds it to EntityManager when enabled and removes it
 * when disabled.
 */
#include "framework/Entity.h"

#include "framework/EntityManager.h"

namespace Framework {

void Entity::Awake() {
    Id = EntityManager::inst().IdCounter();
}

void Entity::OnEnable() {
    EntityManager::inst().AddEntity(this);
}

void Entity::OnDisable() {
    EntityManager::inst().RemoveEntity(this);
}

} // namespace Framework
