#pragma once
// What the game asks of the device it runs on: model, kind, system, identifier, language and
// country, and the handler that opens URLs. On Linux the answers come from the machine (DMI
// product name, uname, /etc/machine-id, the LC_ALL / LC_MESSAGES / LANG locale); a test or a
// front end may set any of them. Main thread only.
#include "platform/lang/TypeName.h"

#include <optional>
#include <string>
#include <vector>

enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};
HATCH_ENUM_NAMES(SystemLanguage, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Dutch, English, French,
                 German, Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Thai, Turkish,
                 Ukrainian, Vietnamese, Unknown)

enum class DeviceType { Unknown, Handheld, Console, Desktop };
HATCH_ENUM_NAMES(DeviceType, Unknown, Handheld, Console, Desktop)

class DeviceInfo {
public:
    // "n/a" when the machine does not say.
    static std::string deviceModel();
    static DeviceType deviceType();
    static std::string operatingSystem();
    static std::string deviceUniqueIdentifier();
    static SystemLanguage systemLanguage();
    // Two upper-case letters ("BR" of "pt_BR.UTF-8"); empty when the locale names no country.
    static std::string countryCode();

    // The system language of a POSIX locale name ("pt_BR.UTF-8", "zh_TW", "C").
    static SystemLanguage LanguageOfLocale(const std::string& locale);

    // Hands the URL to the device; this build records it and writes it to the log.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    // Test settings; ResetForTests goes back to the machine's answers.
    static void SetDeviceModel(std::string model);
    static void SetDeviceType(DeviceType type);
    static void SetOperatingSystem(std::string os);
    static void SetDeviceUniqueIdentifier(std::string id);
    static void SetSystemLanguage(SystemLanguage language);
    static void SetCountryCode(std::string code);
    static void ResetForTests();
};
