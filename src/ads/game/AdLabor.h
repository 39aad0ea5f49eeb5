#pragma once
// The game's ad rules. Interstitials are asked for with a delay only; a request is accepted and
// waits its delay of game time, then shows if it still may.
#include "platform/lang/Delegate.h"

#include <string>
#include <vector>

class AdLabor {
public:
    AdLabor() = delete;

    // Real seconds after a rewarded video closed before an interstitial may show.
    static constexpr float VIDEO_TO_INSERT_COOLDOWN = 120.f;

    static void Init();
    static void ShowInsertAd(float delay);
    // Whether an interstitial may be shown now.
    static bool CanShowInsertAd();
    static void ClearPending();

    // Rewarded videos, as the watch-ad button asks for them. Until the ad network answers, a
    // request waits for the ad layer to report the close (OnVideoClosed), which runs its reward
    // callback once; a newer request replaces a waiting one.
    static bool IsVideoAvaiable(const std::string& sceneName);
    static void ShowVideo(const std::string& sceneName, const Action<bool>& onAdClose);
    static void OnVideoClosed(bool canRwd);
    // The ad layer's report of a change in video availability (raises AD_VIDEO_STATE_CHANGE).
    static void SetVideoAvaiable(bool avaiable);
    static const std::vector<std::string>& videoRequests() { return _videoRequests; }

    static bool isInit() { return _isInit; }
    static bool insertWaiting() { return _insertWaiting; }
    // Every accepted request's delay, in order (what the ad layer was asked for).
    static const std::vector<float>& acceptedRequests() { return _accepted; }
    static int shownInsertCount() { return _shownInsert; }

private:
    static void OnInsertDelayOver();

    static inline bool _isInit = false;
    static inline bool _insertWaiting = false;
    static inline std::vector<float> _accepted;
    static inline int _shownInsert = 0;
    static inline bool _videoAvaiable = false;
    static inline Action<bool> _pendingVideo;
    static inline std::vector<std::string> _videoRequests;
};
