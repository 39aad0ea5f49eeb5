// Choosing the language, loading its text files and looking texts up.
#include "MediaTestSupport.h"

#include "config/ConfigManager.h"
#include "core/text/CustomFontConfig.h"
#include "core/util/ExtendFunction.h"
#include "core/text/GameText.h"
#include "core/text/LangueCode.h"
#include "core/text/LangueDef.h"
#include "core/text/LangueModel.h"
#include "core/text/LangueTool.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Format.h"
#include "platform/ui/TranslationHelper.h"
#include "platform/ui/UIConfig.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <regex>
#include <set>

namespace {

// Every key of the text table, with its English source text.
std::vector<std::pair<const char*, std::function<std::string()>>> GameTextKeys() {
    // Each text is held as a function, so the lookup happens when it is called: the same list
    // gives Portuguese after one Init and English after the next. The first half of a pair is
    // compared with that text and also used as a key into the shipped files, so it must match the
    // source text letter for letter.
    return {
        {"Bag is Full", GameText::TIPS_BAG_IS_FULL},
        {"Not Enough Money", GameText::TIPS_NOT_ENOUGH_MONEY},
        {"Improve Luck", GameText::TIPS_INCREASE_LUCK},
        {"You will sell a egg. Are you sure?", GameText::TIPS_SELL_EGG},
        {"You will sell a skrondle. Are you sure?", GameText::TIPS_SELL_SKRONDLE},
        {"Max Level", GameText::TIPS_MAX_LEVEL},
        {"MAX", GameText::TIPS_MAX},
        {"Upgrading", GameText::TIPS_UPGRADING},
        {"LEVEL", GameText::TIP_LEVEL},
        {"Current Lv:", GameText::TIP_CUR_LEVEL},
        {"Next Lv:", GameText::TIP_NEXT_LEVEL},
        {"Free", GameText::TIP_AD_FREE},
        {"Skip Wait", GameText::TIP_AD_SKIP_WAIT},
        {"Move Faster!", GameText::TIP_VEHICLE_AD},
        {"Skrondle Count", GameText::UI_HOMELAND_SKRONDLE_COUNT},
        {"Income", GameText::UI_HOMELAND_INCOME_LEVEL},
        {"Farmers", GameText::UI_HOMELAND_FARMERS},
        {"Farmers can help you collect eggs.", GameText::UI_HOMELAND_FARMERS_DESC},
        {"Speed", GameText::UI_HOMELAND_FARMERS_SPEED},
        {"Upgrade", GameText::UI_UPGRADE},
        {"Unlock", GameText::UI_UNLOCK},
    };
}

// The entries of a shipped code-text file: source text to translation.
std::map<std::string, std::string> ShippedCodeTexts(const char* file) {
    // Parses the file on its own, without LangueModel, so that what the model loaded can be
    // checked against it. A file that does not load is recorded as a failure and the function
    // still returns, since a fatal assertion cannot be used in a function that returns a value.
    std::map<std::string, std::string> texts;
    pugi::xml_document doc;
    const std::string path = std::string(HATCH_ASSETS_DIR) + "/Langue/" + file;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    // The root is taken as the document's last child, whatever its tag is called. A key that
    // appears twice takes one place in the map, so the size counts distinct keys.
    for (const pugi::xml_node entry : doc.last_child().children())
        texts[entry.attribute("original").value()] = entry.first_child().value();
    return texts;
}

class LangueTest : public MediaTest {
protected:
    LangueModel& model() { return LangueModel::inst(); }

    static std::vector<std::pair<const char*, std::function<std::string()>>> Keys() { return GameTextKeys(); }

