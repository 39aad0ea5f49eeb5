#pragma once
// Names of types and of enumeration members, as save files, template paths, state keys and log
// lines spell them.
//
// Types: the full name is "Namespace.Class" ("Framework.ProcedureMgr"). By default it is the C++
// qualified name with "::" written as ".", which is right whenever our namespaces mirror the game's.
// A class whose game name differs says so once, next to its definition, in the class's namespace:
//     HATCH_TYPE_NAME(FarmData, "cfg.Homeland.FarmData")
// TypeFullNameOf<T>() gives the full name, TypeNameOf<T>() the part after the last "." ("FarmData").
// TypeFullNameOf(typeid(obj)) does the same at run time for the dynamic type of an object.
//
// Enumerations: list the members once, after the enumeration, in its namespace:
//     HATCH_ENUM_NAMES(EnumEggType, None, Chicken, Duck)
// Then EnumToString(e) gives the member's name (or the number as text for a value without a name),
// EnumTryParse<E>("Duck", out) reads it back (a name, or a number), EnumValues<E>() and
// EnumNames<E>() list the members ordered by value, as the managed runtime lists them.
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace hatch::detail {

// Ordinary lookup finds this one; argument-dependent lookup finds the ones the macros declare.
void HatchTypeNameOf() = delete;
void HatchEnumNamesOf() = delete;

bool RegisterTypeName(const std::type_info& type, std::string_view fullName);
std::string_view LookupTypeFullName(const std::type_info& type);

template <class T>
concept HasDeclaredTypeName = requires {
    { HatchTypeNameOf(static_cast<const T*>(nullptr)) } -> std::convertible_to<std::string_view>;
};

constexpr std::string_view LastSegment(std::string_view fullName) {
    // Stop at the first '<' so template arguments do not count.
    const std::size_t angle = fullName.find('<');
    const std::string_view head = fullName.substr(0, angle);
    const std::size_t dot = head.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

template <class E, std::size_t N> struct EnumNameTable {
    // Both arrays are ordered by the value read as unsigned, ties kept in listing order.
    std::array<E, N> values{};
    std::array<std::string_view, N> names{};
};

constexpr std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

template <class E, std::size_t N>
constexpr EnumNameTable<E, N> MakeEnumNames(std::string_view list, const E (&values)[N]) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    EnumNameTable<E, N> t{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t comma = list.find(',', pos);
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view name = TrimSpaces(list.substr(pos, comma - pos));
        E value = values[i];
        // Insertion sort: stable, and tables are small.
        std::size_t j = i;
        while (j > 0 && static_cast<U>(t.values[j - 1]) > static_cast<U>(value)) {
            t.values[j] = t.values[j - 1];
            t.names[j] = t.names[j - 1];
            --j;
        }
        t.values[j] = value;
        t.names[j] = name;
        pos = comma + 1;
    }
    return t;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace hatch::detail

#define HATCH_LANG_CAT2_(a, b) a##b
#define HATCH_LANG_CAT_(a, b) HATCH_LANG_CAT2_(a, b)

// Place in the namespace of Type, after its definition.
#define HATCH_TYPE_NAME(Type, FullName)                                                                      \
    [[maybe_unused]] constexpr std::string_view HatchTypeNameOf(const Type*) {                               \
        return FullName;                                                                                     \
    }                                                                                                        \
    namespace {                                                                                              \
    [[maybe_unused]] const bool HATCH_LANG_CAT_(hatchTypeNameRegistered_, __COUNTER__) =                     \
        ::hatch::detail::RegisterTypeName(typeid(Type), FullName);                                           \
    }

// Place in the namespace of Enum (for an enumeration nested in a class: the class's namespace,
// naming it Outer::Enum), after its definition. List every member once, by name only.
#define HATCH_ENUM_NAMES(Enum, ...)                                                                          \
    [[maybe_unused]] constexpr auto HatchEnumNamesOf(const Enum*) {                                          \
        using enum Enum;                                                                                     \
        return ::hatch::detail::MakeEnumNames<Enum>(#__VA_ARGS__, {__VA_ARGS__});                            \
    }

// ---- types --------------------------------------------------------------------------------------

// Full name of a type seen at run time: the declared one, else the C++ name with "." for "::".
std::string_view TypeFullNameOf(const std::type_info& type);
std::string_view TypeNameOf(const std::type_info& type);

template <class T> std::string_view TypeFullNameOf() {
    if constexpr (hatch::detail::HasDeclaredTypeName<T>) {
        return HatchTypeNameOf(static_cast<const T*>(nullptr));
    } else {
        return hatch::detail::LookupTypeFullName(typeid(T));
    }
}

template <class T> std::string_view TypeNameOf() {
    return hatch::detail::LastSegment(TypeFullNameOf<T>());
}

// ---- enumerations -------------------------------------------------------------------------------

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    HatchEnumNamesOf(static_cast<const E*>(nullptr));
};

template <NamedEnum E>
inline constexpr auto kEnumNameTable = HatchEnumNamesOf(static_cast<const E*>(nullptr));

template <NamedEnum E> std::span<const E> EnumValues() {
    return kEnumNameTable<E>.values;
}

template <NamedEnum E> std::span<const std::string_view> EnumNames() {
    return kEnumNameTable<E>.names;
}

// The member's name; empty for a value the enumeration does not name.
template <NamedEnum E> constexpr std::optional<std::string_view> EnumName(E value) {
    const auto& t = kEnumNameTable<E>;
    for (std::size_t i = 0; i < t.values.size(); ++i)
        if (t.values[i] == value) return t.names[i];
    return std::nullopt;
}

template <NamedEnum E> constexpr bool EnumIsDefined(E value) {
    return EnumName(value).has_value();
}

// The member's name, or the value in decimal when no member has it (like the managed runtime).
template <class E>
requires std::is_enum_v<E> std::string EnumToString(E value) {
    if constexpr (NamedEnum<E>) {
        if (const auto name = EnumName(value)) return std::string(*name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Reads a member's name (exactly, or ignoring ASCII case when asked) or an integer in the range of
// the underlying type, with surrounding white space allowed. A number need not name a member.
template <NamedEnum E> bool EnumTryParse(std::string_view text, E& out, bool ignoreCase = false) {
    using U = std::underlying_type_t<E>;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    const auto& t = kEnumNameTable<E>;
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        if (t.names[i] == text) {
            out = t.values[i];
            return true;
        }
    }
    if (ignoreCase) {
        for (std::size_t i = 0; i < t.names.size(); ++i) {
            if (hatch::detail::EqualsIgnoreCase(t.names[i], text)) {
                out = t.values[i];
                return true;
            }
        }
    }
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::string_view digits = text;
        if (first == '+') digits.remove_prefix(1);
        U v{};
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec == std::errc() && end == digits.data() + digits.size()) {
            out = static_cast<E>(v);
            return true;
        }
    }
    return false;
}

// As EnumTryParse; throws ArgumentException for text that is neither a name nor a number.
template <NamedEnum E> E EnumParse(std::string_view text, bool ignoreCase = false);

namespace hatch::detail {
[[noreturn]] void ThrowEnumParseFailure(std::string_view text, std::string_view enumName);
}

template <NamedEnum E> E EnumParse(std::string_view text, bool ignoreCase) {
    E value{};
    if (!EnumTryParse<E>(text, value, ignoreCase))
        hatch::detail::ThrowEnumParseFailure(text, TypeNameOf<E>());
    return value;
}
