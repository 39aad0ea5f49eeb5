#pragma once
// One declaration per record field drives its reading, its text form and its lookup by name.
// A record lists its fields once, in declared order:
//
//   static constexpr auto Fields() {
//       return std::tuple{cfg::Field("SellPrice", &EggData::SellPrice), ...};
//   }
//
// From the field's name the JSON key ("sell_price", lower snake case) and the text-form label
// ("sellPrice", lower camel case) are made at compile time.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cfg {

class FieldName {
public:
    consteval explicit FieldName(const char* name) {
        std::size_t n = 0, k = 0;
        for (; name[n] != '\0'; ++n) {
            if (n + 1 >= kCapacity) throw "field name too long";
            const char c = name[n];
            const bool upper = c >= 'A' && c <= 'Z';
            const char lower = upper ? static_cast<char>(c - 'A' + 'a') : c;
            name_[n] = c;
            camel_[n] = n == 0 ? lower : c;
            if (upper && n > 0) Put(key_, k, '_');
            Put(key_, k, lower);
        }
        nameLength_ = n;
        keyLength_ = k;
    }

    // As declared: "SellPrice".
    constexpr std::string_view Name() const { return {name_, nameLength_}; }
    // The JSON key: "sell_price".
    constexpr std::string_view Key() const { return {key_, keyLength_}; }
    // The label in the text form: "sellPrice".
    constexpr std::string_view Label() const { return {camel_, nameLength_}; }

private:
    static constexpr std::size_t kCapacity = 48;

    static consteval void Put(char (&buffer)[kCapacity], std::size_t& at, char c) {
        if (at + 1 >= kCapacity) throw "field name too long";
        buffer[at++] = c;
    }

    char name_[kCapacity]{};
    char key_[kCapacity]{};
    char camel_[kCapacity]{};
    std::size_t nameLength_ = 0;
    std::size_t keyLength_ = 0;
};

template <class R, class M> struct FieldDesc {
    using Record = R;
    using Type = M;
    FieldName name;
    M R::*member;
};

template <class R, class M> consteval FieldDesc<R, M> Field(const char* name, M R::*member) {
    return {FieldName(name), member};
}

// The fixed type id of a record class: the 31-multiplier hash of its name within the
// configuration ("EggData", "Homeland.FarmData"), wrapping at 32 bits, read as signed.
constexpr int TypeIdOf(std::string_view name) {
    std::uint32_t hash = 0;
    for (const char c : name)
        hash = 31u * hash + static_cast<unsigned char>(c);
    return static_cast<int>(hash);
}

static_assert(TypeIdOf("EggData") == -140707537);
static_assert(TypeIdOf("Homeland.FarmData") == -1388225756);
static_assert(FieldName("LstEggCountPerModel").Key() == "lst_egg_count_per_model");
static_assert(FieldName("DescriptionT").Key() == "description_t");
static_assert(FieldName("TargetLevel").Label() == "targetLevel");

} // namespace cfg