    // Puts an empty but well-formed ui file beside the code text, so that a test which expects an
    // empty log sees only what the code text causes. Both files are named for en_US, so the device
    // language has to be English before Init for them to be read.
    void WriteCodeText(const std::string& xml) {
        WriteAsset("Langue/en_US_code.xml", xml);
        WriteAsset("Langue/en_US_ui.xml", "<resources/>");
    }
};

// Two steps are checked apart: LangueTool turns language and country into a device code, then the
// model narrows that code to one the game has. In these rows "pt" passes through and every other
// code ends as en_US. English in Malaysia, for example, gives "ms" from the tool and en_US from
// the model.
TEST_F(LangueTest, TheDeviceLanguageChoosesEnglishOrPortuguese) {
    struct Row {
        SystemLanguage language;
        const char* country; // nullptr: the locale helper fails
        const char* deviceCode;
        const char* chosen;
        const char* iso;
    };
    // Portuguese stays "pt" whether the country is US or the helper fails. For English the country
    // matters: MY turns it into "ms", while US or a failing helper leaves en_US. An unknown
    // language in MY gives "ms" as well.
    const Row rows[] = {
        {SystemLanguage::Portuguese, "US", "pt", "pt", "pt_BR"},
        {SystemLanguage::Portuguese, nullptr, "pt", "pt", "pt_BR"},
        {SystemLanguage::English, "US", "en_US", "en_US", "en_US"},
        {SystemLanguage::English, "MY", "ms", "en_US", "en_US"},
        {SystemLanguage::English, nullptr, "en_US", "en_US", "en_US"},
        {SystemLanguage::Unknown, "MY", "ms", "en_US", "en_US"},
        {SystemLanguage::Spanish, "ES", "es", "en_US", "en_US"},
        {SystemLanguage::Chinese, "CN", "zh_TW", "en_US", "en_US"},
        {SystemLanguage::ChineseSimplified, "CN", "zh_CN", "en_US", "en_US"},
        {SystemLanguage::ChineseTraditional, "TW", "zh_TW", "en_US", "en_US"},
        {SystemLanguage::Thai, "TH", "th", "en_US", "en_US"},
        {SystemLanguage::Vietnamese, "VN", "vi", "en_US", "en_US"},
    };
    // A choice stored earlier is not what start-up goes by.
    PlayerPrefs::SetString(LangueModel::PREFS_KEY_LANGUE, "pt");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << EnumToString(row.language) << " / " << (row.country ? row.country : "(fails)"));
        DeviceInfo::SetSystemLanguage(row.language);
        // The helper's answer outlasts a row, so each row has to set either an answer or a
        // failure; otherwise it would run with the country of the row before.
        if (row.country != nullptr) NativeBridge::SetAnswer("LocaleHelper", "countryCode", std::string(row.country));
        else NativeBridge::SetFailure("LocaleHelper", "countryCode");
        EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), row.deviceCode);
        model().Init();
        EXPECT_EQ(model().langueCode(), row.chosen);
        EXPECT_EQ(model().isoCode(), row.iso);
        // The font follows the chosen code and not the device language: the Thai row expects
        // "impact" too, because its chosen code is en_US.
        EXPECT_EQ(UIKit::UIConfig::defaultFont, "impact");
    }
    // Init neither reads nor rewrites the stored code: the last row chose en_US, and "pt" is still
    // there.
    EXPECT_EQ(PlayerPrefs::GetString(LangueModel::PREFS_KEY_LANGUE), "pt");
}

TEST_F(LangueTest, TheLinuxLocaleReachesTheChoiceThroughTheCountryHelper) {
    // English in Malaysia, as the machine's locale gives it.
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    // This test sets no NativeBridge answer, so the country comes from DeviceInfo. An empty
    // country code then ends at en_US, the same as a failing helper in the table above.
    DeviceInfo::SetCountryCode("MY");
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "ms");
    DeviceInfo::SetCountryCode("");
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "en_US");
}

// Init must not be called here, as the starting state is the subject. The model starts with zh_CN
// for both codes, and a text looked up in it comes back as its own key, which is why the game is
// readable before any file is loaded.
TEST_F(LangueTest, BeforeInitEveryTextIsItsSource) {
    EXPECT_EQ(model().langueCode(), "zh_CN");
    EXPECT_EQ(model().isoCode(), "zh_CN");
    EXPECT_EQ(GameText::TIPS_MAX(), "MAX");
    EXPECT_EQ(GameText::TT("anything"), "anything");
}

