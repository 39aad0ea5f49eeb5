#pragma once
// Component types by name, with their serialised fields, so scenes and templates are data.
//
// A type lists its fields once, inside the class, and registers its name once, in its .cpp:
//
//   class Spinner : public MonoBehaviour {
//   public:
//       HATCH_FIELDS(MonoBehaviour, speed, _target, _axis)   // base first, then the fields
//       void Update() override;
//   private:
//       float speed = 90.f;
//       Ref<Transform> _target;
//       Vector3 _axis{0.f, 1.f, 0.f};
//   };
//   HATCH_REGISTER_COMPONENT(Spinner);                         // in Spinner.cpp
//   HATCH_REGISTER_COMPONENT(GameLogic::Workbench);            // registered as "GameLogic::Workbench"
//   HATCH_REGISTER_COMPONENT_AS(GameLogic::Egg, "Egg");        // an explicit name
//   HATCH_REGISTER_COMPONENT(AnimTriggerEvent).Message("OnStep", &AnimTriggerEvent::OnStep);
//
// Field values in JSON: numbers, bools, strings, arrays for vectors ([x,y,z]) and quaternions
// ([x,y,z,w]), arrays for std::vector, objects for structs that declare HATCH_STRUCT_FIELDS,
// integers for enums, and for Ref<T>: null, {"ref": <id of an object or component in the same
// file>} or {"asset": "Prefabs/..."} (a template). Other field types: specialise FieldCodec<T>.
//
// Keep the registration in the .cpp that defines the type's other members (so the linker keeps it).
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"

#include "platform/lang/Json.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Json: the order-keeping JSON of platform/lang/Json.h (scene files keep their member order).

// How references are written and read: within a scene file, a template, or a copy.
class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    virtual Json EncodeRef(const Object* object) = 0;
};
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // nullptr for null or an unresolved reference (the latter is reported).
    virtual Object* ResolveRef(const Json& value) = 0;
    // Reports a field that did not fit its type; the field keeps its value.
    virtual void BadField(std::string_view field, std::string_view expected) = 0;
};

namespace engine_detail {
template <class T, class = void> struct HasVisitFields : std::false_type {};
struct NullVisitor { template <class F> void operator()(const char*, F&) {} };
template <class T>
struct HasVisitFields<T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<NullVisitor&>()))>>
    : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

Component* ComponentFrom(Object* o); // the object itself if a component, else nullptr
GameObject* GameObjectFrom(Object* o); // the object, or a component's object
} // namespace engine_detail

template <class T, class = void> struct FieldCodec;

template <class T>
Json WriteFieldValue(const T& value, FieldWriteContext& ctx) { return FieldCodec<T>::Write(value, ctx); }
template <class T>
bool ReadFieldValue(const Json& j, T& value, FieldReadContext& ctx) { return FieldCodec<T>::Read(j, value, ctx); }

struct FieldWriter {
    Json& out;
    FieldWriteContext& ctx;
    template <class T> void operator()(const char* name, const T& value) { out[name] = WriteFieldValue(value, ctx); }
};
struct FieldReader {
    const Json& in;
    FieldReadContext& ctx;
    template <class T> void operator()(const char* name, T& value) {
        auto it = in.find(name);
        if (it == in.end()) return;
        T parsed = value;
        if (ReadFieldValue(*it, parsed, ctx)) value = std::move(parsed);
        else ctx.BadField(name, FieldCodec<T>::kind());
    }
};

