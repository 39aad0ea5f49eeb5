#pragma once
// The navigation agent stand-in: it walks its object in a straight line to the destination at
// `speed` world units per second of game time, and stops once it is within `stoppingDistance` of
// it (or on it). No mesh, no obstacles; a stopped agent keeps its destination and walks on when
// let go again.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

class NavMeshAgent : public Behaviour {
public:
    ~NavMeshAgent() override;
    HATCH_FIELDS(Behaviour, speed, stoppingDistance, updateRotation)

    float speed = 3.5f;
    float stoppingDistance = 0.f;
    // Turns the object to face where it walks.
    bool updateRotation = true;

    // Sets where to walk; false (nothing changed) for a point that is not a finite position.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Forgets the destination.
    void ResetPath();
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);
    // The last frame's movement per second; zero while standing.
    const Vector3& velocity() const { return velocity_; }
    // Straight-line distance to the destination; 0 without one.
    float remainingDistance() const;
    // Puts the agent at a point at once (the destination is forgotten).
    void Warp(const Vector3& position);

    void Update() override;
    void OnDisable() override;

private:
    Vector3 destination_{0.f, 0.f, 0.f};
    Vector3 velocity_{0.f, 0.f, 0.f};
    bool hasPath_ = false;
    bool isStopped_ = false;
};
