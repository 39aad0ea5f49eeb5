#include "platform/lang/Json.h"

#include "platform/lang/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool IsIntegerLexeme(const std::string& s) {
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

Json MakeBig(const std::string& digits) {
    return Json::binary(Json::binary_t::container_type(digits.begin(), digits.end()), JsonUtil::BigIntegerSubtype);
}

// Integers this long overflow a double, which nlohmann's reader refuses ("number overflow"); they
// are taken out of the text before it reads it (see HideLongIntegers).
constexpr std::size_t kLongIntegerDigits = 300;

// The text with every integer of kLongIntegerDigits digits or more replaced by an empty string,
// and the digits of each by the ordinal of that string among all strings of the text (names and
// values alike, as the reader meets them). Empty when the text holds no such integer.
struct HiddenIntegers {
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> digits; // by ordinal, ascending
};

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A JSON integer: an optional minus, then 0 or digits without a leading zero.
bool IsJsonIntegerToken(std::string_view t) {
    const std::size_t start = (!t.empty() && t[0] == '-') ? 1 : 0;
    if (start == t.size()) return false;
    for (std::size_t i = start; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return t[start] != '0' || t.size() == start + 1;
}

std::optional<HiddenIntegers> HideLongIntegers(std::string_view text) {
    std::optional<HiddenIntegers> out;
    std::size_t strings = 0;
    std::size_t copied = 0; // text before this is in out->text already
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            ++strings;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        const std::string_view token = text.substr(i, end - i);
        const std::size_t digits = token.size() - (token[0] == '-' ? 1 : 0);
        if (digits >= kLongIntegerDigits && IsJsonIntegerToken(token)) {
            if (!out) out.emplace();
            out->text.append(text.substr(copied, i - copied));
            out->text += "\"\"";
            out->digits.emplace_back(strings, std::string(token));
            ++strings;
            copied = end;
        }
        i = end;
    }
    if (out) out->text.append(text.substr(copied));
    return out;
}

// Builds the tree like nlohmann's own DOM reader, except that an integer too long for 64 bits
// (which nlohmann hands over as a double, or as a hidden string when it is very long) is kept as
// its exact text, and that nesting deeper than MaxDepth stops the reading.
class ExactSax {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    ExactSax(Json& root, const HiddenIntegers* hidden) : root_(root), hidden_(hidden) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(number_integer_t v) { return Put(v); }
    bool number_unsigned(number_unsigned_t v) { return Put(v); }
    bool number_float(number_float_t v, const string_t& lexeme) {
        if (IsIntegerLexeme(lexeme)) return Put(MakeBig(lexeme));
        return Put(v);
    }
    bool string(string_t& v) {
        if (const std::string* digits = NextString()) return Put(MakeBig(*digits));
        return Put(std::move(v));
    }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& k) {
        if (NextString()) return Fail("a number where a member name should be");
        Json& obj = *stack_.back();
        // A repeated name keeps its first place and takes the later value.
        key_ = &obj[k];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    template <class V>
    bool Put(V&& v) {
        Slot(Json(std::forward<V>(v)));
        return true;
    }

    bool Open(Json&& container) {
        if (stack_.size() >= JsonUtil::MaxDepth)
            return Fail("nested deeper than " + std::to_string(JsonUtil::MaxDepth) + " levels");
        stack_.push_back(Slot(std::move(container)));
        return true;
    }

    bool Fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // The digits hidden in place of the string the reader meets now, if it is one of them.
    const std::string* NextString() {
        const std::size_t ordinal = strings_++;
        if (!hidden_ || nextHidden_ >= hidden_->digits.size() || hidden_->digits[nextHidden_].first != ordinal)
            return nullptr;
        return &hidden_->digits[nextHidden_++].second;
    }

    // Places a value where the reader is (root, array element or the member just named).
    Json* Slot(Json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        *key_ = std::move(v);
        return key_;
    }

    Json& root_;
    const HiddenIntegers* hidden_;
    std::size_t strings_ = 0;
    std::size_t nextHidden_ = 0;
    std::vector<Json*> stack_;
    Json* key_ = nullptr;
    std::string error_;
};

// At most maxLength bytes (cut before a UTF-8 sequence, not inside it), then "..." when cut.
std::string Cut(std::string text, std::size_t maxLength) {
    if (text.size() > maxLength) {
        std::size_t cut = maxLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += "...";
    }
    return text;
}

std::string Bounded(std::string text) { return Cut(std::move(text), JsonUtil::MaxErrorLength); }

template <class T>
std::string ShortestText(T value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, res.ptr);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

