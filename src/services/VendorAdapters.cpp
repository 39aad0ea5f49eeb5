/*
 * Turns vendor callbacks into ThirdEvents and extracts a sub id from a creative id.
 */
#include "services/VendorAdapters.h"

#include "services/ThirdEvent.h"

#include <regex>

void PelicorSDKManager::OnPelicorInitCallback(int state, const std::string&) {
    if (state != INIT_OK || hasInitCall) return;
    // Set before the event goes out, so a listener that re-enters this callback cannot send it
    // twice.
    hasInitCall = true;
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_PELICOR_INIT_COMPLETE);
}

std::string KochavaManager::SubCreativeId(const std::string& creativeId) {
    static const std::regex pattern(R"((.*\()(.*)(\).*))");
    // The greedy first group runs to the last usable "(", so "a(b)(c)" gives "c".
    std::smatch match;
    if (std::regex_search(creativeId, match, pattern)) return match[2].str();
    return creativeId;
}

void TenjinManager::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
    const auto it = data.find("is_first_session");
    if (it != data.end() && it->second == "True") ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_TENJIN_DEEP_LINK_URL, data);
}
