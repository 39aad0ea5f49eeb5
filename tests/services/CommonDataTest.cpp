// Install data, the ignore list, device queries and the facade's fixed answers.
#include "core/runtime/CodePipeline.h"
#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/services/AnalyticsSink.h"
#include "services/CommonManager.h"
#include "services/FirebaseSDK.h"
#include "services/InternalPrefsDef.h"
#include "services/LocalUtil.h"
#include "services/ThirdScreenAdaptUtil.h"
#include "services/ThirdSDK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Type = THIRD_EVENT_TYPE;

// The managers under test are singletons that outlive a single test. The fixture clears the stored
// values before each test and the native answers after it, and the tests call the init methods
// themselves to make the managers read again.
class CommonDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hatch_common_" + std::to_string(::getpid()));
        // Set before PlayerPrefs is used, so that stored values belong to this process's own
        // directory and not to a real install.
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        // The thread that runs the test takes the role of the main thread.
        CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
        // Work meant for the main thread is queued in the pipeline and not run on the spot, so a
        // test has to call OnMainThreadUpdate before it sees the result.
        ThirdThread::inst().SetMainThread([](std::function<void()> a) { CodePipeline::Push4Invoke(std::move(a)); });
        logId = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(logId);
        // Native answers and the device language are static, so a value set by one test would
        // otherwise answer the next one too.
        NativeBridge::ResetForTests();
        DeviceInfo::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    int logId = -1;
    std::vector<std::string> errors;
};

TEST_F(CommonDataTest, TheFirstLaunchRecordsTheInstallAndALaterOneReadsIt) {
    // The answer must be in place before Init, which takes the country from it.
    NativeBridge::SetAnswer("LocaleHelper", "countryCode", std::string("MY"));
    CommonManager& common = CommonManager::inst();
    common.Init();
    EXPECT_TRUE(common.is1stInstall());
    EXPECT_EQ(PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_UTC), std::to_string(common.utcInstallTime()));
    EXPECT_EQ(PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_COUNTRY), "MY");
    // A value that differs from the one just recorded shows that the second Init reads the store
    // and does not keep what it has in memory. The changed country does the same for the device
    // answer.
    PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_UTC, "1700000000");
    NativeBridge::SetAnswer("LocaleHelper", "countryCode", std::string("BR"));
    common.Init();
    EXPECT_FALSE(common.is1stInstall());
    EXPECT_EQ(common.utcInstallTime(), 1700000000u);
    EXPECT_EQ(common.installCountry(), "MY") << "the country of the first launch stays";
    EXPECT_TRUE(errors.empty());
}

// One stored value that cannot be accepted, used for both the install time and the country. The
// name only labels the test case.
struct BadStored {
    const char* name;
    std::optional<std::string> text; // none: a number, not a text
};

class CorruptInstallTimeTest : public CommonDataTest, public ::testing::WithParamInterface<BadStored> {};

TEST_P(CorruptInstallTimeTest, IsLoggedAndRecordedAgainAsAtAFirstLaunch) {
    // A case without text stores a number under the same key, so that reading it as text finds the
    // wrong type.
    if (GetParam().text) PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_UTC, *GetParam().text);
    else PlayerPrefs::SetInt(InternalPrefsDef::INSTALLATION_UTC, 12);
    CommonManager& common = CommonManager::inst();
    // Only the install time is set up here, so the single error expected below cannot come from
    // the country.
    common.InitInstallUtc();
    EXPECT_TRUE(common.is1stInstall());
    // The time is in seconds since 1970 and 1600000000 lies in 2020, so a current clock passes,
    // while a 12 salvaged from "12x" would not.
    EXPECT_GT(common.utcInstallTime(), 1600000000u);
    EXPECT_EQ(PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_UTC), std::to_string(common.utcInstallTime()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("install time"), std::string::npos);
}

