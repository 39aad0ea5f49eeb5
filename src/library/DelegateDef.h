#pragma once
// The library's shared callback types. A name reads "callee", the argument kinds, "2" and the
// result kind ("Void" for none); without the "2" it takes nothing and returns the kind it names.
// All are multicast delegates (platform/lang/Delegate.h).
#include "platform/lang/Delegate.h"

#include <cstdint>
#include <string>
#include <vector>

class GameObject;
class Transform;
class Texture2D;
class AssetBundle;

namespace VorLabs {

struct DelegateDef {
    using Bytes = std::vector<std::uint8_t>;

    using calleeVoid = Action<>;
    using calleeStr2Void = Action<const std::string&>;
    using calleeInt2Void = Action<int>;
    using calleeIntInt2Void = Action<int, int>;
    using calleeFloat2Void = Action<float>;
    using calleeFloatBool2Void = Action<float, bool>;
    using calleeBool2Void = Action<bool>;
    // A missing buffer is a null pointer, distinct from an empty one.
    using calleeBytes2Void = Action<const Bytes*>;
    using calleeTex2Void = Action<Texture2D*>;
    using calleeAB2Void = Action<AssetBundle*>;
    using calleeStrTex2Void = Action<const std::string&, Texture2D*>;
    using calleeStrBytes2Void = Action<const std::string&, const Bytes*>;
    using calleeInt2Bool = Func<bool, int>;
    using calleeInt = Func<int>;
    using calleeInt2Int = Func<int, int>;
    using calleeInt2Str = Func<std::string, int>;
    using calleeIntStr2Void = Action<int, const std::string&>;
    using calleeStrAB2Void = Action<const std::string&, AssetBundle*>;
    using calleeBytes2Bytes = Func<Bytes, const Bytes&>;
    using calleeGameObject2Void = Action<GameObject*>;
    using calleeObject2Void = Action<void*>;
    using calleeBool = Func<bool>;
    template <class T>
    using calleeT2Void = Action<T>;
    template <class T, class K>
    using calleeDT2Void = Action<T, K>;
    template <class T, class K, class V>
    using calleeTT2Void = Action<T, K, V>;
    template <class T>
    using calleeVoid2T = Func<T>;
    using calleeTransform2Void = Action<Transform*>;
};

} // namespace VorLabs
