/*
 * Each machine question checks for a set override first and otherwise reads its source afresh, so
 * nothing read from the machine is cached. The overrides and the recorded URLs share one
 * process-wide record that has no lock. Language and country are both cut from the same locale
 * string, but each has its own override, so setting one leaves the other unchanged.
 * LanguageOfLocale works on its argument alone and ignores the overrides.
 */
#include "library/DeviceInfo.h"

#include "platform/lang/Log.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace {

// An empty optional means "ask the machine". A set but empty string is an answer in itself: after
// SetCountryCode("") the country is "" and the locale is not read.
struct Overrides {
    std::optional<std::string> model;
    std::optional<DeviceType> type;
    std::optional<std::string> os;
    std::optional<std::string> id;
    std::optional<SystemLanguage> language;
    std::optional<std::string> country;
    std::vector<std::string> opened;
};

// Created on first use and never deleted, so it can still be used while other static objects are
// destroyed at exit.
Overrides& Settings() {
    static Overrides* s = new Overrides();
    return *s;
}

std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    // A missing, unreadable or empty file gives the empty string, which the callers turn into
    // "n/a".
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// The locale that names the messages' language, as the C library picks it.
std::string SystemLocale() {
    // The order is the precedence: LC_ALL=de_DE beats LANG=en_US. A variable set to the empty
    // string is passed over as if it were unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

} // namespace

std::string DeviceInfo::deviceModel() {
    if (Settings().model) return *Settings().model;
    std::string model = FirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? "n/a" : model;
}

DeviceType DeviceInfo::deviceType() { return Settings().type.value_or(DeviceType::Desktop); }

std::string DeviceInfo::operatingSystem() {
    if (Settings().os) return *Settings().os;
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::deviceUniqueIdentifier() {
    if (Settings().id) return *Settings().id;
    std::string id = FirstLine("/etc/machine-id");
    return id.empty() ? "n/a" : id;
}

SystemLanguage DeviceInfo::systemLanguage() {
    if (Settings().language) return *Settings().language;
    return LanguageOfLocale(SystemLocale());
}

std::string DeviceInfo::countryCode() {
    if (Settings().country) return *Settings().country;
    // language[_territory][.codeset][@modifier]
    const std::string locale = SystemLocale();
    // For "pt_BR.UTF-8" the underscore is at 2 and letters are taken up to the dot, giving "BR".
    // "C" has no underscore and gives the empty string.
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    std::string country;
    for (std::size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        country += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    // The length check drops what is not a two-letter country: "zh_Hant_TW" collects "HANT" and so
    // answers empty.
    return country.size() == 2 ? country : std::string();
}

SystemLanguage DeviceInfo::LanguageOfLocale(const std::string& locale) {
    std::string lang;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // These locales name no language and count as English. "C.UTF-8" ends up here too, because the
    // letters stop at the dot.
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::English;
    if (lang == "zh") {
        // zh_CN / zh_SG write simplified characters, zh_TW / zh_HK / zh_MO traditional ones.
        const std::string rest = locale.size() > 2 ? locale.substr(2) : std::string();
        // The region must follow the language directly, while the script name may stand anywhere:
        // "zh_Hant_HK" misses every region test but is still found as traditional below.
        if (rest.rfind("_CN", 0) == 0 || rest.rfind("_SG", 0) == 0 || rest.find("Hans") != std::string::npos)
            return SystemLanguage::ChineseSimplified;
        if (rest.rfind("_TW", 0) == 0 || rest.rfind("_HK", 0) == 0 || rest.rfind("_MO", 0) == 0 ||
            rest.find("Hant") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    static const std::pair<const char*, SystemLanguage> kCodes[] = {
        {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    };
    // The whole code must match, so a three-letter code such as "fil" gives Unknown instead of a
    // language that shares its first letters.
    for (const auto& [code, language] : kCodes)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

void DeviceInfo::OpenURL(const std::string& url) {
    Settings().opened.push_back(url);
    Debug::LogInfo("OpenURL: " + url);
}

// Refers to the live list: later OpenURL calls show up in it and ResetForTests empties it.
const std::vector<std::string>& DeviceInfo::openedURLs() { return Settings().opened; }

void DeviceInfo::SetDeviceModel(std::string model) { Settings().model = std::move(model); }
void DeviceInfo::SetDeviceType(DeviceType type) { Settings().type = type; }
void DeviceInfo::SetOperatingSystem(std::string os) { Settings().os = std::move(os); }
void DeviceInfo::SetDeviceUniqueIdentifier(std::string id) { Settings().id = std::move(id); }
void DeviceInfo::SetSystemLanguage(SystemLanguage language) { Settings().language = language; }
void DeviceInfo::SetCountryCode(std::string code) { Settings().country = std::move(code); }
void DeviceInfo::ResetForTests() { Settings() = Overrides(); }
