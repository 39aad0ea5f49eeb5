/*
 * Translates the platform's system language into a game code, and falls back to the country when
 * the language has no case of its own. The result may be any code listed here; LangueModel::Init
 * then narrows it to English or Portuguese.
 */
#include "core/text/LangueTool.h"

#include "core/text/LangueCode.h"
#include "library/DeviceInfo.h"
#include "services/ThirdSDK.h"

namespace {

// Exceptions from the service call stop here; otherwise they would pass through
// GetSystemDefaultLangue into LangueModel::Init and cut the start of the language off.
std::string ByCountry() {
    try {
        return ThirdSDK::inst().GetCurCountryCode() == "MY" ? LangueCode::ms : LangueCode::en_US;
    } catch (...) {
        // No service layer, or it failed: English.
        return LangueCode::en_US;
    }
}

} // namespace

std::string LangueTool::GetSystemDefaultLangue() {
    switch (DeviceInfo::systemLanguage()) {
    case SystemLanguage::Arabic: return LangueCode::ar;
    // The value that names no script shares the traditional code with ChineseTraditional.
    case SystemLanguage::Chinese: return LangueCode::zh_TW;
    case SystemLanguage::ChineseSimplified: return LangueCode::zh_CN;
    case SystemLanguage::ChineseTraditional: return LangueCode::zh_TW;
    case SystemLanguage::Dutch: return LangueCode::nl;
    case SystemLanguage::French: return LangueCode::fr;
    case SystemLanguage::German: return LangueCode::de;
    case SystemLanguage::Indonesian: return LangueCode::id;
    case SystemLanguage::Italian: return LangueCode::it;
    case SystemLanguage::Japanese: return LangueCode::ja;
    case SystemLanguage::Korean: return LangueCode::ko;
    case SystemLanguage::Polish: return LangueCode::pl;
    case SystemLanguage::Portuguese: return LangueCode::pt;
    case SystemLanguage::Russian: return LangueCode::ru;
    case SystemLanguage::Spanish: return LangueCode::es;
    case SystemLanguage::Thai: return LangueCode::th;
    case SystemLanguage::Turkish: return LangueCode::tr;
    case SystemLanguage::Ukrainian: return LangueCode::uk;
    case SystemLanguage::Vietnamese: return LangueCode::vi;
    // English has no case above, so it comes here too: with country code "MY" the result is "ms".
    default: return ByCountry();
    }
}
