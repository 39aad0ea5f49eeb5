#pragma once
// The record JSON of save files: how each field type is written and read.
//
// A record (or nested record) is any class with a field list
//     template <class V> void Fields(V& v) { v("level", level); v("items", items); }
// written as an object of those members in that order, and read by name (exactly, else
// ignoring case); members the class does not have are ignored, members the text lacks keep
// the values the constructor gave.
//
//   integers            JSON numbers (range-checked on reading)
//   BigInteger          a bare integer of any length
//   float / double      shortest round-trip text with a fractional digit ("2.0"); JSON has no
//                       NaN or infinity, so those are written as 0 and the largest finite
//                       values (with a warning naming the field), and the record still reads back
//   bool                true / false
//   std::string         a string (null reads as empty); std::optional<std::string> may be null
//   enumerations        their underlying integer
//   std::vector<T>      an array
//   std::map / unordered_map with integer keys: decimal names; enumeration keys: member names
//                       (SaveJson::EnumNames<E>); string keys: the strings
//   DateTime            ISO 8601 text (see DateTime.h)
//   std::unique_ptr<T>, std::shared_ptr<T>, std::optional<T>: the value, or null when empty
#include "platform/lang/BigInteger.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SaveJson {

template <class T, class = void>
struct Codec;

namespace detail {
struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
} // namespace detail

template <class T>
concept Record = requires(T& t, detail::ProbeVisitor& v) { t.Fields(v); };

// A class that writes and reads its own JSON (every save record: its "FileName" comes last).
template <class T>
concept SelfWriting = requires(const T& c, T& t, const Json& j) {
    { c.ToJson() } -> std::same_as<Json>;
    t.FromJson(j);
};

[[noreturn]] inline void Mismatch(const char* expected, const Json& got) {
    throw FormatException(std::string("Expected ") + expected + ", got " +
                          (JsonUtil::IsBigInteger(got) ? "number" : got.type_name()));
}

namespace detail {
// The field being written, for the warning about a value JSON cannot hold.
inline thread_local const char* writingField = nullptr;

// While a MissingFields watch is on: where the reader is ("bench[2].eggData"), and the fields
// found missing so far.
inline thread_local std::vector<std::string>* missingFields = nullptr;
inline thread_local std::string readingPath;

// Appends a part to the reading path for as long as it lives.
class PathPart {
public:
    // A field name.
    explicit PathPart(std::string_view name) : size_(readingPath.size()) {
        if (missingFields == nullptr) return;
        if (!readingPath.empty()) readingPath += '.';
        readingPath += name;
    }
    // An element: "[index]" or "[key]".
    template <class Key>
    PathPart(std::in_place_t, const Key& key) : size_(readingPath.size()) {
        if (missingFields == nullptr) return;
        readingPath += '[';
        if constexpr (std::is_integral_v<Key>) readingPath += std::to_string(key);
        else readingPath += key;
        readingPath += ']';
    }
    ~PathPart() {
        if (missingFields != nullptr) readingPath.resize(size_);
    }
    PathPart(const PathPart&) = delete;
    PathPart& operator=(const PathPart&) = delete;

private:
    std::size_t size_;
};

template <class F>
F Finite(F v) {
    if (std::isfinite(v)) return v;
    const F clamped = std::isnan(v) ? F(0) : v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    Debug::LogWarning(std::string("Save: the field \"") + (writingField ? writingField : "?") + "\" holds " +
                      (std::isnan(v) ? "NaN" : v > 0 ? "+infinity" : "-infinity") + ", written as " +
                      JsonUtil::DoubleText(static_cast<double>(clamped)));
    return clamped;
}
} // namespace detail

// Collects, while it lives on this thread, the path of every record field that a read finds no
// member for (nested records and list elements included).
class MissingFields {
public:
    explicit MissingFields(std::vector<std::string>& into) : outer_(detail::missingFields), path_(detail::readingPath) {
        detail::missingFields = &into;
        detail::readingPath.clear();
    }
    ~MissingFields() {
        detail::missingFields = outer_;
        detail::readingPath = path_;
    }
    MissingFields(const MissingFields&) = delete;
    MissingFields& operator=(const MissingFields&) = delete;

private:
    std::vector<std::string>* outer_;
    std::string path_;
};

