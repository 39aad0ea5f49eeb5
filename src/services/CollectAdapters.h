#pragma once
// Reports to the maker's own back end: the install-info collector (may this install still
// report, once, within its first seven days, and only if first seen within an hour of the
// install) and the cloud event log's configuration and filter. Neither sends anything in this
// build. The upload address is a setting (empty by default) and never written to the log.
#include "library/SingletonBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/services/AnalyticsSink.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Hosts the web requests of the collectors; no behaviour of its own.
class CollectPostMono : public MonoBehaviour {};

struct GoogleConfigProjectData {
    std::string project_id;
};
struct GoogleConfigData {
    GoogleConfigProjectData project_info;
};

class CollectInfomationManager : public VorLabs::SingletonBase<CollectInfomationManager> {
public:
    static constexpr std::uint32_t SEND_WINDOW_SECONDS = 604800; // seven days after the install
    static constexpr std::uint32_t FIRST_SEEN_SECONDS = 3600;    // first run at most an hour after it

    void InitStartTime();
    bool IsCanSend() const;
    // The window itself, all times in UTC seconds.
    static bool CanSendAt(bool sentFlag, std::uint32_t install, std::uint32_t collectInit, std::uint32_t now);

    void Init(GameObject*) {}
    void OnActive() {}
    void OnFirebaeInitCompleteEvent(const std::any&) {}
    void OnFirebaseGetInstanceIdEvent(const std::any&) {}
    void SendCollectInfo() {}
    void LoadProjectName() {}

    void SetPostUrl(std::string url) { _postUrl = std::move(url); }
    const std::string& postUrl() const { return _postUrl; }
    std::uint32_t collectInitTime() const { return _collectInitTime; }

    CollectPostMono* postMono = nullptr;
    std::string projectName;
    std::string firebaseInstId;

private:
    friend class VorLabs::SingletonBase<CollectInfomationManager>;
    CollectInfomationManager() = default;
    std::string _postUrl;
    std::uint32_t _collectInitTime = 0;
};

struct GoogleCloudCacheData {
    std::string timestamp;
    std::string zone;
    std::map<std::string, std::string> dictLogParam;
};

class GoogleCloudManager : public VorLabs::SingletonBase<GoogleCloudManager> {
public:
    static constexpr const char* CONFIG_PATH = "cfg/googlecloud";
    static constexpr const char* LOG_INST_ID_KEY = "log_cloud_inst_id";
    static constexpr const char* LOG_CACHE_EVENT = "log_cloud_cache_event";
    static constexpr const char* LOG_FIRST_VERSION = "log_cloud_first_version";
    static constexpr int MAX_LOG_CACHE = 1000;
    static constexpr const char* WHITE_EVT_LIST =
        "missionStarted,missionCompleted,missionFailed,area_show,area_unlock,summon_success,team_unlock,body_unlock,"
        "feature_unlock,mounts_uishow,ad_loaded,ad_close,ad_paid,ad_showed,elitepet_uishow,kill_boss,button_skiptime,"
        "button_ascend,button_search,arena_entrance,arena_end,arena_battle,arena_battleover,arena_purchased,arena_uishow,"
        "arena_buttonclick,arena_ticketUI,arena_buyticket,map_switchend,session_start";

    static inline std::function<int()> fetchGameLv;

    void SetGoogleCloudConfig(const std::string& userId, const std::string& version, int sendInterval);
    void ParseWhiteEventInfo();
    void UpdateGameTotalTime(int totalTime) { totalGameTime = totalTime; }
    static std::string FetchVorLvParam();
    static bool CheckNetIsValid();

    void Init() {}
    void OnActive() {}
    void InitCloudAndroidManager(const std::string&) {}
    void CheckGoogleCloudActive() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void LoadLogSaveData() {}
    void SaveLogCacheData() {}
    void IncLogInstId() {}
    void CheckSendLogToGoogleCloud() {}
    void SendAnalyticsEventDirect(const std::vector<GoogleCloudCacheData>&) {}
    void OnOneMinuteUpdate() {}

    std::string userId;
    std::string version;
    std::string firstVersion;
    bool hasSetConfig = false;
    int cloudSendInterval = 0;
    int logInstId = 1;
    int totalGameTime = 0;
    std::vector<GoogleCloudCacheData> lstLogCache;
    std::set<std::string> whiteEvents;

private:
    friend class VorLabs::SingletonBase<GoogleCloudManager>;
    GoogleCloudManager() = default;
};
