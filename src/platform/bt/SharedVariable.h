#pragma once
// Shared variables: typed values that tasks read and write, either each task's own (a plain value
// in the tree data) or one entry of the tree's blackboard, found by name and shared by every task
// field bound to it.
//
// A kind of variable is a value type with a name, registered once:
//   using SharedEggType = BT::SharedVariable<EnumEggType>;
//   BT_REGISTER_SHARED_VARIABLE(SharedEggType);      // in a .cpp; tree data then says "SharedEggType"
// Values are read from tree data through the engine's field codecs (numbers, enums as integers,
// strings, vectors, references...), so any type with a FieldCodec can be a kind.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include "platform/lang/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace BT {

// One named (blackboard) or unnamed (a task's own) value.
class SharedVariableBase {
public:
    virtual ~SharedVariableBase() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The registered kind ("SharedInt"...), or the value type's C++ name when unregistered.
    virtual const std::string& KindName() const = 0;
    virtual std::type_index ValueType() const = 0;
    // Reads the value from tree data; false (value kept) when the data does not fit.
    virtual bool ReadValue(const Json& value, FieldReadContext& ctx) = 0;

private:
    std::string name_;
};

struct VariableKind {
    std::string name;
    std::type_index valueType = std::type_index(typeid(void));
    std::function<std::shared_ptr<SharedVariableBase>()> create;
};

// The kinds of variables by name, so tree data can declare blackboard entries.
class VariableKinds {
public:
    template <class T> static bool Register(std::string name);
    static const VariableKind* Find(std::string_view name);
    static const VariableKind* Find(std::type_index valueType);
    template <class T> static const std::string& NameOf();
    // Makes sure the runtime's own kinds are registered.
    static void EnsureOwn();

private:
    static void Add(VariableKind kind);
};

template <class T> class Variable final : public SharedVariableBase {
public:
    Variable() = default;
    explicit Variable(T value) : value_(std::move(value)) {}
    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }
    const std::string& KindName() const override { return VariableKinds::NameOf<T>(); }
    std::type_index ValueType() const override { return std::type_index(typeid(T)); }
    bool ReadValue(const Json& j, FieldReadContext& ctx) override {
        T parsed = value_;
        if (!ReadFieldValue(j, parsed, ctx)) return false;
        value_ = std::move(parsed);
        return true;
    }

private:
    T value_{};
};

// A task's field: its own value until the tree binds it to a blackboard entry. A copy of an unbound
// variable is a new value; a copy of a bound one is bound to the same entry.
template <class T> class SharedVariable {
public:
    using ValueType = T;

    SharedVariable() : var_(std::make_shared<Variable<T>>()) {}
    SharedVariable(T value) : var_(std::make_shared<Variable<T>>(std::move(value))) {}
    SharedVariable(const SharedVariable& other) { CopyFrom(other); }
    SharedVariable& operator=(const SharedVariable& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    SharedVariable(SharedVariable&&) noexcept = default;
    SharedVariable& operator=(SharedVariable&&) noexcept = default;

    const T& Value() const { return var_->Value(); }
    void SetValue(T value) { var_->SetValue(std::move(value)); }
    // The blackboard entry's name, empty for the task's own value.
    const std::string& Name() const { return var_->Name(); }
    bool IsShared() const { return !var_->Name().empty(); }
    void Bind(std::shared_ptr<Variable<T>> entry) {
        if (entry) var_ = std::move(entry);
    }
    const std::shared_ptr<Variable<T>>& entry() const { return var_; }

private:
    void CopyFrom(const SharedVariable& other) {
        var_ = other.IsShared() ? other.var_ : std::make_shared<Variable<T>>(other.Value());
    }
    std::shared_ptr<Variable<T>> var_;
};

// The runtime's own kinds.
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedBool = SharedVariable<bool>;
using SharedString = SharedVariable<std::string>;
using SharedVector3 = SharedVariable<Vector3>;
using SharedTransform = SharedVariable<Ref<Transform>>;
using SharedGameObject = SharedVariable<Ref<GameObject>>;

// What a field reader offers beyond the engine's: the tree's blackboard.
class VariableScope {
public:
    virtual ~VariableScope() = default;
    // The entry, or none (reported) when the tree has no entry of that name or another kind.
    virtual std::shared_ptr<SharedVariableBase> FindVariable(std::string_view name, std::type_index valueType) = 0;
};

namespace detail {
template <class T> std::string& KindNameSlot() {
    static std::string name = engine_detail::DemangledName(typeid(T));
    return name;
}
} // namespace detail

template <class T> bool VariableKinds::Register(std::string name) {
    detail::KindNameSlot<T>() = name;
    Add(VariableKind{std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<Variable<T>>(); }});
    return true;
}
template <class T> const std::string& VariableKinds::NameOf() {
    EnsureOwn();
    return detail::KindNameSlot<T>();
}

} // namespace BT

// In tree data a shared field is its plain value, or {"var": "<blackboard entry>"}.
template <class T> struct FieldCodec<BT::SharedVariable<T>> {
    static const char* kind() { return "a value or {\"var\": name}"; }
    static Json Write(const BT::SharedVariable<T>& v, FieldWriteContext& ctx) {
        if (v.IsShared()) return Json{{"var", v.Name()}};
        return WriteFieldValue(v.Value(), ctx);
    }
    static bool Read(const Json& j, BT::SharedVariable<T>& v, FieldReadContext& ctx) {
        if (j.is_object() && j.size() == 1 && j.contains("var")) {
            auto* scope = dynamic_cast<BT::VariableScope*>(&ctx);
            if (scope == nullptr || !j["var"].is_string()) return false;
            auto entry = scope->FindVariable(j["var"].get<std::string>(), std::type_index(typeid(T)));
            if (entry) v.Bind(std::static_pointer_cast<BT::Variable<T>>(entry));
            return true; // a missing entry is reported by the scope; the field keeps its own value
        }
        T value = v.Value();
        if (!ReadFieldValue(j, value, ctx)) return false;
        v = BT::SharedVariable<T>(std::move(value));
        return true;
    }
};

#define BT_REGISTER_SHARED_VARIABLE_AS(Alias, Name)                                             \
    [[maybe_unused]] static const bool HATCH_DETAIL_CAT(bt_variable_registration_, __COUNTER__) = \
        ::BT::VariableKinds::Register<Alias::ValueType>(Name)
#define BT_REGISTER_SHARED_VARIABLE(Alias) BT_REGISTER_SHARED_VARIABLE_AS(Alias, #Alias)
