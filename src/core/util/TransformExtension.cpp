/*
 * Walks the hierarchy level by level with a queue instead of recursion. One search stops at the
 * first match, the other visits the whole tree and collects.
 */
#include "core/util/TransformExtension.h"

#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"

#include <deque>

// Each search keeps its own queue, so a predicate may safely start another search.
Transform* TransformExtension::FindChildRecursive(Transform* transform, const Predicate& predicate) {
    // Checked before the transform, so a missing predicate is logged even when there is nothing to
    // search.
    if (!predicate) {
        Debug::LogError("TransformExtension.FindChildRecursive: predicate is null");
        return nullptr;
    }
    if (transform == nullptr) return nullptr;
    std::deque<Transform*> queue{transform};
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (predicate(current)) return current;
        for (Transform* child : current->children()) queue.push_back(child);
    }
    return nullptr;
}

std::vector<Transform*> TransformExtension::FindAllChildrenRecursive(Transform* transform, const Predicate& predicate) {
    std::vector<Transform*> found;
    if (transform == nullptr) return found;
    std::deque<Transform*> queue{transform};
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        // The empty test must come first, since calling an empty std::function throws.
        if (!predicate || predicate(current)) found.push_back(current);
        // Children are queued whether or not their parent matched, so matches nested under a match
        // are found too.
        for (Transform* child : current->children()) queue.push_back(child);
    }
    return found;
}
