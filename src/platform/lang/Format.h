#pragma once
// Text formatting with positional placeholders, as the game writes its texts:
//     Format("{0:F0}%", progress)   Format("{0:D2}:{1:D2}", m, s)   Format("{0} has {1:N0}", name, money)
// A placeholder is "{index[,alignment][:format]}"; "{{" and "}}" are literal braces. Numbers are
// invariant whatever the locale: "." decimal point, "," group separator, halves rounded away from
// zero. Supported formats: none/"G"/"R" (shortest text that reads back: 2.5f -> "2.5", 2.0f -> "2"),
// "D<n>" (integers, at least n digits), "F<n>" (n decimals), "N<n>" (n decimals and group separators),
// "X<n>"/"x<n>" (integers, hexadecimal), and custom patterns of '0', '#', '.', ',' and literal text
// ("#.##", "0.00", "#,##0"). Bools print "True"/"False", enumerations with declared names print the
// name, types with a ToString() (or ToString(format)) print that. Text passes through byte for byte.
// A malformed format, an index without an argument or a format the value does not take throws
// FormatException.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lang/TypeName.h"

class BigInteger;

namespace hatch::fmt_detail {

using AppendFn = void (*)(std::string& out, const void* value, std::string_view fmtSpec);

struct FormatArg {
    const void* value;
    AppendFn append;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

void AppendSigned(std::string& out, long long value, int bits, std::string_view fmtSpec);
void AppendUnsigned(std::string& out, unsigned long long value, int bits, std::string_view fmtSpec);
void AppendDouble(std::string& out, double value, std::string_view fmtSpec);
void AppendFloat(std::string& out, float value, std::string_view fmtSpec);
void AppendBool(std::string& out, bool value, std::string_view fmtSpec);
void AppendText(std::string& out, std::string_view value, std::string_view fmtSpec);
void AppendBigInteger(std::string& out, const BigInteger& value, std::string_view fmtSpec);

template <class T>
concept HasFormattedToString = requires(const T& v, std::string_view fmtSpec) {
    { v.ToString(fmtSpec) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T> void AppendValue(std::string& out, const T& v, std::string_view fmtSpec) {
    using D = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        AppendBool(out, v, fmtSpec);
    } else if constexpr (std::is_same_v<D, char>) {
        AppendText(out, std::string_view(&v, 1), fmtSpec);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        AppendSigned(out, static_cast<long long>(v), static_cast<int>(sizeof(D) * 8), fmtSpec);
    } else if constexpr (std::is_integral_v<D>) {
        AppendUnsigned(out, static_cast<unsigned long long>(v), static_cast<int>(sizeof(D) * 8), fmtSpec);
    } else if constexpr (std::is_same_v<D, float>) {
        AppendFloat(out, v, fmtSpec);
    } else if constexpr (std::is_floating_point_v<D>) {
        AppendDouble(out, static_cast<double>(v), fmtSpec);
    } else if constexpr (std::is_enum_v<D>) {
        // Names for the general form, the number for numeric forms ("D", "X").
        if (fmtSpec.empty() || fmtSpec == "G" || fmtSpec == "g" || fmtSpec == "F" || fmtSpec == "f") {
            out += EnumToString(v);
        } else {
            AppendValue(out, static_cast<std::underlying_type_t<D>>(v), fmtSpec);
        }
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        if (v != nullptr) AppendText(out, std::string_view(v), fmtSpec);
    } else if constexpr (std::is_same_v<D, BigInteger>) {
        AppendBigInteger(out, v, fmtSpec);
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        AppendText(out, std::string_view(v), fmtSpec);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        // A missing value prints as nothing.
    } else if constexpr (HasFormattedToString<D>) {
        out += v.ToString(fmtSpec);
    } else if constexpr (HasToString<D>) {
        out += v.ToString();
    } else {
        static_assert(sizeof(D) == 0, "Format: this type has no text form");
    }
}

template <class T> void AppendErased(std::string& out, const void* value, std::string_view fmtSpec) {
    AppendValue(out, *static_cast<const T*>(value), fmtSpec);
}

template <class T> FormatArg MakeArg(const T& v) {
    if constexpr (std::is_array_v<T>) {
        // String literals and char arrays: pass the decayed pointer's target.
        return FormatArg{static_cast<const void*>(&v),
                         [](std::string& out, const void* p, std::string_view fmtSpec) {
                             const auto* text = static_cast<const std::remove_extent_t<T>*>(p);
                             AppendText(out, std::string_view(text), fmtSpec);
                         }};
    } else {
        return FormatArg{static_cast<const void*>(&v), &AppendErased<T>};
    }
}

} // namespace hatch::fmt_detail

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return hatch::fmt_detail::FormatArgs(format, {});
    } else {
        const hatch::fmt_detail::FormatArg list[] = {hatch::fmt_detail::MakeArg(args)...};
        return hatch::fmt_detail::FormatArgs(format, list);
    }
}

// One value with one format, as a value's ToString(format) gives it: FormatValue(1.5f, "F2") is "1.50".
template <class T> std::string FormatValue(const T& value, std::string_view fmtSpec = {}) {
    std::string out;
    if constexpr (std::is_array_v<T>) {
        hatch::fmt_detail::AppendText(out, std::string_view(value), fmtSpec);
    } else {
        hatch::fmt_detail::AppendValue(out, value, fmtSpec);
    }
    return out;
}