template <> struct FieldCodec<bool> {
    static const char* kind() { return "bool"; }
    static Json Write(bool v, FieldWriteContext&) { return v; }
    static bool Read(const Json& j, bool& v, FieldReadContext&) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const char* kind() { return std::is_integral_v<T> ? "integer" : "number"; }
    static Json Write(T v, FieldWriteContext&) { return v; }
    static bool Read(const Json& j, T& v, FieldReadContext&) {
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return false;
        } else {
            if (!j.is_number()) return false;
        }
        v = j.get<T>();
        return true;
    }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static const char* kind() { return "enum value (integer)"; }
    static Json Write(T v, FieldWriteContext&) { return static_cast<U>(v); }
    static bool Read(const Json& j, T& v, FieldReadContext&) {
        if (!j.is_number_integer()) return false;
        v = static_cast<T>(j.get<U>());
        return true;
    }
};
template <> struct FieldCodec<std::string> {
    static const char* kind() { return "string"; }
    static Json Write(const std::string& v, FieldWriteContext&) { return v; }
    static bool Read(const Json& j, std::string& v, FieldReadContext&) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
};
// GLM vectors as arrays of their components.
template <glm::length_t L, class T, glm::qualifier Q> struct FieldCodec<glm::vec<L, T, Q>> {
    static const char* kind() { return "array of numbers"; }
    static Json Write(const glm::vec<L, T, Q>& v, FieldWriteContext&) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < L; ++i) a.push_back(v[i]);
        return a;
    }
    static bool Read(const Json& j, glm::vec<L, T, Q>& v, FieldReadContext&) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(L)) return false;
        glm::vec<L, T, Q> r;
        for (glm::length_t i = 0; i < L; ++i) {
            const Json& e = j[static_cast<std::size_t>(i)];
            if (std::is_integral_v<T> ? !e.is_number_integer() : !e.is_number()) return false;
            r[i] = e.get<T>();
        }
        v = r;
        return true;
    }
};
// Quaternions as [x, y, z, w], or Euler degrees [x, y, z].
template <> struct FieldCodec<Quaternion> {
    static const char* kind() { return "[x,y,z,w] or Euler [x,y,z]"; }
    static Json Write(const Quaternion& q, FieldWriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
    static bool Read(const Json& j, Quaternion& q, FieldReadContext&) {
        if (!j.is_array()) return false;
        for (const Json& e : j)
            if (!e.is_number()) return false;
        if (j.size() == 4) { q = glm::normalize(Quaternion(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>())); return true; }
        if (j.size() == 3) { q = Quaternions::Euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()); return true; }
        return false;
    }
};
template <> struct FieldCodec<LayerMask> {
    static const char* kind() { return "layer mask (integer)"; }
    static Json Write(const LayerMask& m, FieldWriteContext&) { return m.value; }
    static bool Read(const Json& j, LayerMask& m, FieldReadContext&) {
        if (!j.is_number_integer()) return false;
        m.value = static_cast<std::int32_t>(j.get<std::int64_t>());
        return true;
    }
};
template <class T> struct FieldCodec<std::vector<T>> {
    static const char* kind() { return "array"; }
    static Json Write(const std::vector<T>& v, FieldWriteContext& ctx) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(WriteFieldValue(e, ctx));
        return a;
    }
    static bool Read(const Json& j, std::vector<T>& v, FieldReadContext& ctx) {
        if (!j.is_array()) return false;
        std::vector<T> r;
        r.reserve(j.size());
        for (const Json& e : j) {
            T x{};
            if (!ReadFieldValue(e, x, ctx)) return false;
            r.push_back(std::move(x));
        }
        v = std::move(r);
        return true;
    }
};
template <class T, std::size_t N> struct FieldCodec<std::array<T, N>> {
    static const char* kind() { return "array"; }
    static Json Write(const std::array<T, N>& v, FieldWriteContext& ctx) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(WriteFieldValue(e, ctx));
        return a;
    }
    static bool Read(const Json& j, std::array<T, N>& v, FieldReadContext& ctx) {
        if (!j.is_array() || j.size() != N) return false;
        std::array<T, N> r = v;
        for (std::size_t i = 0; i < N; ++i)
            if (!ReadFieldValue(j[i], r[i], ctx)) return false;
        v = std::move(r);
        return true;
    }
};
// A reference to an object or component: to a GameObject, to a component of a referenced object, or
// to the object of a referenced component, whichever T asks for.
template <class T> struct FieldCodec<Ref<T>> {
    static const char* kind() { return "reference"; }
    static Json Write(const Ref<T>& r, FieldWriteContext& ctx) {
        T* p = r.get();
        if (p == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return ctx.EncodeRef(p);
        else return ctx.EncodeRef(dynamic_cast<const Object*>(p));
    }
    static bool Read(const Json& j, Ref<T>& r, FieldReadContext& ctx) {
        if (j.is_null()) { r = nullptr; return true; }
        if (!j.is_object()) return false;
        Object* o = ctx.ResolveRef(j);
        r = Convert(o);
        return true;
    }
    static T* Convert(Object* o) {
        if (o == nullptr) return nullptr;
        if (T* direct = dynamic_cast<T*>(o)) return direct;
        GameObject* g = engine_detail::GameObjectFrom(o);
        if (g == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return g;
        else if constexpr (std::is_same_v<T, Transform>) return g->transform();
        else return g->template GetComponent<T>();
    }
};
// Plain structs that declare HATCH_STRUCT_FIELDS (and components' nested records).
template <class T>
struct FieldCodec<T, std::enable_if_t<engine_detail::HasVisitFields<T>::value && !std::is_base_of_v<Object, T>>> {
    static const char* kind() { return "object"; }
    static Json Write(const T& v, FieldWriteContext& ctx) {
        Json o = Json::object();
        FieldWriter w{o, ctx};
        const_cast<T&>(v).VisitFields(w);
        return o;
    }
    static bool Read(const Json& j, T& v, FieldReadContext& ctx) {
        if (!j.is_object()) return false;
        FieldReader r{j, ctx};
        v.VisitFields(r);
        return true;
    }
};

// What the engine knows of a component type.
struct ComponentType {
    std::string name;                                 // registered name, or the C++ name
    bool registered = false;
    std::uint32_t traits = 0;                         // engine_detail::Trait bits
    std::function<std::unique_ptr<Component>()> create; // empty for types that cannot be made
    void (*write)(Component&, Json&, FieldWriteContext&) = nullptr;
    void (*read)(Component&, const Json&, FieldReadContext&) = nullptr;
    std::map<std::string, std::function<void(Component&)>, std::less<>> messages;
};

class MonoBehaviour;
class Collider;
class Collision;
class Rigidbody;
class CharacterController;

namespace engine_detail {
std::string DemangledName(const std::type_info& type);

// A class keeps a callback of Base when &T::name still names Base's (an override, hidden or not,
// names the deriving class's).
#define HATCH_DETAIL_KEEPS(T, Base, name, ...) requires { { &T::name } -> std::same_as<void (Base::*)(__VA_ARGS__)>; }

template <class T> constexpr std::uint32_t TraitsOf() {
    std::uint32_t t = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        t |= kBehaviour;
        if constexpr (!HATCH_DETAIL_KEEPS(T, Behaviour, FixedUpdate)) t |= kFixedUpdate;
        if constexpr (!HATCH_DETAIL_KEEPS(T, Behaviour, Update)) t |= kUpdate;
        if constexpr (!HATCH_DETAIL_KEEPS(T, Behaviour, LateUpdate)) t |= kLateUpdate;
    }
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
        t |= kMonoBehaviour;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnTriggerEnter, Collider*)) t |= kTriggerEnter;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnTriggerStay, Collider*)) t |= kTriggerStay;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnTriggerExit, Collider*)) t |= kTriggerExit;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnCollisionEnter, const Collision&)) t |= kCollisionEnter;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnCollisionStay, const Collision&)) t |= kCollisionStay;
        if constexpr (!HATCH_DETAIL_KEEPS(T, MonoBehaviour, OnCollisionExit, const Collision&)) t |= kCollisionExit;
    }
    if constexpr (std::is_base_of_v<Collider, T>) t |= kCollider;
    if constexpr (std::is_base_of_v<Rigidbody, T>) t |= kRigidbody;
    if constexpr (std::is_base_of_v<CharacterController, T>) t |= kCharacterController;
    return t;
}
#undef HATCH_DETAIL_KEEPS
} // namespace engine_detail