template <class T>
Json Write(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
void Read(const Json& json, T& value) {
    Codec<T>::Read(json, value);
}

// Writes each field as a member, in the order the field list names them.
class FieldWriter {
public:
    explicit FieldWriter(Json& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, const F& field) {
        struct Naming {
            const char* outer = detail::writingField;
            explicit Naming(const char* n) { detail::writingField = n; }
            ~Naming() { detail::writingField = outer; }
        } naming(name);
        object_[name] = Codec<F>::Write(field);
    }

private:
    Json& object_;
};

// Reads each named member present in the object into its field.
class FieldReader {
public:
    explicit FieldReader(const Json& object) : object_(object) {}
    template <class F>
    void operator()(const char* name, F& field) {
        const Json* member = JsonUtil::FindMember(object_, name);
        detail::PathPart part(name);
        if (!member) {
            if (detail::missingFields) detail::missingFields->push_back(detail::readingPath);
            return;
        }
        try {
            Codec<F>::Read(*member, field);
        } catch (const FormatException& ex) {
            throw FormatException(std::string("\"") + name + "\": " + ex.what());
        } catch (const OverflowException& ex) {
            throw OverflowException(std::string("\"") + name + "\": " + ex.what());
        }
    }

private:
    const Json& object_;
};

// Record fields into an object (appended to whatever the object already holds).
template <Record T>
void WriteFields(Json& object, const T& record) {
    FieldWriter w(object);
    // The field list takes non-const references so one list serves both directions;
    // the writer only reads through them.
    const_cast<T&>(record).Fields(w);
}

template <Record T>
void ReadFields(const Json& object, T& record) {
    if (!object.is_object()) Mismatch("an object", object);
    FieldReader r(object);
    record.Fields(r);
}

namespace detail {
struct FieldProbe {
    const Json& object;
    bool fields = false;
    bool held = false;
    template <class F>
    void operator()(const char* name, F&) {
        fields = true;
        if (JsonUtil::FindMember(object, name)) held = true;
    }
};
} // namespace detail

// Whether the object holds a member (by FindMember's rule) for at least one of the record's
// fields; true for a record without fields.
template <Record T>
bool HoldsAnyField(const Json& object, T& record) {
    detail::FieldProbe probe{object};
    record.Fields(probe);
    return probe.held || !probe.fields;
}

// ---- scalars ----

template <>
struct Codec<bool> {
    static Json Write(bool v) { return Json(v); }
    static void Read(const Json& j, bool& v) {
        if (!j.is_boolean()) Mismatch("true or false", j);
        v = j.get<bool>();
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v) { return Json(v); }
    static void Read(const Json& j, T& v) {
        if (!JsonUtil::IsInteger(j) && !j.is_number_float()) Mismatch("an integer", j);
        const BigInteger b = JsonUtil::ToBigInteger(j);
        if (b < BigInteger(static_cast<long long>(std::numeric_limits<T>::min())) ||
            b > BigInteger(static_cast<unsigned long long>(std::numeric_limits<T>::max())))
            throw OverflowException("Value " + b.ToString() + " does not fit the field");
        if constexpr (std::is_signed_v<T>) v = static_cast<T>(b.ToInt64());
        else v = static_cast<T>(std::stoull(b.ToString()));
    }
};

template <>
struct Codec<float> {
    static Json Write(float v) { return JsonUtil::FromFloat(detail::Finite(v)); }
    static void Read(const Json& j, float& v) { v = JsonUtil::ToFloat(j); }
};

template <>
struct Codec<double> {
    static Json Write(double v) { return Json(detail::Finite(v)); }
    static void Read(const Json& j, double& v) { v = JsonUtil::ToDouble(j); }
};

template <>
struct Codec<BigInteger> {
    static Json Write(const BigInteger& v) { return JsonUtil::FromBigInteger(v); }
    static void Read(const Json& j, BigInteger& v) {
        if (!JsonUtil::IsInteger(j) && !j.is_number_float()) Mismatch("an integer", j);
        v = JsonUtil::ToBigInteger(j);
    }
};

template <>
struct Codec<std::string> {
    static Json Write(const std::string& v) { return Json(v); }
    static void Read(const Json& j, std::string& v) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_string()) Mismatch("a string", j);
        v = j.get<std::string>();
    }
};

