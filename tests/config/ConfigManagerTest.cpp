/*
 * Checks how ConfigManager::inst() gets its tables, by feeding it texts from memory or from a
 * temporary folder and looking at what it read, returned or threw. The source has to be set before
 * the first inst() call, because that call loads everything and its result, good or bad, stays for
 * the process. Tests that make a load fail therefore run through InFreshProcess. The nesting test
 * calls ConfigManager::Loader directly and builds no tables.
 */
#include "ConfigFixtures.h"

#include "config/ConfigManager.h"
#include "config/ConfigSerializationError.h"
#include "platform/engine/Application.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"
#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using cfg::ConfigManager;

namespace {

// Serves texts from memory and records which files were asked for.
struct MemoryTexts {
    cfgtest::Texts texts = cfgtest::ValidTexts();
    std::vector<std::string> asked;

    // The installed loader captures this, so the object must stay alive and in place for as long
    // as a load can still call it.
    void Install() {
        ConfigManager::SetTextLoader([this](const std::string& name) -> std::optional<std::string> {
            // Recorded before the lookup, so a name with no text counts as asked for too.
            asked.push_back(name);
            const auto it = texts.find(name);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        });
    }
};

// Returns an empty string when f throws nothing. Only exceptions derived from std::exception are
// caught.
std::string ErrorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(ConfigManager, LoadsAllTablesOnceInRegistryOrder) {
    MemoryTexts source;
    source.Install();
    // Holds only if nothing earlier in the process has loaded the tables.
    EXPECT_FALSE(ConfigManager::HasInstance());
    const auto& tables = ConfigManager::inst().Tables();
    EXPECT_EQ(source.asked, cfgtest::FileNames());
    EXPECT_EQ(tables.TbVehicle().Get("Walk").MoveSpeed, 5.0f);
    EXPECT_EQ(&ConfigManager::inst().Tables(), &tables);
    // The count is still 16 after further inst() calls, so they read nothing again.
    EXPECT_EQ(source.asked.size(), 16u);
}

// A failed load stays for the life of the process: the tests that make one run in a process of
// their own.
TEST(ConfigManager, FailedLoadIsKeptAndNeverRetried) {
    testsupport::InFreshProcess([] {
        MemoryTexts source;
        // The row has a type but no addition, so the error path names row 0 and that field.
        source.texts["tbegg"] = R"([{"type": 2}])";
        source.Install();
        std::string first;
        try {
            ConfigManager::inst();
            FAIL();
        } catch (const cfg::ConfigSerializationError& e) {
            first = e.what();
            EXPECT_EQ(e.File(), "tbegg");
            EXPECT_EQ(e.Path(), "[0].addition");
        }
        // Loading stops at the table that fails: tbegg is second in the order, and nothing after
        // it is asked for.
        EXPECT_EQ(source.asked, (std::vector<std::string>{"tbinsertadturntable", "tbegg"}));

        // Mending the data does not help: the first failure stands and nothing is read again.
        source.texts = cfgtest::ValidTexts();
        EXPECT_THROW(ConfigManager::inst(), cfg::ConfigSerializationError);
        EXPECT_EQ(ErrorText([] { ConfigManager::inst(); }), first);
        EXPECT_EQ(source.asked.size(), 2u);
        EXPECT_FALSE(ConfigManager::HasInstance());
    });
}

TEST(ConfigManager, MissingFileIsNamed) {
    testsupport::InFreshProcess([] {
        MemoryTexts source;
        source.texts.erase("tbstage");
        source.Install();
        try {
            ConfigManager::inst();
            FAIL();
        } catch (const IOException& e) {
            // The loader is asked for the bare name "tbstage"; the message adds the Configs/
            // prefix.
            EXPECT_STREQ(e.what(), "Config table not found: Configs/tbstage");
        }
    });
}

TEST(ConfigManager, TextThatIsNotJsonIsNamed) {
    testsupport::InFreshProcess([] {
        MemoryTexts source;
        source.texts["tbvehicle"] = R"([{"id": "Walk",])";
        source.Install();
        const std::string text = ErrorText([] { ConfigManager::inst(); });
        // rfind with position 0 can match only at the start, so this is a prefix test. The rest of
        // the message is left open.
        EXPECT_EQ(text.rfind("Config table Configs/tbvehicle is not valid JSON: ", 0), 0u) << text;
        EXPECT_THROW(ConfigManager::inst(), FormatException);
    });
}

// The tables are assets like any other: a moved install (--assets) carries them with it.
TEST(ConfigManager, TablesComeFromTheAssetsFolderTheGameIsGiven) {
    const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets_moved";
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Configs");
    cfgtest::Texts texts = cfgtest::ValidTexts();
    // The fixture's own stage row has 5 diamonds, so reading 4321 below proves that the values
    // came from this folder.
    texts["tbstage"] = R"([{"init_money": {"value": "100"}, "init_diamond": 4321,
        "lst_money_per_model": [{"value": "1"}], "lst_egg_count_per_model": [1]}])";
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the load.
    for (const auto& [name, text] : texts)
        std::ofstream(root / "Configs" / (name + ".json")) << text;
    Application::SetDataPath(root.string());
    EXPECT_EQ(ConfigManager::inst().GetStageData().InitDiamond, 4321);
    EXPECT_EQ(ConfigManager::inst().Tables().TbTask().DataList().size(), 15u);
    Application::SetDataPath(""); // back to the build's assets
    std::filesystem::remove_all(root);
}

