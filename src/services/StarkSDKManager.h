/*
 * State is held in public fields that callbacks write and callers may read directly.
 * SetSrarkConfig fills the configuration and should come before GetLocalCacheDBPath, whose result
 * depends on dbName. InitControl attaches the helper component and subscribes to the game-enter
 * event. The storage templates take part in no flow: reads hand back what the caller passed in,
 * and writes keep nothing.
 */
#pragma once
// The adapter of the short-video service's mini-game platform. The game does not run there, so
// its platform calls are empty; it keeps the bookkeeping that turns the platform's callbacks into
// service events, and storage that answers its defaults.
#include "library/SingletonBase.h"
#include "platform/engine/Ref.h"
#include "services/CollectAdapters.h"
#include "platform/services/AnalyticsSink.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameObject;

struct StarkOpenIdResponse {
    std::string anonymous_openid;
};
struct StarkAccessTokenData {
    std::string access_token;
};
struct StarkAccessTokenResponse {
    StarkAccessTokenData data;
};
struct StarkEcpmRecord {
    std::int32_t cost = 0;
    std::int32_t id = 0;
};
struct StarkEcpmData {
    std::vector<StarkEcpmRecord> records;
};
struct StarkEcpmResponse {
    StarkEcpmData data;
};
struct StarkTotalEcpmData {
    std::int32_t id = 0;
    std::int32_t cnt = 0;
    // Wider than StarkEcpmRecord::cost, since a sum can outgrow 32 bits: two records of
    // 2,000,000,000 make 4,000,000,000, above the int32 limit of 2,147,483,647.
    std::int64_t cost = 0;
};

class StarkSDKManager : public VorLabs::SingletonBase<StarkSDKManager> {
public:
    // In the same unit as recordStartTime and the checkTime given to CheckRecordTime, which
    // compares their difference with it.
    static constexpr float MIN_RECORD_TIME = 3.f;
    static constexpr const char* KEY_OPEN_ID = "tiktok_open_id";

    void InitControl(GameObject* rootObj);
    void SetSrarkConfig(const std::string& appId, const std::string& secret, const std::string& version,
                        const std::string& dbEnv, const std::string& dbName);
    // A launch from the platform's side bar announces TET_STARK_REWARD_CHANGE.
    void OnShowOneParam(const std::map<std::string, std::any>& param);
    void CheckSceneSuccess(bool checkRes);
    void OnCheckShortcutExist(bool isExist);
    void OnRecordTimeOutCallback(const std::string& videoPath);
    void OnRecordShareCancelCallback();
    void OnRecordShareSuccessCallback(const std::string& result);
    // True when the recording has lasted at least MIN_RECORD_TIME; otherwise announces a failed share.
    bool CheckRecordTime(float checkTime);
    std::string GetLocalCacheDBPath() const;

    // The key is ignored, so the caller's default decides the result: GetStarkDBData<int>("coins",
    // 5) gives 5, even after a SetStarkDBData for "coins".
    template <class T> T GetStarkDBData(const std::string&, T defVal) { return defVal; }
    template <class T> T GetStarkCloudData(const std::string&, T defVal) { return defVal; }
    // False agrees with the getters: a caller that tests first and one that reads with a default
    // both see an empty store.
    bool HasStarkDBData(const std::string&) const { return false; }
    bool HasStarkCloudData(const std::string&) const { return false; }
    bool CheckFeedEnter() const { return false; }
    template <class T> void SetStarkDBData(const std::string& key, T val) {
        // T is named explicitly so both stores receive the value as the same type.
        SetStarkLocalData<T>(key, val);
        SetStarkCloudData<T>(key, val);
    }
    template <class T> void SetStarkLocalData(const std::string&, T) {}
    template <class T> void SetStarkCloudData(const std::string&, T) {}

    // The empty bodies from here on change none of the fields below and send no event, so a caller
    // must not wait for an answer from them.
    void Init(GameObject*) {}
    void OnActive() {}
    void InitModel() {}
    void LoadLocalDBData() {}
    void ReportCanEnterFeed() {}
    void CheckSceneComplete() {}
    void CheckSceneError(int, const std::string&) {}
    void CheckStarkShortcutExist() {}
    void CheckLogin() {}
    void OnLoginSuccessCallback(const std::string&, const std::string&, bool) {}
    void OnLoginFailedCallback(const std::string&) {}
    void CreateShortcut() {}
    void SendAnalyticsEvent(const std::string&, const AnalyticsParams&) {}
    void StartNavigateToScene() {}
    void NavigateToSceneSuccess() {}
    void NavigateToComplete() {}
    void NavigateToError(int, const std::string&) {}
    void StartRecord() {}
    void StopRecord(bool) {}
    void OnStopRecordCompleteCallback(const std::string&) {}
    void ShareRecord() {}
    void CreateCloudDBCache() {}
    void GetCloudDBData(const std::string&) {}
    void LoadCloudDBData() {}
    void OnLoadDBOverTimeEvent() {}
    void DeleteStarkDBData(const std::string&) {}
    void DeleteStarkLocalData(const std::string&) {}
    void DeleteStarkCloudData(const std::string&) {}
    void CheckUpdateStarkDBData() {}
    void CheckUpdateStarkCloudData() {}
    void CheckUpdateStarkLocalData() {}

    // Written by the recording callbacks, not by StartRecord or StopRecord.
    bool isStartRecord = false;
    bool isRecordShare = false;
    float recordStartTime = 0.f;
    // Seconds since startup, taken from Time::realtimeSinceStartup when a recording times out.
    float recordEndTime = 0.f;
    // Null until InitControl has been given a root object.
    Ref<CollectPostMono> postMono;
    std::string appId, secret, appVersion, openId, dbEnv, dbName;
    bool hasFeedEnter = false;
    // Set when TET_GAME_ENTER is delivered; this class never clears it.
    bool hasGameEnter = false;

private:
    // The constructor is private, so the singleton base needs friendship to create the instance.
    friend class VorLabs::SingletonBase<StarkSDKManager>;
    StarkSDKManager() = default;
    void OnGameEnter(const std::any&) { hasGameEnter = true; }
};
