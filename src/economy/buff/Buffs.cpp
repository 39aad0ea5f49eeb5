/*
 * Reads and writes the text form of buffs and holds the table of buff kinds. The ReadSaveData
 * overloads share ReadInto, which calls number readers that throw on bad text and turns the
 * exception into a logged false. FindBuffKind leads from a full name to a type and MakeBuff from a
 * type to a new buff, both through kKinds; the buff then gets its id and value separately.
 */
#include "economy/buff/Buffs.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace GameLogic::Buff {

namespace detail {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void BadFormat(std::string_view text) {
    throw FormatException("Input string was not in a correct format: \"" + std::string(text) + "\"");
}

// Drops one leading '+' (from_chars takes none); a second sign after it does not read.
std::string_view DropPlus(std::string_view s, std::string_view text) {
    // "+5" goes on as "5". "+-5" has to be refused here, because from_chars would accept the "-5"
    // that is left.
    if (s.empty() || s.front() != '+') return s;
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) BadFormat(text);
    return s;
}

template <class F>
F ParseFloating(std::string_view text, const char* typeName) {
    const std::string_view s = DropPlus(Trim(text), text);
    F v{};
    // from_chars ignores the locale, so the decimal sign is a dot on every machine; the general
    // format takes both "1.5" and "1e3".
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        throw OverflowException("Value was either too large or too small for a " + std::string(typeName) + ": \"" +
                                std::string(text) + "\"");
    // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which the finite test turns away.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) BadFormat(text);
    return v;
}

const std::string& Part(const std::vector<std::string>& values, std::size_t index) {
    if (index >= values.size())
        throw ArgumentOutOfRangeException("Index was outside the bounds of the array: part " + std::to_string(index) +
                                          " of " + std::to_string(values.size()));
    return values[index];
}

// The kind name in values[0] is not looked at, since the buff already has its kind. V picks the
// ParseValue overload.
template <class V>
bool ReadInto(BuffBase& buff, const std::vector<std::string>& values, V& value) {
    try {
        buff.SetId(ParseId(Part(values, 1)));
        // Parsed into a local first, so a float or double keeps its old value when the text does
        // not read. The id has already been replaced by then.
        V parsed{};
        ParseValue(Part(values, 2), parsed);
        value = std::move(parsed);
        return true;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("SetSaveData error: ") + ex.what());
        // A BigInteger buff does not keep its old state on failure: its id becomes -1 and its
        // value 0, even if the id itself was read.
        if constexpr (std::is_same_v<V, BigInteger>) {
            buff.SetId(-1);
            value = BigInteger(0);
        }
        return false;
    }
}

} // namespace

int ParseId(std::string_view text) {
    const std::string_view s = DropPlus(Trim(text), text);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range)
        throw OverflowException("Value was either too large or too small for an Int32: \"" + std::string(text) + "\"");
    // An empty text fails through ec, and "12.5" fails because reading stops at the dot. Negative
    // ids such as "-1" are accepted.
    if (ec != std::errc() || end != s.data() + s.size()) BadFormat(text);
    return v;
}

void ParseValue(std::string_view text, BigInteger& out) {
    if (!BigInteger::TryParse(text, out)) BadFormat(text);
}

void ParseValue(std::string_view text, double& out) { out = ParseFloating<double>(text, "Double"); }

void ParseValue(std::string_view text, float& out) { out = ParseFloating<float>(text, "Single"); }

std::string SaveString(std::string_view kindName, int id, const BigInteger& value) {
    return Format("{0},{1},{2}", kindName, id, value);
}

std::string SaveString(std::string_view kindName, int id, double value) {
    return Format("{0},{1},{2}", kindName, id, value);
}

std::string SaveString(std::string_view kindName, int id, float value) {
    return Format("{0},{1},{2}", kindName, id, value);
}

bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, BigInteger& value) {
    return ReadInto(buff, values, value);
}

bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, double& value) {
    return ReadInto(buff, values, value);
}

bool ReadSaveData(BuffBase& buff, const std::vector<std::string>& values, float& value) {
    return ReadInto(buff, values, value);
}

} // namespace detail

namespace {

// Pairs a type with the function that makes it, so a buff can be made from a type known only at
// run time.
struct Kind {
    const std::type_info* type;
    std::unique_ptr<BuffBase> (*make)();
};

template <class T>
std::unique_ptr<BuffBase> Make() {
    return std::make_unique<T>();
}

template <class T>
Kind KindOf() {
    // A typeid object lives as long as the program, so keeping its address is fine.
    return {&typeid(T), &Make<T>};
}

// Both lookups below search this table, so a new kind needs an entry here before a design or save
// string can make it. The order does not matter, as each type appears once.
const Kind kKinds[] = {
    KindOf<AddEggPriceBuff>(),       KindOf<MulEggPriceBuff>(),       KindOf<AddSpawnIntervalBuff>(),
    KindOf<MulSpawnIntervalBuff>(),  KindOf<AddEggShopPriceBuff>(),   KindOf<MulEggShopPriceBuff>(),
    KindOf<AddIncubationTimeBuff>(), KindOf<MulIncubationTimeBuff>(),
};

} // namespace

const std::type_info* FindBuffKind(std::string_view fullName) {
    // The match is exact and includes the namespace: "MulEggPriceBuff" alone finds nothing.
    for (const Kind& kind : kKinds)
        if (TypeFullNameOf(*kind.type) == fullName) return kind.type;
    return nullptr;
}

std::unique_ptr<BuffBase> MakeBuff(const std::type_info& type) {
    // Compares the type_info objects and not their addresses, because the language does not
    // promise a single address per type.
    for (const Kind& kind : kKinds)
        if (*kind.type == type) return kind.make();
    return nullptr;
}

} // namespace GameLogic::Buff
