/*
 * Turns platform callbacks into service events and keeps the recording flags and times that go
 * with them. Outcomes leave through ThirdEvent::SendEvent, so listeners hear them at a later
 * main-thread pump and not inside the callback. InitControl has to run before the game-enter event
 * is delivered, or hasGameEnter stays false.
 */
#include "services/StarkSDKManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/CollectAdapters.h"
#include "services/ThirdEvent.h"

#include <filesystem>

namespace {

bool IsText(const std::map<std::string, std::any>& param, const char* key, const char* expected) {
    const auto it = param.find(key);
    if (it == param.end()) return false;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // text stored as const char* counts as no match.
    const std::string* text = std::any_cast<std::string>(&it->second);
    return text && *text == expected;
}

} // namespace

void StarkSDKManager::InitControl(GameObject* rootObj) {
    // Without a root object postMono keeps its value, yet the listener below is still registered.
    // A repeated call does not double it, because AddListener replaces an equal one.
    if (rootObj) postMono = rootObj->AddComponent<CollectPostMono>();
    ThirdEvent::inst().AddListener(THIRD_EVENT_TYPE::TET_GAME_ENTER, ThirdEventListener::Bind(this, &StarkSDKManager::OnGameEnter));
}

void StarkSDKManager::SetSrarkConfig(const std::string& id, const std::string& key, const std::string& version,
                                     const std::string& env, const std::string& name) {
    appId = id;
    secret = key;
    appVersion = version;
    dbEnv = env;
    dbName = name;
}

void StarkSDKManager::OnShowOneParam(const std::map<std::string, std::any>& param) {
    // Both entries must match; any other launch is ignored without an event.
    if (IsText(param, "launchFrom", "homepage") && IsText(param, "location", "sidebar_card"))
        ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_STARK_REWARD_CHANGE, true);
}

void StarkSDKManager::CheckSceneSuccess(bool checkRes) { ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_STARK_CHECK_SIDEBAR, checkRes); }

void StarkSDKManager::OnCheckShortcutExist(bool isExist) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_STARK_SHORTCUT_EXIST, isExist);
}

void StarkSDKManager::OnRecordTimeOutCallback(const std::string&) {
    isStartRecord = false;
    recordEndTime = Time::realtimeSinceStartup();
}

void StarkSDKManager::OnRecordShareCancelCallback() {
    isStartRecord = true;
    isRecordShare = false;
}

void StarkSDKManager::OnRecordShareSuccessCallback(const std::string&) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_STARK_RECORD_SHARE, true);
}

bool StarkSDKManager::CheckRecordTime(float checkTime) {
    // The limit is inclusive: with a start of 10, a check at 13 passes, while one at 12.5 gives
    // 2.5 and announces the failed share.
    if (checkTime - recordStartTime >= MIN_RECORD_TIME) return true;
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_STARK_RECORD_SHARE, false);
    return false;
}

std::string StarkSDKManager::GetLocalCacheDBPath() const {
    // An empty dbName selects "vordb". Keep the name relative: joining an absolute path would
    // replace the data directory. Only the path is built here; no file is created.
    return (std::filesystem::path(Application::persistentDataPath()) / (dbName.empty() ? std::string("vordb") : dbName)).string();
}