// Portuguese goes first so that the English half also proves that a second Init replaces the
// table: any Portuguese text left over would differ from its source and fail.
TEST_F(LangueTest, ShippedFilesTranslateEveryKey) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::Portuguese);
    model().Init();
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(GameText::TIPS_BAG_IS_FULL(), "Mochila cheia");
    EXPECT_EQ(GameText::TIPS_MAX(), "MÁX");
    // A key the table does not hold comes back unchanged, so a missing translation shows the
    // source text instead of nothing.
    EXPECT_EQ(GameText::_("Not a text of the game"), "Not a text of the game");
    EXPECT_EQ(GameText::COMMON_15(), "");
    EXPECT_NE(UiToolkitBridge::stringsSource.find("Configurações"), std::string::npos);
    for (const auto& [source, key] : Keys()) {
        SCOPED_TRACE(source);
        // A translation spelled like its source counts as missing, so even "MAX" needs its own
        // form, "MÁX". A new key in GameTextKeys whose Portuguese is the same word would fail
        // here.
        EXPECT_NE(key(), source) << "Portuguese has its own text";
        EXPECT_FALSE(key().empty());
    }
    EXPECT_EQ(GameText::_("Buy {Count} eggs"), "Compre {Count} ovos") << "the tables' texts are there too";
    // The expected count comes from a separate parse of the same file, so adding entries to the
    // file needs no change here.
    EXPECT_EQ(model().codeTextCount(), ShippedCodeTexts("pt_code.xml").size()) << "every entry is read";

    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    model().Init();
    EXPECT_TRUE(logged.empty());
    for (const auto& [source, key] : Keys()) EXPECT_EQ(key(), source);
    EXPECT_EQ(model().codeTextCount(), ShippedCodeTexts("en_US_code.xml").size()) << "every entry is read";
    EXPECT_NE(UiToolkitBridge::stringsSource.find("Settings"), std::string::npos);
}

TEST_F(LangueTest, MissingFilesAreLoggedAndTheTextsKeptAsTheyWere) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::Portuguese);
    model().Init();
    // The rest of the test is about keeping a loaded table, so it stops here if none was loaded.
    ASSERT_EQ(GameText::TIPS_MAX(), "MÁX");

    // The asset root changes first, then the loaded assets are dropped. If a cached copy of the
    // Portuguese files were still served, LoadLangue would not notice that they are gone.
    UseScratchAssets();
    Resources::UnloadUnusedAssets();
    model().LoadLangue();
    // Each missing file gives two warnings, one with its resource path and one with the language
    // code. The ui file is still tried after the code text was not found.
    EXPECT_EQ(Count(LogLevel::Warning, "Failed to load resource   Langue/pt_code"), 1);
    EXPECT_EQ(Count(LogLevel::Warning, "un find langue code text @pt"), 1);
    EXPECT_EQ(Count(LogLevel::Warning, "Failed to load resource   Langue/pt_ui"), 1);
    EXPECT_EQ(Count(LogLevel::Warning, "un find langue ui text @pt"), 1);
    EXPECT_EQ(GameText::TIPS_MAX(), "MÁX") << "the table keeps what it held";
}

// Nothing has been loaded in this test, so there is no earlier table to keep. The lookup falls
// back to the key, and the keys are the English texts.
TEST_F(LangueTest, WithNoFilesAtAllTheGameShowsEnglish) {
    UseScratchAssets();
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    model().Init();
    EXPECT_EQ(Count(LogLevel::Warning, "un find langue code text @en_US"), 1);
    EXPECT_EQ(Count(LogLevel::Warning, "un find langue ui text @en_US"), 1);
    EXPECT_EQ(GameText::TIPS_NOT_ENOUGH_MONEY(), "Not Enough Money");
}

