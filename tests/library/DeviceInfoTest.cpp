// The device facts as Linux gives them, and the native bridge's answers and failures.
#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Both classes under test keep static state, so it is reset before and after each test.
class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceInfo::ResetForTests();
        NativeBridge::ResetForTests();
        // These variables take precedence over LANG. With LC_ALL set on the machine, every row of
        // the locale table would give the same language.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    void TearDown() override {
        DeviceInfo::ResetForTests();
        NativeBridge::ResetForTests();
    }
};

TEST_F(DeviceInfoTest, SystemLanguageAndCountryComeFromTheLocale) {
    struct Row {
        const char* locale;
        SystemLanguage language;
        const char* country;
    };
    // The encoding after "." and the modifier after "@" do not count: "es_ES@euro" gives ES.
    // Chinese is split by country, CN to simplified and TW to traditional, and stays plain without
    // one. An unknown language such as "ms" still yields its country, and "C" counts as English
    // with no country.
    for (const Row row : {Row{"pt_BR.UTF-8", SystemLanguage::Portuguese, "BR"},
                          Row{"pt_PT", SystemLanguage::Portuguese, "PT"},
                          Row{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "CN"},
                          Row{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
                          Row{"zh", SystemLanguage::Chinese, ""},
                          Row{"ms_MY.UTF-8", SystemLanguage::Unknown, "MY"},
                          Row{"en_US.UTF-8", SystemLanguage::English, "US"},
                          Row{"C.UTF-8", SystemLanguage::English, ""},
                          Row{"es_ES@euro", SystemLanguage::Spanish, "ES"}}) {
        SCOPED_TRACE(row.locale);
        // The final 1 overwrites the value of the row before. Nothing is reset between rows, so
        // the locale has to be looked up anew on each call.
        setenv("LANG", row.locale, 1);
        EXPECT_EQ(DeviceInfo::systemLanguage(), row.language);
        EXPECT_EQ(DeviceInfo::countryCode(), row.country);
    }
    // LC_ALL wins over LANG.
    setenv("LANG", "pt_BR.UTF-8", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::German);
    EXPECT_EQ(DeviceInfo::countryCode(), "DE");
}

TEST_F(DeviceInfoTest, TestSettingsOverrideTheMachine) {
    DeviceInfo::SetDeviceModel("HUAWEI P30");
    DeviceInfo::SetSystemLanguage(SystemLanguage::Thai);
    DeviceInfo::SetCountryCode("TH");
    EXPECT_EQ(DeviceInfo::deviceModel(), "HUAWEI P30");
    EXPECT_EQ(DeviceInfo::systemLanguage(), SystemLanguage::Thai);
    EXPECT_EQ(DeviceInfo::countryCode(), "TH");
    EXPECT_EQ(DeviceInfo::deviceType(), DeviceType::Desktop);
    EXPECT_FALSE(DeviceInfo::deviceModel().empty());
    DeviceInfo::ResetForTests();
    // The real model depends on the machine, so the test can only say that the override is gone.
    EXPECT_NE(DeviceInfo::deviceModel(), "HUAWEI P30");
}

TEST_F(DeviceInfoTest, NativeCallsFailUnlessAnswered) {
    EXPECT_THROW(NativeBridge::CallStaticBool("ScreenAdaptUtil", "hasNotchInScreenAtHuawei"), NativeCallException);
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtHuawei", true);
    EXPECT_TRUE(NativeBridge::CallStaticBool("ScreenAdaptUtil", "hasNotchInScreenAtHuawei"));
    // An answer of another kind is a failure too.
    EXPECT_THROW(NativeBridge::CallStaticInt("ScreenAdaptUtil", "hasNotchInScreenAtHuawei"), NativeCallException);
    // Failed calls count as well: the unanswered one, the answered one and the one of the wrong
    // kind make 3.
    EXPECT_EQ(NativeBridge::CallCount("ScreenAdaptUtil", "hasNotchInScreenAtHuawei"), 3);

    // The locale helper answers the locale's country on Linux, and fails without one.
    DeviceInfo::SetCountryCode("MY");
    EXPECT_EQ(NativeBridge::CallStaticString("LocaleHelper", "countryCode"), "MY");
    // An empty country makes the helper throw instead of answering "".
    DeviceInfo::SetCountryCode("");
    EXPECT_THROW(NativeBridge::CallStaticString("LocaleHelper", "countryCode"), NativeCallException);
    // With a country present again, the throw below can only come from SetFailure.
    DeviceInfo::SetCountryCode("MY");
    NativeBridge::SetFailure("LocaleHelper", "countryCode");
    EXPECT_THROW(NativeBridge::CallStaticString("LocaleHelper", "countryCode"), NativeCallException);
}

} // namespace
