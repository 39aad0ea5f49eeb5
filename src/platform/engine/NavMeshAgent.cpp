/*
 * Walks an object straight toward a stored point, one step per Update. SetDestination only records
 * the goal; the transform moves in Update and Warp. Arriving does not clear the path, so an agent
 * pushed out of its stopping circle sets off again.
 */
#include "platform/engine/NavMeshAgent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include "platform/lang/Log.h"

#include <cmath>

HATCH_REGISTER_COMPONENT(NavMeshAgent);

// Defined here so that code using the type also links its registration.
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        Debug::LogWarning("NavMeshAgent '" + name() + "': destination is not a finite point");
        return false;
    }
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3(0.f);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) velocity_ = Vector3(0.f);
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? glm::length(destination_ - transform()->position()) : 0.f;
}

void NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position);
    ResetPath();
}

void NavMeshAgent::Update() {
    // Cleared ahead of the early returns, so a frame without movement reports zero.
    velocity_ = Vector3(0.f);
    const float dt = Time::deltaTime();
    // The negated comparison makes a NaN speed stand still too.
    if (!hasPath_ || isStopped_ || dt <= 0.f || !(speed > 0.f)) return;
    Transform* t = transform();
    const Vector3 from = t->position();
    const Vector3 to = destination_ - from;
    const float distance = glm::length(to);
    // The second test keeps the division below from a zero length when stoppingDistance is
    // negative.
    if (distance <= stoppingDistance || distance <= 0.f) return;
    // Never past the stopping circle, so an agent that stops short does not overshoot either.
    const float step = std::min(speed * dt, distance - stoppingDistance);
    const Vector3 dir = to / distance;
    t->SetPosition(from + dir * step);
    // Taken from the real step: at speed 3.5, dt 0.1 and 0.2 left, it reads 2, not 3.5.
    velocity_ = dir * (step / dt);
    if (updateRotation) {
        const Vector3 flat(dir.x, 0.f, dir.z);
        if (glm::length(flat) > 1e-4f) t->LookAt(t->position() + flat);
    }
}

void NavMeshAgent::OnDisable() { velocity_ = Vector3(0.f); }
