#pragma once
// Small edits and searches on a scene object's transform. Positions are world positions unless
// the name says "Local"; Euler angles are degrees made non-negative.
#include "platform/engine/Math.h"

#include <functional>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

namespace VorLabs {

class VorTransformExt {
public:
    using Match = std::function<bool(Transform*)>;

    static void SetX(Transform* t, float value);
    static void SetY(Transform* t, float value);
    static void SetZ(Transform* t, float value);
    static void SetLocalX(Transform* t, float value);
    static void SetLocalY(Transform* t, float value);
    static void SetLocalZ(Transform* t, float value);
    static void SetLocalScaleY(Transform* t, float y);
    static void AddY(Transform* t, float y);

    // Local y angle becomes (y + angle) modulo 360; x and z are kept.
    static void AddRotY(Transform* t, float y);
    static void SetLocalRotX(Transform* t, float angle);
    static void SetLocalRotY(Transform* t, float angle);
    static void SetLocalRotZ(Transform* t, float angle);

    // Copies the target's world position and rotation to the source, then its local scale, or
    // (useLocalScale false) the scale that gives the source the target's world scale.
    static void SyncGlobal(Transform* source, const Transform* target, bool useLocalScale = true);
    // Gives tfObj tfTgt's world scale by borrowing tfTgt's parent for a moment.
    static void AglinScale(Transform* tfObj, const Transform* tfTgt);
    static void SyncGlobalPosAndFacing(Transform* source, const Transform* target);
    static void SyncLocal(Transform* source, const Transform* target);
    static void ResetLocal(Transform* t);

    // Depth first, starting with source itself, children in order; nullptr when absent.
    static Transform* Walk2Find(Transform* source, std::string_view name);
    static Transform* Walk2Find(Transform* source, const Match& match);
    static Transform* WalkUntilFind(Transform* source, std::string_view name) {
        return Walk2Find(source, name);
    }
    static Transform* WalkUntilFind(Transform* source, const Match& match) {
        return Walk2Find(source, match);
    }
    // Every match in walk order; below a match the walk goes on only when searchChildIfMatch.
    static std::vector<Transform*> Walk2FindAll(Transform* source, const Match& match,
                                                bool searchChildIfMatch = false);
    static std::vector<Transform*> WalkUntilFindAll(Transform* source, const Match& match,
                                                    bool searchChildIfMatch = false) {
        return Walk2FindAll(source, match, searchChildIfMatch);
    }
    // The first direct child with exactly this name.
    static Transform* FindInChilderen(const Transform* source, std::string_view name);

    // True when t is a parent or further ancestor of s (never for s itself).
    static bool IsElder(const Transform* s, const Transform* t);
    static bool CheckElder(const Transform* s, const Transform* t) { return IsElder(s, t); }

    // Destroys every child object, last child first: at the end of the frame, or at once.
    static void DestroyChildrens(Transform* t);
    static void DestroyChildrensImmediate(Transform* t);
};

class VorGameObjectExtend {
public:
    // The layer of the object and all its descendants, depth first.
    static void SetLayerIncludeChildren(GameObject* go, int layer);
};

} // namespace VorLabs
