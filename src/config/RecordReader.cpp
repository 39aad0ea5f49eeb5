/*
 * Holds the reading rule and the text form of each basic field type. A reader checks the JSON kind
 * first and throws a ConfigSerializationError that carries only the reason; the templates that
 * call it add the field name or index as the error passes up. Number texts that cannot be parsed
 * are not failures: they log a line, which a ReadLogHold on the same thread can keep back until
 * the file is known to be JSON.
 */
#include "config/RecordReader.h"

#include "config/BigInteger.h"
#include "config/ExternalTypeUtil.h"
#include "config/ResourceData.h"
#include "config/TaskConditionData.h"
#include "economy/wallet/ResourceData.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace cfg::detail {
namespace {

[[noreturn]] void Fail(std::string reason) {
    throw ConfigSerializationError::Because(std::move(reason));
}

const char* KindName(const Json& value) {
    return value.is_null() ? "null" : value.type_name();
}

[[noreturn]] void FailType(const char* expected, const Json& value) {
    Fail(std::string("expected ") + expected + ", found " + KindName(value));
}

// An integer field from any JSON number: fractions drop toward zero, and a value the field cannot
// hold fails rather than wrapping.
template <class I> I ReadInteger(const Json& value) {
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    // Must come before the signed test: is_number_integer is also true for unsigned values, and
    // reading one above the signed 64-bit maximum as int64 would turn it negative.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) Fail("number " + std::to_string(u) + " out of range");
        return static_cast<I>(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < lo || i > hi) Fail("number " + std::to_string(i) + " out of range");
        return static_cast<I>(i);
    }
    if (value.is_number_float()) {
        const double t = std::trunc(value.get<double>());
        // -2^63 and 2^63 are exact doubles; hi itself may not be, so compare against the bound above it.
        const double above = std::ldexp(1.0, std::numeric_limits<I>::digits);
        // For a 32-bit field the bound above is 2147483648, so 2147483647.9 truncates to
        // 2147483647 and passes, while 2147483648.0 fails. The negated form also refuses NaN, for
        // which both comparisons are false.
        if (!(t >= static_cast<double>(lo) && t < above)) Fail("number " + value.dump() + " out of range");
        return static_cast<I>(t);
    }
    FailType("a number", value);
}

// The innermost live hold of this thread, or null when lines go straight to the log. Holds chain
// through outer_, so they must end in the reverse order of their creation.
thread_local ReadLogHold* t_hold = nullptr;

} // namespace

void LogReadError(std::string message) {
    if (t_hold != nullptr) t_hold->lines_.push_back(std::move(message));
    else Debug::LogError(message);
}

ReadLogHold::ReadLogHold() : outer_(t_hold) {
    t_hold = this;
}

// Lines not released by now are dropped with the hold.
ReadLogHold::~ReadLogHold() {
    t_hold = outer_;
}

void ReadLogHold::Release() {
    // Unhooks this hold before replaying: otherwise LogReadError would append to lines_ while the
    // loop walks it. With an outer hold alive, the lines move there and wait for its release.
    t_hold = outer_;
    for (std::string& line : lines_)
        LogReadError(std::move(line));
    lines_.clear();
}

const std::string& ReadTypeName(const Json& node) {
    const auto type = node.find("$type");
    // find gives end() on anything that is not an object, so such a node fails here too. The
    // returned reference points into node and lives only as long as it does.
    if (type == node.end() || !type->is_string()) {
        auto e = ConfigSerializationError::Because("expected a string");
        e.AddField("$type");
        throw e;
    }
    return type->get_ref<const std::string&>();
}

void FailUnknownType(const std::string& family, const std::string& name) {
    auto e = ConfigSerializationError::Because("no " + family + " named \"" + name + "\"");
    e.AddField("$type");
    throw e;
}

void RequireObject(const Json& value) {
    if (!value.is_object()) FailType("an object", value);
}

int ReadInt32(const Json& value) {
    return ReadInteger<int>(value);
}

std::int64_t ReadInt64(const Json& value) {
    return ReadInteger<std::int64_t>(value);
}

float ReadFloat(const Json& value) {
    if (!value.is_number()) FailType("a number", value);
    const double d = value.get<double>();
    // Compared as doubles before narrowing, because converting a double beyond the float range is
    // undefined.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("number " + value.dump() + " out of range");
    return static_cast<float>(d);
}

bool ReadBool(const Json& value) {
    if (!value.is_boolean()) FailType("true or false", value);
    return value.get<bool>();
}

std::string ReadString(const Json& value) {
    if (!value.is_string()) FailType("a string", value);
    return value.get<std::string>();
}

::BigInteger ReadBigInteger(const Json& value) {
    if (!value.is_object()) FailType("an object holding a string \"value\"", value);
    // Nearly every table number fits 64 bits: plain digits skip the big-number parse.
    const auto& members = value.get_ref<const Json::object_t&>();
    if (const auto it = members.find(std::string_view("value")); it != members.end() && it->second.is_string()) {
        const std::string& text = it->second.get_ref<const std::string&>();
        const bool negative = !text.empty() && text.front() == '-';
        const std::size_t digits = text.size() - negative;
        // A lone "-" or an empty text has no digits and takes the slow path, as does any text with
        // another character: "15e2" stops the loop at i = 2 of 4, and the full parser then gives
        // 1500.
        if (digits > 0 && digits <= 18) { // 18 digits always fit a 64-bit long
            long n = 0;
            std::size_t i = negative;
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
                n = n * 10 + (text[i] - '0');
            if (i == text.size()) return ::BigInteger(negative ? -n : n);
        }
    }
    return ExternalTypeUtil::NewBigInteger(cfg::BigInteger::DeserializeBigInteger(value));
}

ResourcePtr ReadResource(const Json& value) {
    RequireObject(value);
    // The table's form lives only until this returns; the game's amount is a separate object. An
    // unknown "$type" throws here, before any conversion.
    const auto resource = cfg::ResourceData::DeserializeResourceData(value);
    return ExternalTypeUtil::NewResourceData(resource.get());
}

ConditionPtr ReadCondition(const Json& value) {
    RequireObject(value);
    return TaskConditionData::DeserializeTaskConditionData(value);
}

void AppendValue(std::string& out, int value) {
    out += std::to_string(value);
}
void AppendValue(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void AppendValue(std::string& out, float value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // so 0.1f gives "0.1"; fixed keeps exponents out. The longest such text fits the 64
    // characters, so the result's error code is not needed.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

void AppendValue(std::string& out, bool value) {
    out += value ? "True" : "False";
}
void AppendValue(std::string& out, const std::string& value) {
    out += value;
}
void AppendValue(std::string& out, const ::BigInteger& value) {
    out += value.ToString();
}

// The game's amounts have no text of their own; they print as their class, like any plain object.
void AppendValue(std::string& out, const ResourcePtr& value) {
    // typeid of the pointed-to object gives its runtime class; a null pointer adds nothing.
    if (value) out += TypeFullNameOf(typeid(*value));
}

void AppendValue(std::string& out, const ConditionPtr& value) {
    if (value) out += value->ToString();
}

void ResolveCondition(const ConditionPtr& condition, const Tables& tables) {
    if (condition) condition->ResolveRef(tables);
}

} // namespace cfg::detail