void WriteString(std::string& out, const std::string& s) {
    // nlohmann's serialiser escapes as JSON requires and repairs invalid UTF-8.
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes v at the given depth; stops once out is longer than limit (an excerpt's budget).
void WriteValue(std::string& out, const Json& v, std::size_t depth, std::size_t limit) {
    if (out.size() > limit) return;
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: out += "null"; break;
    case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
    case Json::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); break;
    case Json::value_t::number_float: out += ShortestText(v.get<double>()); break;
    case Json::value_t::string: WriteString(out, v.get_ref<const std::string&>()); break;
    case Json::value_t::binary: {
        const auto& bin = v.get_binary();
        if (bin.has_subtype() && bin.subtype() == JsonUtil::BigIntegerSubtype) {
            out.append(bin.begin(), bin.end());
        } else {
            out += v.dump();
        }
        break;
    }
    case Json::value_t::array: {
        if (depth > JsonUtil::MaxDepth && limit == std::string::npos)
            throw FormatException("A value nested deeper than " + std::to_string(JsonUtil::MaxDepth) + " levels");
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            WriteValue(out, e, depth + 1, limit);
        }
        out += ']';
        break;
    }
    case Json::value_t::object: {
        if (depth > JsonUtil::MaxDepth && limit == std::string::npos)
            throw FormatException("A value nested deeper than " + std::to_string(JsonUtil::MaxDepth) + " levels");
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (out.size() > limit) return;
            if (!first) out += ',';
            first = false;
            WriteString(out, it.key());
            out += ':';
            WriteValue(out, it.value(), depth + 1, limit);
        }
        out += '}';
        break;
    }
    }
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string BigText(const Json& v) {
    const auto& bin = v.get_binary();
    return std::string(bin.begin(), bin.end());
}

bool ReadsBackAs(float candidate, double value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, candidate);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    return back == value;
}

} // namespace

namespace JsonUtil {

std::optional<Json> TryParse(std::string_view text, std::string* error) {
    const std::optional<HiddenIntegers> hidden = HideLongIntegers(text);
    if (hidden) text = hidden->text;
    Json root;
    ExactSax sax(root, hidden ? &*hidden : nullptr);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true, false);
    } catch (const std::exception& ex) {
        // The reader's messages quote the bad input: keep them short.
        if (error) *error = Bounded(ex.what());
        return std::nullopt;
    }
    if (!ok) {
        if (error) *error = sax.Error().empty() ? "invalid JSON" : Bounded(sax.Error());
        return std::nullopt;
    }
    return root;
}

Json Parse(std::string_view text) {
    std::string error;
    auto j = TryParse(text, &error);
    if (!j) throw FormatException(error);
    return std::move(*j);
}

std::string Write(const Json& value) {
    std::string out;
    WriteTo(out, value);
    return out;
}

void WriteTo(std::string& out, const Json& value) { WriteValue(out, value, 1, std::string::npos); }

std::string Excerpt(const Json& value, std::size_t maxLength) {
    std::string out;
    WriteValue(out, value, 1, maxLength);
    return Cut(std::move(out), maxLength);
}

std::string FloatText(float value) { return ShortestText(value); }
std::string DoubleText(double value) { return ShortestText(value); }

Json FromBigInteger(const BigInteger& value) {
    if (value.FitsInt64()) return Json(value.ToInt64());
    return MakeBig(value.ToString());
}

bool IsBigInteger(const Json& value) {
    return value.is_binary() && value.get_binary().has_subtype() &&
           value.get_binary().subtype() == BigIntegerSubtype;
}

bool IsInteger(const Json& value) { return value.is_number_integer() || IsBigInteger(value); }

BigInteger ToBigInteger(const Json& value) {
    if (value.is_number_unsigned()) return BigInteger(static_cast<unsigned long long>(value.get<std::uint64_t>()));
    if (value.is_number_integer()) return BigInteger(static_cast<long long>(value.get<std::int64_t>()));
    if (IsBigInteger(value)) return BigInteger::Parse(BigText(value));
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d) return BigInteger::FromDouble(d);
        throw FormatException("Not an integer: " + Excerpt(value));
    }
    throw FormatException("Expected an integer, got " + std::string(value.type_name()));
}

Json FromFloat(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return Json(d);
}

float ToFloat(const Json& value) {
    if (!value.is_number() && !IsBigInteger(value))
        throw FormatException("Expected a number, got " + std::string(value.type_name()));
    const double d = ToDouble(value);
    const float f = static_cast<float>(d);
    if (!std::isfinite(f) || ReadsBackAs(f, d)) return f;
    // Rounding the double again can land on a neighbour of the float that was written.
    for (const float c : {std::nextafter(f, -std::numeric_limits<float>::infinity()),
                          std::nextafter(f, std::numeric_limits<float>::infinity())})
        if (ReadsBackAs(c, d)) return c;
    return f;
}

double ToDouble(const Json& value) {
    if (IsBigInteger(value)) {
        const std::string s = BigText(value);
        return std::strtod(s.c_str(), nullptr);
    }
    if (!value.is_number()) throw FormatException("Expected a number, got " + std::string(value.type_name()));
    return value.get<double>();
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() == name) return &it.value();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), name)) return &it.value();
    return nullptr;
}

} // namespace JsonUtil