template <class T> const ComponentType& TypeOf() {
    static ComponentType* type = [] {
        auto* t = new ComponentType();
        t->name = engine_detail::DemangledName(typeid(T));
        t->traits = engine_detail::TraitsOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t->create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (engine_detail::HasVisitFields<T>::value) {
            t->write = [](Component& c, Json& out, FieldWriteContext& ctx) {
                FieldWriter w{out, ctx};
                static_cast<T&>(c).VisitFields(w);
            };
            t->read = [](Component& c, const Json& in, FieldReadContext& ctx) {
                FieldReader r{in, ctx};
                static_cast<T&>(c).VisitFields(r);
            };
        }
        return t;
    }();
    return *type;
}

template <class T> class ComponentRegistration {
public:
    // A handler for GameObject::SendMessage(name).
    ComponentRegistration Message(std::string name, void (T::*method)()) const {
        auto& type = const_cast<ComponentType&>(TypeOf<T>());
        type.messages[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
};

class ComponentRegistry {
public:
    template <class T> static ComponentRegistration<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        auto& type = const_cast<ComponentType&>(TypeOf<T>());
        type.name = std::move(name);
        type.registered = true;
        Add(type);
        return {};
    }
    // nullptr for an unknown name.
    static const ComponentType* Find(std::string_view name);

private:
    static void Add(ComponentType& type);
};

#define HATCH_DETAIL_CAT2(a, b) a##b
#define HATCH_DETAIL_CAT(a, b) HATCH_DETAIL_CAT2(a, b)
#define HATCH_REGISTER_COMPONENT_AS(Type, Name)                                                              \
    [[maybe_unused]] static const ::ComponentRegistration<Type> HATCH_DETAIL_CAT(hatch_registration_, __COUNTER__) = \
        ::ComponentRegistry::Register<Type>(Name)
#define HATCH_REGISTER_COMPONENT(Type) HATCH_REGISTER_COMPONENT_AS(Type, #Type)

// HATCH_FOR_EACH(m, a, b, c) -> m(a) m(b) m(c)
#define HATCH_DETAIL_PARENS ()
#define HATCH_DETAIL_EXPAND(...) HATCH_DETAIL_EXPAND3(HATCH_DETAIL_EXPAND3(HATCH_DETAIL_EXPAND3(HATCH_DETAIL_EXPAND3(__VA_ARGS__))))
#define HATCH_DETAIL_EXPAND3(...) HATCH_DETAIL_EXPAND2(HATCH_DETAIL_EXPAND2(HATCH_DETAIL_EXPAND2(HATCH_DETAIL_EXPAND2(__VA_ARGS__))))
#define HATCH_DETAIL_EXPAND2(...) HATCH_DETAIL_EXPAND1(HATCH_DETAIL_EXPAND1(HATCH_DETAIL_EXPAND1(HATCH_DETAIL_EXPAND1(__VA_ARGS__))))
#define HATCH_DETAIL_EXPAND1(...) __VA_ARGS__
#define HATCH_FOR_EACH(macro, ...) __VA_OPT__(HATCH_DETAIL_EXPAND(HATCH_DETAIL_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define HATCH_DETAIL_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(HATCH_DETAIL_FOR_EACH_AGAIN HATCH_DETAIL_PARENS(macro, __VA_ARGS__))
#define HATCH_DETAIL_FOR_EACH_AGAIN() HATCH_DETAIL_FOR_EACH_HELPER
#define HATCH_DETAIL_VISIT_FIELD(f) hatchVisitor(#f, f);

// Inside a component class: its base class, then its serialised fields (names as in the data).
#define HATCH_FIELDS(Base, ...)                                        \
    template <class HatchVisitor> void VisitFields(HatchVisitor& hatchVisitor) { \
        Base::VisitFields(hatchVisitor);                               \
        HATCH_FOR_EACH(HATCH_DETAIL_VISIT_FIELD, __VA_ARGS__)          \
    }
// Inside a plain struct used as a field: its fields.
#define HATCH_STRUCT_FIELDS(...)                                       \
    template <class HatchVisitor> void VisitFields(HatchVisitor& hatchVisitor) { \
        HATCH_FOR_EACH(HATCH_DETAIL_VISIT_FIELD, __VA_ARGS__)          \
    }
