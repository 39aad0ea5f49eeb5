/*
 * Checks the text names of types and enums, both the ones fixed at compile time and the ones found
 * through typeid. The sample types come first, and each name table is declared in the namespace
 * that holds its type, where the templates under test pick it up. A type without a declared name
 * is named after its C++ scope, with dots in place of "::", and a declared name replaces that
 * whole text. The enum tests then go both ways between values and text, with numbers standing in
 * for values that no member has.
 */
#include "platform/lang/TypeName.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MoneyManager {};

namespace Framework {
struct ProcedureMgr {};
struct Outer {
    struct Inner {};
};
} // namespace Framework

namespace cfg::Homeland {
struct FarmData {};
// Without this declaration the scope rule would give "cfg.Homeland.FarmData"; the tests expect the
// declared text from both the template and the typeid form.
HATCH_TYPE_NAME(FarmData, "Homeland.FarmData")
} // namespace cfg::Homeland

namespace game {
struct StateBase {
    // The virtual destructor makes the type polymorphic. typeid(*state) needs that to report
    // IdleState instead of StateBase, and deleting through the base pointer needs it too.
    virtual ~StateBase() = default;
};
struct IdleState : StateBase {};
HATCH_TYPE_NAME(IdleState, "GameLogic.IdleState")

enum class EnumEggType { None = 0, Chicken = 1, Duck = 2, TestEgg = 10 };
HATCH_ENUM_NAMES(EnumEggType, None, Chicken, Duck, TestEgg)

// Listed out of value order, with a negative member, the way real tables grow.
enum class Feature : int { Zero = 0, Homeland = 9000, Broken = -1, Workbench_0 = 2000 };
HATCH_ENUM_NAMES(Feature, Zero, Homeland, Broken, Workbench_0)

enum Color { Red, Green };
HATCH_ENUM_NAMES(Color, Red, Green)

enum class Small : std::uint8_t { Low = 1, High = 200 };
// The underlying type sets the range a parsed number may have, here 0 to 255 and not the range of
// int.
HATCH_ENUM_NAMES(Small, Low, High)

struct Holder {
    enum class Mode { On, Off };
};
HATCH_ENUM_NAMES(Holder::Mode, On, Off)
} // namespace game