template <>
struct Codec<DateTime> {
    static Json Write(const DateTime& v) { return Json(v.ToIsoString()); }
    static void Read(const Json& j, DateTime& v) {
        if (!j.is_string()) Mismatch("an ISO 8601 date", j);
        v = DateTime::ParseIso(j.get<std::string>());
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static Json Write(E v) { return Json(static_cast<U>(v)); }
    static void Read(const Json& j, E& v) {
        if (j.is_string()) {
            v = EnumFromText(j.get<std::string>());
            return;
        }
        U u{};
        Codec<U>::Read(j, u);
        v = static_cast<E>(u);
    }

    // A member's name, or its number for a value without one.
    static E EnumFromText(const std::string& text) {
        if constexpr (NamedEnum<E>) {
            E e{};
            if (EnumTryParse<E>(text, e, true)) return e;
        }
        U u{};
        const auto res = std::from_chars(text.data(), text.data() + text.size(), u);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size())
            throw FormatException("Unknown member \"" + text + "\"");
        return static_cast<E>(u);
    }
};

// ---- records ----

template <SelfWriting T>
struct Codec<T> {
    static Json Write(const T& v) { return v.ToJson(); }
    static void Read(const Json& j, T& v) {
        if (j.is_null()) return;
        if (!j.is_object()) Mismatch("an object", j);
        v.FromJson(j);
    }
};

template <Record T>
    requires(!SelfWriting<T>)
struct Codec<T> {
    static Json Write(const T& v) {
        Json j = Json::object();
        WriteFields(j, v);
        return j;
    }
    static void Read(const Json& j, T& v) {
        if (j.is_null()) {
            v = T();
            return;
        }
        ReadFields(j, v);
    }
};

// ---- nullable ----

template <class T>
struct Codec<std::optional<T>> {
    static Json Write(const std::optional<T>& v) { return v ? Codec<T>::Write(*v) : Json(nullptr); }
    static void Read(const Json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        Codec<T>::Read(j, value);
        v = std::move(value);
    }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
    static Json Write(const std::unique_ptr<T>& v) { return v ? Codec<T>::Write(*v) : Json(nullptr); }
    static void Read(const Json& j, std::unique_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto value = std::make_unique<T>();
        Codec<T>::Read(j, *value);
        v = std::move(value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& v) { return v ? Codec<T>::Write(*v) : Json(nullptr); }
    static void Read(const Json& j, std::shared_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto value = std::make_shared<T>();
        Codec<T>::Read(j, *value);
        v = std::move(value);
    }
};

// ---- collections ----

template <class T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json j = Json::array();
        for (const auto& e : v) j.push_back(Codec<T>::Write(e));
        return j;
    }
    static void Read(const Json& j, std::vector<T>& v) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_array()) Mismatch("an array", j);
        v.reserve(j.size());
        for (const auto& e : j) {
            T value{};
            detail::PathPart part(std::in_place, v.size());
            Codec<T>::Read(e, value);
            v.push_back(std::move(value));
        }
    }
};

// Member names of map keys.
template <class K, class = void>
struct KeyText;

template <>
struct KeyText<std::string> {
    static std::string Write(const std::string& k) { return k; }
    static std::string Read(const std::string& s) { return s; }
};

template <class K>
struct KeyText<K, std::enable_if_t<std::is_integral_v<K> && !std::is_same_v<K, bool>>> {
    static std::string Write(K k) { return std::to_string(k); }
    static K Read(const std::string& s) {
        K k{};
        const auto res = std::from_chars(s.data(), s.data() + s.size(), k);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size())
            throw FormatException("Bad integer key \"" + s + "\"");
        return k;
    }
};

template <class E>
struct KeyText<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Write(E k) { return EnumToString(k); }
    static E Read(const std::string& s) { return Codec<E>::EnumFromText(s); }
};

template <class Map>
struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static Json Write(const Map& m) {
        Json j = Json::object();
        for (const auto& [k, v] : m) j[KeyText<K>::Write(k)] = Codec<V>::Write(v);
        return j;
    }
    static void Read(const Json& j, Map& m) {
        m.clear();
        if (j.is_null()) return;
        if (!j.is_object()) Mismatch("an object", j);
        for (auto it = j.begin(); it != j.end(); ++it) {
            V value{};
            detail::PathPart part(std::in_place, it.key());
            Codec<V>::Read(it.value(), value);
            m[KeyText<K>::Read(it.key())] = std::move(value);
        }
    }
};

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};

template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>> {};

// ---- whole texts ----

template <Record T>
std::string ToText(const T& record) {
    return JsonUtil::Write(Codec<T>::Write(record));
}

// Reads a record over its current values; throws FormatException for text that is not JSON
// or a member of the wrong kind.
template <Record T>
void FromText(std::string_view text, T& record) {
    const Json j = JsonUtil::Parse(text);
    if (j.is_null()) throw FormatException("The record is null");
    Codec<T>::Read(j, record);
}

} // namespace SaveJson