TEST(ConfigManager, MissingFileInTheAssetsFolderIsNamed) {
    testsupport::InFreshProcess([] {
        const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets_missing_file";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Configs");
        // With only the first table present, the load gets past it and stops at the second, tbegg.
        std::ofstream(root / "Configs" / "tbinsertadturntable.json")
            << cfgtest::ValidTexts().at("tbinsertadturntable");
        Application::SetDataPath(root.string());
        EXPECT_EQ(ErrorText([] { ConfigManager::inst(); }), "Config table not found: Configs/tbegg");
        Application::SetDataPath(""); // back to the build's assets
        std::filesystem::remove_all(root);
    });
}

// The nesting guard counts brackets, never those inside a text, whatever its escapes.
TEST(ConfigManager, NestingIsJudgedByTheBracketsOutsideTexts) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 600 openings that are never closed: counting even part of them as nesting would go over the
    // limit.
    const std::string deepText = std::string(300, '[') + std::string(300, '{');
    struct Case {
        const char* name;
        std::string text;
        bool loads;
    };
    // After an escaped quote the text goes on, so the brackets stay inside it. After an escaped
    // backslash the next quote ends the text, and the outer bracket plus MaxDepth inner ones is
    // one level too many. The side-by-side case opens over 600 brackets but never goes deeper than
    // 3.
    const Case cases[] = {
        {"at the limit", nested(JsonUtil::MaxDepth), true},
        {"one level too deep", nested(JsonUtil::MaxDepth + 1), false},
        {"brackets inside a text", "[\"" + deepText + "\"]", true},
        {"after an escaped quote", "[\"a\\\"" + deepText + "\"]", true},
        {"after an escaped backslash", "[\"a\\\\\", " + nested(JsonUtil::MaxDepth) + "]", false},
        {"many side by side", "[" + [] { std::string s; for (int i = 0; i < 300; ++i) s += "[[]],"; return s; }() + "[]]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::SetTextLoader([&c](const std::string&) -> std::optional<std::string> { return c.text; });
        // Loader is called without inst(), so a case that fails does not affect the cases after
        // it.
        const std::string error = ErrorText([] { ConfigManager::Loader("tbdeep"); });
        if (c.loads) EXPECT_EQ(error, "");
        else EXPECT_NE(error.find("Configs/tbdeep is nested deeper than 256 levels"), std::string::npos) << error;
    }
    // The last loader refers to a loop variable that is gone by now, so it must not stay
    // installed.
    ConfigManager::SetTextLoader({});
}