namespace {

using game::EnumEggType;
using game::Feature;

TEST(TypeName, FullAndShortNamesOfTypes) {
    EXPECT_EQ(TypeFullNameOf<MoneyManager>(), "MoneyManager");
    EXPECT_EQ(TypeNameOf<MoneyManager>(), "MoneyManager");
    EXPECT_EQ(TypeFullNameOf<Framework::ProcedureMgr>(), "Framework.ProcedureMgr");
    EXPECT_EQ(TypeNameOf<Framework::ProcedureMgr>(), "ProcedureMgr");
    EXPECT_EQ(TypeFullNameOf<Framework::Outer::Inner>(), "Framework.Outer.Inner");
    EXPECT_EQ(TypeFullNameOf<cfg::Homeland::FarmData>(), "Homeland.FarmData");
    // The short name is the part after the last dot, also when the full name was declared.
    EXPECT_EQ(TypeNameOf<cfg::Homeland::FarmData>(), "FarmData");
}

TEST(TypeName, RunTimeNamesFollowTheDynamicTypeAndDeclaredNames) {
    const std::unique_ptr<game::StateBase> state = std::make_unique<game::IdleState>();
    EXPECT_EQ(TypeFullNameOf(typeid(*state)), "GameLogic.IdleState");
    EXPECT_EQ(TypeNameOf(typeid(*state)), "IdleState");
    EXPECT_EQ(TypeFullNameOf(typeid(cfg::Homeland::FarmData)), "Homeland.FarmData");
    EXPECT_EQ(TypeFullNameOf(typeid(Framework::ProcedureMgr)), "Framework.ProcedureMgr");
    // IdleState's declared name does not carry over to its base, which keeps the name made from
    // its scope.
    EXPECT_EQ(TypeFullNameOf(typeid(game::StateBase)), "game.StateBase");
}

struct LocalType {};

TEST(TypeName, AnonymousNamespacesDoNotShow) {
    EXPECT_EQ(TypeFullNameOf<LocalType>(), "LocalType");
}

TEST(EnumNames, NamesBothWaysAndNumbersForUnnamedValues) {
    // Being a static_assert, this also requires the lookup to work in a constant expression.
    static_assert(EnumName(EnumEggType::Duck) == std::string_view("Duck"));
    EXPECT_EQ(EnumToString(EnumEggType::TestEgg), "TestEgg");
    EXPECT_EQ(EnumToString(EnumEggType::None), "None");
    // 7 falls in the gap between Duck (2) and TestEgg (10), so the number itself is the text.
    EXPECT_EQ(EnumToString(static_cast<EnumEggType>(7)), "7");
    EXPECT_EQ(EnumToString(static_cast<Feature>(-5)), "-5");
    EXPECT_EQ(EnumToString(game::Green), "Green");
    EXPECT_EQ(EnumToString(game::Holder::Mode::Off), "Off");
    EXPECT_EQ(EnumToString(game::Small::High), "High");
    EXPECT_TRUE(EnumIsDefined(Feature::Homeland));
    EXPECT_FALSE(EnumIsDefined(static_cast<Feature>(1)));
}

TEST(EnumNames, ValuesAndNamesAreOrderedByUnsignedValue) {
    // begin() and end() come from two separate calls, so both calls must give views of the same
    // storage.
    const std::vector<Feature> values(EnumValues<Feature>().begin(), EnumValues<Feature>().end());
    // Broken is -1, which is 4294967295 when read as unsigned 32 bits, so it sorts after 0, 2000
    // and 9000 and not before them.
    EXPECT_EQ(values, (std::vector<Feature>{Feature::Zero, Feature::Workbench_0, Feature::Homeland,
                                            Feature::Broken}));
    const std::vector<std::string_view> names(EnumNames<Feature>().begin(), EnumNames<Feature>().end());
    EXPECT_EQ(names, (std::vector<std::string_view>{"Zero", "Workbench_0", "Homeland", "Broken"}));
    EXPECT_EQ(EnumValues<EnumEggType>().size(), 4u);
}

TEST(EnumNames, TryParseReadsNamesAndNumbers) {
    struct Row {
        const char* text;
        bool ignoreCase;
        bool ok;
        EnumEggType value;
    };
    // Outer blanks are dropped, a sign is accepted, and the text must match as a whole: "Du" and
    // "2x" fail. 99999999999 is beyond the int range, and lists such as "Duck,Chicken" are not
    // combined.
    const Row rows[] = {
        {"Duck", false, true, EnumEggType::Duck},
        {"  Duck ", false, true, EnumEggType::Duck},
        {"duck", false, false, {}},
        {"duck", true, true, EnumEggType::Duck},
        {"TESTEGG", true, true, EnumEggType::TestEgg},
        {"2", false, true, EnumEggType::Duck},
        {"+10", false, true, EnumEggType::TestEgg},
        {"7", false, true, static_cast<EnumEggType>(7)}, // a number need not name a member
        {"Du", false, false, {}},
        {"", false, false, {}},
        {"   ", false, false, {}},
        {"2x", false, false, {}},
        {"Duck,Chicken", false, false, {}},
        {"99999999999", false, false, {}},
    };
    for (const Row& r : rows) {
        // The start value differs from the zero value None, so a failing parse that reset its
        // output would be noticed.
        EnumEggType v = EnumEggType::Chicken;
        EXPECT_EQ(EnumTryParse<EnumEggType>(r.text, v, r.ignoreCase), r.ok) << '"' << r.text << '"';
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        } else {
            EXPECT_EQ(v, EnumEggType::Chicken) << "left unchanged: " << r.text;
        }
    }
    Feature f{};
    EXPECT_TRUE(EnumTryParse<Feature>("-1", f));
    EXPECT_EQ(f, Feature::Broken);
    game::Small s{};
    // 256 is one past the largest uint8_t; cutting it down to 0 instead of refusing it would pass
    // unnoticed without this check.
    EXPECT_FALSE(EnumTryParse<game::Small>("256", s));
    EXPECT_FALSE(EnumTryParse<game::Small>("-1", s));
    EXPECT_TRUE(EnumTryParse<game::Small>("High", s));
    EXPECT_EQ(s, game::Small::High);
}

TEST(EnumNames, ParseThrowsForUnknownNames) {
    EXPECT_EQ(EnumParse<EnumEggType>("Chicken"), EnumEggType::Chicken);
    EXPECT_THROW(EnumParse<EnumEggType>("Goose"), ArgumentException);
    // Every name reads back to its value.
    for (const auto v : EnumValues<Feature>())
        EXPECT_EQ(EnumParse<Feature>(EnumToString(v)), v);
}

} // namespace
