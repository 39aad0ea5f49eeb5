/*
 * Keeps the time of the first run in PlayerPrefs and decides from it whether a report may still go
 * out; it also holds the cloud log's settings and event filter. InitStartTime has to run before
 * IsCanSend, which reads the time it loaded, and CommonManager must have loaded the install time
 * by then. The cloud settings keep the first version ever configured under a prefs key of their
 * own.
 */
#include "services/CollectAdapters.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "services/CommonManager.h"
#include "services/InternalPrefsDef.h"

#include <charconv>

HATCH_REGISTER_COMPONENT(CollectPostMono);

void CollectInfomationManager::InitStartTime() {
    if (PlayerPrefs::HasKey(InternalPrefsDef::COLLECT_INIT_TIME)) {
        const std::string text = PlayerPrefs::GetString(InternalPrefsDef::COLLECT_INIT_TIME);
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // The whole text must be one number: "12x" parses as 12 but leaves ptr before end, so it
        // is refused and the time is recorded again.
        if (!text.empty() && ec == std::errc{} && ptr == end) {
            _collectInitTime = value;
            return;
        }
        Log::Write(LogLevel::Error, "CollectInfomationManager: unreadable first run time \"" + text + "\", recording it again");
    }
    _collectInitTime = CommonManager::inst().GetUtcSecond();
    PlayerPrefs::SetString(InternalPrefsDef::COLLECT_INIT_TIME, std::to_string(_collectInitTime));
}

bool CollectInfomationManager::CanSendAt(bool sentFlag, std::uint32_t install, std::uint32_t collectInit, std::uint32_t now) {
    if (sentFlag) return false;
    // The first comparison keeps the unsigned subtraction from wrapping when the clock stands
    // before the install. With install 1000, now 605800 still passes and 605801 does not.
    if (now > install && now - install > SEND_WINDOW_SECONDS) return false;
    // A first run at or before the install counts as in time; returning here also keeps the next
    // subtraction from wrapping.
    if (collectInit <= install) return true;
    return collectInit - install <= FIRST_SEEN_SECONDS;
}

bool CollectInfomationManager::IsCanSend() const {
    const CommonManager& common = CommonManager::inst();
    return CanSendAt(PlayerPrefs::HasKey(InternalPrefsDef::COLLECT_SEND_FLAG), common.utcInstallTime(), _collectInitTime,
                     common.GetUtcSecond());
}

void GoogleCloudManager::SetGoogleCloudConfig(const std::string& user, const std::string& ver, int sendInterval) {
    userId = user;
    version = ver;
    cloudSendInterval = sendInterval;
    if (!PlayerPrefs::HasKey(LOG_FIRST_VERSION)) {
        firstVersion = version;
        PlayerPrefs::SetString(LOG_FIRST_VERSION, firstVersion);
    } else {
        firstVersion = PlayerPrefs::GetString(LOG_FIRST_VERSION);
    }
}

void GoogleCloudManager::ParseWhiteEventInfo() {
    if (!whiteEvents.empty()) return;
    const std::string list = WHITE_EVT_LIST;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        whiteEvents.insert(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string GoogleCloudManager::FetchVorLvParam() { return fetchGameLv ? std::to_string(fetchGameLv()) : std::string(); }

bool GoogleCloudManager::CheckNetIsValid() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}