TEST_F(LangueTest, MalformedFilesKeepWhatCouldBeReadAndFallBackToEnglish) {
    struct Row {
        const char* what;
        const char* xml;
        // A key the table lacks comes back as itself, so a pair with equal halves, such as "Free"
        // and "Free", says that the entry was dropped.
        std::vector<std::pair<std::string, std::string>> expect; // key -> text after loading
        LogLevel level;                                           // what gets logged
        const char* logged;                                       // part of the line
    };
    // A file that does not parse is an error, and the entries completed before the break are kept:
    // the mismatched tag keeps MAX but loses Free and also LEVEL after it. A file that parses but
    // holds something odd is a warning. Stray text and entries without text are counted as
    // skipped, while the XML comment is not, and of two equal keys the first wins.
    const Row rows[] = {
        {"not XML", "this is not a language file", {{"Bag is Full", "Bag is Full"}}, LogLevel::Error, "Malformed langue code text @en_US"},
        {"cut off",
         R"(<l><t original="Bag is Full">Full!</t><t original="MAX">Top</t><t original="Free">Gra)",
         {{"Bag is Full", "Full!"}, {"MAX", "Top"}, {"Free", "Free"}}, // the cut entry is not trusted
         LogLevel::Error,
         "Malformed langue code text @en_US"},
        {"text beside the entries",
         R"(<l>stray<t original="MAX">Top</t><!-- note --></l>)",
         {{"MAX", "Top"}},
         LogLevel::Warning,
         "skipped 1 node"},
        {"an entry without text",
         R"(<l><t original="MAX"></t><t original="Free"/><t original="LEVEL">Lv</t></l>)",
         {{"MAX", "MAX"}, {"Free", "Free"}, {"LEVEL", "Lv"}},
         LogLevel::Warning,
         "skipped 2 node"},
        {"a key twice",
         R"(<l><t original="MAX">First</t><t original="MAX">Second</t></l>)",
         {{"MAX", "First"}},
         LogLevel::Warning,
         "Duplicate key \"MAX\""},
        {"a tag that does not close",
         R"(<l><t original="MAX">Top</t><t original="Free">Free!</u><t original="LEVEL">Lv</t></l>)",
         {{"MAX", "Top"}, {"Free", "Free"}, {"LEVEL", "LEVEL"}},
         LogLevel::Error,
         "Start-end tags mismatch"},
        {"no root element", R"(<?xml version="1.0"?>)", {{"MAX", "MAX"}}, LogLevel::Error, "Malformed langue code text @en_US"},
    };
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Lines from earlier rows would otherwise satisfy the check, as several rows expect the
        // same message.
        logged.clear();
        WriteCodeText(row.xml);
        // Every row writes the same file name, so the text loaded for the row before has to be
        // dropped for the new one to be read.
        Resources::UnloadUnusedAssets();
        model().Init();
        // The rows share one model, so this also shows that an Init over a damaged file leaves
        // nothing of the old table: "no root element" follows a row that loaded MAX as "Top" and
        // expects "MAX". A missing file is different, as LoadLangue then keeps the table.
        for (const auto& [key, text] : row.expect) EXPECT_EQ(GameText::_(key), text) << key;
        EXPECT_TRUE(LoggedContaining(row.level, row.logged));
    }
}

