#pragma once
// The JSON the save files and tables are made of, over nlohmann-json, with three rules of ours:
//   - objects keep their members in the order they were written (Json is nlohmann::ordered_json);
//   - integers of any length are exact: text that does not fit 64 bits is kept as a big-integer
//     value (its decimal digits) and written back as bare digits, never quoted, never a double;
//   - floats are written as the shortest text that reads back the same, with at least one
//     fractional digit ("2.0"); a single-precision value goes in through FromFloat;
//   - arrays and objects nest at most MaxDepth deep: deeper text is refused by the reader and
//     a deeper value by the writer, so no hostile file can exhaust the stack.
//
//   Json j = Json::object();
//   j["Money"] = JsonUtil::FromBigInteger(BigInteger::Parse("1234567890123456789012345678901234567890"));
//   j["Speed"] = JsonUtil::FromFloat(2.0f);
//   JsonUtil::Write(j);   // {"Money":1234567890123456789012345678901234567890,"Speed":2.0}
#include "platform/lang/BigInteger.h"
#include "platform/lang/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace JsonUtil {

// The binary subtype that marks a big-integer value (its bytes are the decimal text).
inline constexpr std::uint64_t BigIntegerSubtype = 0x4249'4749'4e54ull; // "BIGINT"

// How deep arrays and objects may nest (the top level is depth 1).
inline constexpr std::size_t MaxDepth = 256;
// The longest error text the reader gives; a longer one is cut with "...".
inline constexpr std::size_t MaxErrorLength = 240;

// Reads one JSON text. Throws FormatException with the reader's message when the text is not JSON.
Json Parse(std::string_view text);
// The same without throwing; error (when given) receives the reader's message.
std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);

// One line, no indentation, UTF-8 (invalid bytes become U+FFFD), members in order,
// big integers as bare digits, floats as above. Non-finite numbers are written as null.
// Throws FormatException for a value nested deeper than MaxDepth.
std::string Write(const Json& value);
void WriteTo(std::string& out, const Json& value);
// The start of Write's text, at most maxLength bytes and then "..." when there is more: for
// quoting a value in a message. Never throws for depth: the budget bounds it.
std::string Excerpt(const Json& value, std::size_t maxLength = 60);

// Shortest round-trip texts with at least one fractional digit: "2.0", "0.1", "1e+20".
std::string FloatText(float value);
std::string DoubleText(double value);

// Integers of any length.
Json FromBigInteger(const BigInteger& value);
bool IsBigInteger(const Json& value);   // only the beyond-64-bit form
bool IsInteger(const Json& value);      // any integer value, of any length
// Integers of any length, and floats with no fraction; throws FormatException otherwise.
BigInteger ToBigInteger(const Json& value);

// A float as the number its shortest text names, so it is written as that text.
Json FromFloat(float value);
// The float whose shortest text reads as this number (exact for text that FromFloat wrote).
// Throws FormatException for a value that is not a number.
float ToFloat(const Json& value);
// Any number as a double (big integers through their digits).
double ToDouble(const Json& value);

// A member by name: exactly, else ignoring ASCII case; none when absent or not an object.
const Json* FindMember(const Json& object, std::string_view name);

} // namespace JsonUtil

namespace JsonUtil {

// Raised by ParseWithinDepth for text nested deeper than MaxDepth: "nested deeper than 256 levels".
class NestedTooDeep : public FormatException {
public:
    NestedTooDeep() : FormatException("nested deeper than " + std::to_string(MaxDepth) + " levels") {}
};

namespace detail {

// nlohmann's own tree builder with the depth counted as it opens arrays and objects: the bound
// costs one compare per container instead of a second pass over the text.
template <class BasicJson> class DepthBoundedSax : public nlohmann::detail::json_sax_dom_parser<BasicJson> {
    using Base = nlohmann::detail::json_sax_dom_parser<BasicJson>;

public:
    explicit DepthBoundedSax(BasicJson& root) : Base(root, true) {}

    bool start_object(std::size_t n) { return Open() && Base::start_object(n); }
    bool end_object() { return --depth_, Base::end_object(); }
    bool start_array(std::size_t n) { return Open() && Base::start_array(n); }
    bool end_array() { return --depth_, Base::end_array(); }

private:
    bool Open() {
        if (++depth_ > MaxDepth) throw NestedTooDeep();
        return true;
    }

    std::size_t depth_ = 0;
};

} // namespace detail

// A plain nlohmann parse of text (comments skipped when asked) that refuses nesting deeper than
// MaxDepth with NestedTooDeep before the tree grows any deeper; a syntax fault raises nlohmann's
// parse_error as its own parse does.
template <class BasicJson> BasicJson ParseWithinDepth(std::string_view text, bool ignoreComments = false) {
    BasicJson root;
    detail::DepthBoundedSax<BasicJson> sax(root);
    BasicJson::sax_parse(text.data(), text.data() + text.size(), &sax, nlohmann::detail::input_format_t::json,
                         true, ignoreComments);
    return root;
}

} // namespace JsonUtil
