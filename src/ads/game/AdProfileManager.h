#pragma once
// The counterpart of the ad analytics for counting ad shows. It counts nothing: every count is
// 0 and nothing is stored; it only listens for full-screen shows and can send a show event.
#include "library/SingletonBase.h"

#include <any>
#include <map>
#include <string>
#include <vector>

struct AdProfileInfo {
    int adShowCnt = 0;
};

struct AdShowSendEventParam {
    AdShowSendEventParam(int type, int cnt, std::string name) : adType(type), checkAdCnt(cnt), eventName(std::move(name)) {}
    int adType;
    int checkAdCnt;
    std::string eventName;
};

class AdProfileManager : public VorLabs::SingletonBase<AdProfileManager> {
public:
    void Init() {}
    void LoadAdSaveProfileInfo() {}
    // Listens for the ad network's full-screen shows.
    void InitControl();
    void OnAdMobAdShowEvent(const std::any&) {}
    void AddAdShowSentEventParam(int, int, const std::string&) {}
    void CheckSendAdShowEvent() {}
    int GetAdShowCnt(int) const { return 0; }
    // "fb_" + name to Facebook, "sgl_" + name to Singular, the name itself to Firebase.
    void SendAdShowEvent(const std::string& eventName);

private:
    friend class VorLabs::SingletonBase<AdProfileManager>;
    AdProfileManager() = default;

    bool _isInitComplete = false;
    std::map<std::string, AdProfileInfo> _dicAdProfileInfo;
    std::vector<AdShowSendEventParam> _lstSendEventParam;
};