// The counts expected run 2, 1, 0 over the rows, so a string left from the row before would show
// up. In the "cut off" row Music is complete and kept, while Sound has no closing tag and is lost.
TEST_F(LangueTest, TheUiTextIsReadAsTheToolkitsStringsAndADamagedOneIsReported) {
    struct Row {
        const char* what;
        const char* xml;
        std::vector<std::pair<std::string, std::string>> strings;
        bool reported;
    };
    const Row rows[] = {
        {"whole", R"(<resources><string name="Music">Música</string><string name="Sound">Som</string></resources>)",
         {{"Music", "Música"}, {"Sound", "Som"}}, false},
        {"cut off", R"(<resources><string name="Music">Música</string><string name="Sound">So)", {{"Music", "Música"}}, true},
        {"not XML", "nothing here", {}, true},
    };
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        logged.clear();
        WriteCodeText(R"(<l><t original="MAX">Top</t></l>)");
        // Has to come after WriteCodeText, which writes an empty ui file under this same name.
        WriteAsset("Langue/en_US_ui.xml", row.xml);
        Resources::UnloadUnusedAssets();
        model().Init();
        // For the row without strings the loop below checks nothing, so this count is what proves
        // that none were taken.
        EXPECT_EQ(UIKit::TranslationHelper::count(), static_cast<int>(row.strings.size()));
        for (const auto& [name, text] : row.strings) EXPECT_EQ(UIKit::TranslationHelper::Get(name), text) << name;
        EXPECT_EQ(LoggedContaining(LogLevel::Error, "Malformed langue ui text @en_US"), row.reported);
        EXPECT_EQ(GameText::TIPS_MAX(), "Top") << "the code text is read all the same";
    }
}

// The key is looked up with its entity decoded, "Fish & Chips", while CDATA keeps its tags and
// ampersand as plain characters. The tag names differ from those in the other tests and do not
// matter. The empty log shows that neither the comment before the root nor the line breaks between
// entries count as skipped nodes.
TEST_F(LangueTest, CDataAndEntitiesAreTexts) {
    WriteCodeText(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- before the root: not part of it -->
<langue>
  <text original="Fish &amp; Chips"><![CDATA[<b>Peixe</b> & batatas]]></text>
  <entry original="Next Lv:">Próx.</entry>
</langue>)");
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    model().Init();
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(GameText::_("Fish & Chips"), "<b>Peixe</b> & batatas");
    EXPECT_EQ(GameText::TIP_NEXT_LEVEL(), "Próx.");
}

// An entry without the attribute is stored under the empty key, and _("") finds it. COMMON_15
// still gives an empty text, so it must not become a plain lookup of the empty key.
TEST_F(LangueTest, AnEntryWithoutOriginalIsTheEmptyKeyButCommon15StaysEmpty) {
    WriteCodeText(R"(<l><t>Nameless</t></l>)");
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    model().Init();
    EXPECT_EQ(GameText::_(""), "Nameless");
    EXPECT_EQ(GameText::COMMON_15(), "");
}

TEST_F(LangueTest, ChangeLangueStoresTheCodeAndChangesNothingElse) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::English);
    model().Init();
    // English is already the current code, so the call ends without storing anything. PlayerPrefs
    // would otherwise hold a code that nobody had changed.
    model().ChangeLangue("en_US");
    EXPECT_FALSE(PlayerPrefs::HasKey("langue_code")) << "the same code stores nothing";
    model().ChangeLangue("pt");
    EXPECT_EQ(model().langueCode(), "pt");
    // ChangeLangue leaves the ISO code as Init set it, so the two codes disagree from here on.
    EXPECT_EQ(model().isoCode(), "en_US");
    EXPECT_EQ(PlayerPrefs::GetString("langue_code"), "pt");
    EXPECT_EQ(GameText::TIPS_BAG_IS_FULL(), "Bag is Full") << "until the files load again";
    // LoadLangue goes by the current code, now "pt", and so brings the table in line with it.
    model().LoadLangue();
    EXPECT_EQ(GameText::TIPS_BAG_IS_FULL(), "Mochila cheia");
}

// Portuguese writes decimals with a comma, but only the texts may change with the language.
// std::to_string follows the C locale, so the last check would fail if Init switched the process
// to a locale with a decimal comma.
TEST_F(LangueTest, NumbersKeepTheirPointInPortuguese) {
    DeviceInfo::SetSystemLanguage(SystemLanguage::Portuguese);
    model().Init();
    EXPECT_EQ(ExtendFunction::TransUnit(1234, 3), "1.23K");
    EXPECT_EQ(Format("{0:F1}", 2.5f), "2.5");
    EXPECT_EQ(std::to_string(1.5).substr(0, 3), "1.5");
}