// A usable time is a whole text of digits within range: "12x" fails although it starts well, and
// 99999999999 does not fit in 32 bits. An empty text counts as corrupt here, unlike for the
// country.
INSTANTIATE_TEST_SUITE_P(Values, CorruptInstallTimeTest,
                         ::testing::Values(BadStored{"letters", "soon"}, BadStored{"negative", "-5"},
                                           BadStored{"trailing", "12x"}, BadStored{"tooLarge", "99999999999"},
                                           BadStored{"empty", ""}, BadStored{"notText", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

class CorruptCountryTest : public CommonDataTest, public ::testing::WithParamInterface<BadStored> {};

TEST_P(CorruptCountryTest, IsLoggedAndTakenFromTheDeviceAgain) {
    NativeBridge::SetAnswer("LocaleHelper", "countryCode", std::string("KR"));
    // The case without text stores a float, again a wrong type under the right key.
    if (GetParam().text) PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_COUNTRY, *GetParam().text);
    else PlayerPrefs::SetFloat(InternalPrefsDef::INSTALLATION_COUNTRY, 1.5f);
    CommonManager::inst().InitInstallCountry();
    EXPECT_EQ(CommonManager::inst().installCountry(), "KR");
    EXPECT_EQ(PlayerPrefs::GetString(InternalPrefsDef::INSTALLATION_COUNTRY), "KR");
    EXPECT_EQ(errors.size(), 1u);
}

// A stored country must be two capital letters, and each text breaks one part of that: "USA" the
// length, "my" the case and "M1" the letters.
INSTANTIATE_TEST_SUITE_P(Values, CorruptCountryTest,
                         ::testing::Values(BadStored{"threeLetters", "USA"}, BadStored{"lowerCase", "my"},
                                           BadStored{"digit", "M1"}, BadStored{"notText", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty text is a valid record that the first launch found no country. The device could answer
// KR by now, but it is not asked to replace the record and nothing is logged.
TEST_F(CommonDataTest, AnEmptyCountryOfTheFirstLaunchStaysForGood) {
    PlayerPrefs::SetString(InternalPrefsDef::INSTALLATION_COUNTRY, "");
    NativeBridge::SetAnswer("LocaleHelper", "countryCode", std::string("KR"));
    CommonManager::inst().InitInstallCountry();
    EXPECT_EQ(CommonManager::inst().installCountry(), "");
    EXPECT_TRUE(errors.empty());
}

// One device and the two codes it should give: current is the device's own answer, empty when
// there is none, and fixed is the code after the fallback.
struct CountryCase {
    const char* name;
    std::optional<std::string> device; // none: the native call fails
    SystemLanguage language;
    const char* current;
    const char* fixed;
};

class CountryCodeTest : public CommonDataTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryCodeTest, TheFixedCodeFallsBackOnTheSystemLanguage) {
    const CountryCase& c = GetParam();
    if (c.device) NativeBridge::SetAnswer("LocaleHelper", "countryCode", *c.device);
    else NativeBridge::SetFailure("LocaleHelper", "countryCode");
    DeviceInfo::SetSystemLanguage(c.language);
    EXPECT_EQ(ThirdSDK::inst().GetCurCountryCode(), c.current);
    EXPECT_EQ(ThirdSDK::inst().GetCurFixedCountryCode(), c.fixed);
}

// The language counts only when the device gives nothing: "MY" wins over Korean in the first case,
// while an empty answer with Korean gives KR. English points to no single country, so its fixed
// code stays empty.
INSTANTIATE_TEST_SUITE_P(
    Devices, CountryCodeTest,
    ::testing::Values(CountryCase{"deviceAnswers", std::string("MY"), SystemLanguage::Korean, "MY", "MY"},
                      CountryCase{"emptyKorean", std::string(""), SystemLanguage::Korean, "", "KR"},
                      CountryCase{"failsSimplifiedChinese", std::nullopt, SystemLanguage::ChineseSimplified, "", "CN"},
                      CountryCase{"failsTraditionalChinese", std::nullopt, SystemLanguage::ChineseTraditional, "", "TW"},
                      CountryCase{"failsPortuguese", std::nullopt, SystemLanguage::Portuguese, "", "BR"},
                      CountryCase{"failsRussian", std::nullopt, SystemLanguage::Russian, "", "RU"},
                      CountryCase{"failsEnglish", std::nullopt, SystemLanguage::English, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonDataTest, TheIgnoreListKeepsEveryPieceAndOnlyGuardsTheGeneralAnalyticsPath) {
    ThirdSDK& sdk = ThirdSDK::inst();
    // The text is cut at each comma and empty pieces are kept, so this call adds three names, one
    // of them empty. The next call adds to the list and does not replace it.
    sdk.SetIgnoreEvent("shop_ui,,buy_egg");
    sdk.SetIgnoreEvent("pick_money");
    for (const char* name : {"shop_ui", "", "buy_egg", "pick_money"}) EXPECT_TRUE(CommonManager::inst().IsIgnoreEvent(name)) << name;
    EXPECT_FALSE(CommonManager::inst().IsIgnoreEvent("egg_hatch"));
    // The same ignored name goes down both paths. The general one drops it, while the Firebase one
    // does not consult the list and keeps the event in its queue.
    sdk.SendAnalyticsEvent("shop_ui", {});
    sdk.SendFirebaseAnalyticsEvent("shop_ui", {});
    EXPECT_EQ(FirebaseSDK::inst().cachedEventCount(), 1u) << "only the Firebase path took it";
}

TEST_F(CommonDataTest, DeviceQueriesAnswerTheirFallbacks) {
    ThirdSDK& sdk = ThirdSDK::inst();
    // No native answer is set up to here, so these values are what each query falls back on.
    EXPECT_EQ(sdk.GetStandDpi(), 160);
    EXPECT_EQ(sdk.GetAdvertisingId(), "") << "no advertising-id client";
    EXPECT_FALSE(sdk.HasBangs());
    EXPECT_EQ(sdk.GetBangsHeight(), 0);
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtDefault", true);
    NativeBridge::SetAnswer("AdvertisingIdClient", "getId", std::string("ad-1"));
    EXPECT_TRUE(sdk.HasBangs());
    // Only the presence of a notch was answered, not its height, so 60 is the height assumed for a
    // device that reports one.
    EXPECT_EQ(sdk.GetBangsHeight(), 60);
    EXPECT_EQ(sdk.GetAdvertisingId(), "ad-1");
    EXPECT_EQ(ThirdScreenAdaptUtil::CutoutSizeInXiaomi(), 89);
    EXPECT_EQ(ThirdScreenAdaptUtil::CutoutSizeInHuaWei(), 0);
    // Unlike the queries above, this one has no fallback, so a caller must be ready for the
    // exception.
    EXPECT_THROW(sdk.GetOSVersion(), NativeCallException) << "lets the failure through";
    EXPECT_FALSE(sdk.IsFirebaseAvaliable());
}

TEST(ManufacturerTest, TheFirstNameFoundInTheModelWins) {
    using M = ThirdScreenAdaptUtil::ManufacturerType;
    // Matching ignores case, and makers are tried in a fixed order whatever their place in the
    // text: "Huawei-Samsung X" gives SAMSUNG although Huawei comes first.
    const std::vector<std::pair<std::string, M>> cases = {
        {"n/a", M::NONE},           {"Huawei-Samsung X", M::SAMSUNG}, {"huawei p30", M::HUAWEI},
        {"vivo oppo", M::VIVO},     {"OPPO Reno", M::OPPO},          {"Redmi by Xiaomi", M::XIAOMI},
        {"Pixel 7", M::NONE},
    };
    for (const auto& [model, type] : cases) EXPECT_EQ(ThirdScreenAdaptUtil::ManufacturerOf(model), type) << model;
}

// Writes the permission events into one ordered list. Final expects a bool as payload; any_cast
// throws on another type, so a wrong payload cannot pass unnoticed.
struct Heard {
    std::vector<std::string> calls;
    void Retry(const std::any&) { calls.push_back("retry"); }
    void Final(const std::any& v) { calls.push_back(std::any_cast<bool>(v) ? "granted" : "refused"); }
};

TEST_F(CommonDataTest, ARefusedTrackingPermissionIsRetriedThreeTimesThenFinal) {
    Heard heard;
    ThirdEvent::inst().AddListener(Type::TET_IDFA_PERMISSION_RETRY, ThirdEventListener::Bind(&heard, &Heard::Retry));
    ThirdEvent::inst().AddListener(Type::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,
                                   ThirdEventListener::Bind(&heard, &Heard::Final));
    // The first three refusals each ask for a retry and the fourth is passed on as final. The
    // grant that follows is final at once.
    for (int i = 0; i < 4; ++i) LocalUtil::onReqIDFAPermissionCallback(false, true);
    LocalUtil::onReqIDFAPermissionCallback(true, true);
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"retry", "retry", "retry", "refused", "granted"}));
}

TEST_F(CommonDataTest, TheTrackingPermissionRequestAnswersRefusedOnceAtTheNextPump) {
    Heard heard;
    ThirdEvent::inst().AddListener(Type::TET_IDFA_PERMISSION_REQ_COMPLETE, ThirdEventListener::Bind(&heard, &Heard::Final));
    ThirdSDK::inst().RequestIDFAPermission(nullptr);
    // The answer must not arrive from inside the request itself, so a caller can finish its own
    // work first.
    EXPECT_TRUE(heard.calls.empty());
    CodePipeline::OnMainThreadUpdate();
    // The second pump shows that the answer was queued once and is not repeated.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"refused"});
}

} // namespace
