#include "ads/game/AdLabor.h"

#include "economy/features/FeatureManager.h"
#include "library/MsgType.h"
#include "library/TimeManager.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

void AdLabor::Init() { _isInit = true; }

bool AdLabor::CanShowInsertAd() {
    return _isInit && GameLogic::FeatureManager::inst().IsFeatureUnlocked(GameLogic::FeatureEnum::Ad_Insert);
}

void AdLabor::ShowInsertAd(float delay) {
    Debug::Log(Format("AdLabor: ShowInsertAd, delay: {0}", delay));
    if (!CanShowInsertAd() || _insertWaiting) return;
    _insertWaiting = true;
    _accepted.push_back(delay);
    VorLabs::TimeManager::Add(delay, Action<>(&AdLabor::OnInsertDelayOver), false);
}

void AdLabor::OnInsertDelayOver() {
    if (!_insertWaiting) return;
    _insertWaiting = false;
    if (!CanShowInsertAd()) return;
    VorLabs::MsgType::SHOW_INSERT_AD.SafeInvoke();
    ++_shownInsert;
}

void AdLabor::ClearPending() { _insertWaiting = false; }

bool AdLabor::IsVideoAvaiable(const std::string& sceneName) { return !sceneName.empty() && _videoAvaiable; }

void AdLabor::ShowVideo(const std::string& sceneName, const Action<bool>& onAdClose) {
    Debug::Log("AdLabor: ShowVideo, scene: " + sceneName);
    if (!IsVideoAvaiable(sceneName)) return;
    _videoRequests.push_back(sceneName);
    _pendingVideo = onAdClose;
}

void AdLabor::OnVideoClosed(bool canRwd) {
    const Action<bool> onAdClose = std::move(_pendingVideo);
    _pendingVideo = {};
    onAdClose.SafeInvoke(canRwd);
}

void AdLabor::SetVideoAvaiable(bool avaiable) {
    _videoAvaiable = avaiable;
    VorLabs::MsgType::AD_VIDEO_STATE_CHANGE.SafeInvoke(avaiable);
}