TEST_F(LangueTest, CodesNamesAndFonts) {
    // Codes without a longer form, here "th" and the empty string, come back as they are.
    for (const auto& [code, iso] : std::vector<std::pair<std::string, std::string>>{
             {"pt", "pt_BR"}, {"es", "es_ES"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"en_US", "en_US"}, {"th", "th"}, {"", ""}})
        EXPECT_EQ(LangueCode::Code2Iso(code), iso) << code;
    EXPECT_STREQ(LangueCode::Default, "default");

    EXPECT_EQ(LangueDef::GetLangueName("pt"), "Português");
    EXPECT_EQ(LangueDef::GetLangueName("de"), "Deutsche");
    EXPECT_EQ(LangueDef::GetLangueName("zh_TW"), "繁體中文");
    // "default" is a code without a name: the result is empty and one error is logged.
    EXPECT_EQ(LangueDef::GetLangueName("default"), "");
    EXPECT_EQ(Count(LogLevel::Error, "@LangueDefine un handle langue name: default"), 1);

    model().ChangeLangue("th");
    // The font is picked from the model's current code when this runs, so ChangeLangue has to come
    // first. Going back to "pt" afterwards shows that the Thai font does not stick.
    CustomFontConfig::ValidateFontByLangCode();
    EXPECT_EQ(UIKit::UIConfig::defaultFont, "th");
    model().ChangeLangue("pt");
    CustomFontConfig::ValidateFontByLangCode();
    EXPECT_EQ(UIKit::UIConfig::defaultFont, "impact");
}

// The shipped files hold the same keys, each once, in the shape the loader reads.
TEST(LangueFiles, BothLanguagesHoldTheSameKeys) {
    // Index 0 holds the English keys and index 1 the Portuguese, in the order of the file names
    // below.
    std::set<std::string> keys[2];
    const char* files[] = {"en_US_code.xml", "pt_code.xml"};
    for (int i = 0; i < 2; ++i) {
        pugi::xml_document doc;
        const std::string path = std::string(HATCH_ASSETS_DIR) + "/Langue/" + files[i];
        ASSERT_TRUE(doc.load_file(path.c_str())) << path;
        for (const pugi::xml_node entry : doc.last_child().children()) {
            ASSERT_EQ(entry.type(), pugi::node_element);
            ASSERT_TRUE(entry.attribute("original"));
            // Stricter than the loader, which also takes CDATA: shipped entries have to begin with
            // plain text.
            ASSERT_EQ(entry.first_child().type(), pugi::node_pcdata);
            // insert reports false for a key already in the set. The loader would keep the first
            // of the two and only warn, so the repeat is caught here.
            EXPECT_TRUE(keys[i].insert(entry.attribute("original").value()).second) << "twice: " << entry.attribute("original").value();
        }
    }
    // Sets are compared, so the entries may stand in a different order in the two files.
    EXPECT_EQ(keys[0], keys[1]);
    // The ui files only have to parse; their names are not compared.
    for (const char* ui : {"en_US_ui.xml", "pt_ui.xml"}) {
        pugi::xml_document doc;
        const std::string path = std::string(HATCH_ASSETS_DIR) + "/Langue/" + ui;
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    }
}

