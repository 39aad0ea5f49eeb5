#pragma once
// Breadth-first searches of a transform hierarchy: the transform itself, then its children in
// order, then theirs.
#include <functional>
#include <vector>

class Transform;

class TransformExtension {
public:
    using Predicate = std::function<bool(Transform*)>;

    // The first match, or none; the predicate is required (none logs an error and finds nothing).
    static Transform* FindChildRecursive(Transform* transform, const Predicate& predicate);
    // Every match in search order, all of them for no predicate; the transform itself included.
    static std::vector<Transform*> FindAllChildrenRecursive(Transform* transform, const Predicate& predicate = {});
};