// The placeholders of a text ("{Count}", "{0}"), in order.
std::vector<std::string> Placeholders(const std::string& text) {
    // Matches a brace pair with no brace inside, so "{a{b}}" gives only "{b}", and an empty "{}"
    // counts too.
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Every text the game looks up, the tips' and the design tables' alike, has a text in both
// languages, and the Portuguese keeps the placeholders the game fills (a task's description names
// its condition's field in its key).
TEST(LangueFiles, EveryTextTheGameLooksUpHasBothLanguages) {
    // There is no fixture here to choose the assets, so the root is set before the tables are
    // first asked for.
    Resources::SetRoot(HATCH_ASSETS_DIR);
    const cfg::ConfigManager& config = cfg::ConfigManager::inst();
    const cfg::Tables& tables = config.Tables();
    // The second half only serves the failure message. A text used in several places is listed
    // once for each, so a missing one is reported for each place until the first fatal check stops
    // the test.
    std::vector<std::pair<std::string, std::string>> keys;  // key, where it is named
    for (const auto& [source, key] : GameTextKeys()) keys.emplace_back(source, "GameText");
    for (const cfg::TaskData* task : tables.TbTask().DataList()) keys.emplace_back(task->DescriptionT, "tbtask");
    for (const cfg::AchievementGroupData* group : tables.TbAchievement().DataList())
        for (const cfg::TaskData& task : group->LstAchievement) keys.emplace_back(task.DescriptionT, "tbachievement");
    for (const cfg::DailyTaskGroupData* group : tables.TbDailyTask().DataList())
        for (const cfg::TaskData& task : group->LstTask) keys.emplace_back(task.DescriptionT, "tbdailytask");
    for (const cfg::EggData* egg : tables.TbEgg().DataList()) keys.emplace_back(egg->Description, "tbegg");
    for (const cfg::EggSpawnerData* spawner : tables.TbEggSpawner().DataList())
        keys.emplace_back(spawner->Description, "tbeggspawner");
    for (const auto* farm : config.GetFarmData()) {
        keys.emplace_back(farm->NameT, "homeland_tbfarm");
        keys.emplace_back(farm->DescT, "homeland_tbfarm");
        for (const auto& level : farm->LstIncomeLevelData) keys.emplace_back(level.DescT, "homeland_tbfarm");
        for (const auto& level : farm->LstSpawnerCountData) keys.emplace_back(level.DescT, "homeland_tbfarm");
    }
    for (const auto* farmer : config.GetFarmerData()) {
        keys.emplace_back(farmer->NameT, "homeland_tbfarmer");
        keys.emplace_back(farmer->DescT, "homeland_tbfarmer");
        for (const auto& level : farmer->LstLevelData) keys.emplace_back(level.DescT, "homeland_tbfarmer");
    }
    for (const auto* building : config.GetBuildingData()) {
        keys.emplace_back(building->NameT, "homeland_tbbuilding");
        keys.emplace_back(building->DescT, "homeland_tbbuilding");
        for (const auto& level : building->LstLevelData) keys.emplace_back(level.DescT, "homeland_tbbuilding");
    }
    // Guards against passing on nothing: with empty tables only the GameText keys would be
    // checked. It proves that some table gave a key, not that each one did.
    ASSERT_GT(keys.size(), GameTextKeys().size()) << "the tables were read";

    const std::map<std::string, std::string> en = ShippedCodeTexts("en_US_code.xml");
    const std::map<std::string, std::string> pt = ShippedCodeTexts("pt_code.xml");
    for (const auto& [key, where] : keys) {
        SCOPED_TRACE(where + ": \"" + key + "\"");
        ASSERT_FALSE(key.empty());
        const auto english = en.find(key);
        const auto portuguese = pt.find(key);
        // These two are fatal because the iterators are dereferenced below.
        ASSERT_NE(english, en.end()) << "no English text";
        ASSERT_NE(portuguese, pt.end()) << "no Portuguese text";
        EXPECT_FALSE(english->second.empty());
        EXPECT_FALSE(portuguese->second.empty());
        // The lists are compared in order, so a translation that swaps "{0}" and "{1}" fails even
        // though it has both. "Buy {Count} eggs" and "Compre {Count} ovos" both give "{Count}" and
        // pass.
        EXPECT_EQ(Placeholders(portuguese->second), Placeholders(english->second));
        // A key without placeholders is left alone here, so its English text may have some that
        // the key does not show.
        if (!Placeholders(key).empty()) {
            EXPECT_EQ(Placeholders(english->second), Placeholders(key));
        }
    }
}

} // namespace
