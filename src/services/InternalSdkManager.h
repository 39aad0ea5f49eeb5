#pragma once
// The service layer's sequencer: asks for consent first, then starts the services, and announces
// that the layer is ready once consent and Firebase are both done, whatever their outcome.
#include "library/SingletonBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <any>
#include <map>
#include <string>

class InternalSdkManager : public VorLabs::SingletonBase<InternalSdkManager> {
public:
    static constexpr const char* VOR_FB4A = "fb4a";
    static constexpr const char* VOR_IG4A = "ig4a";
    static constexpr const char* VOR_CROSS = "vornath";
    static constexpr const char* VOR_VUV_PLAY = "google-play";
    static constexpr const char* VOR_VUV = "google";

    void Init(GameObject* rootObj, bool banUmp);
    void InitThirdSdk();
    void InitSdk() { InitThirdSdk(); }
    void OnActive();
    // Start steps of services this build does not connect; the sequence does not take them.
    void InitQuarvelsSdk() {}
    void InitLomariSdk() {}
    void InitGameAnalyticsSDK() {}
    void InitStarkSdk() {}
    void InitPelicorSdk() {}
    void InitGoogleCloud() {}
    void InitNotification() {}
    void InitSingularSdk() {}
    void CheckGetAppSetId() {}
    // The tracking-permission step; the start-up sequence does not take it.
    void RequestIDFAPermission(GameObject* rootObj);

    bool isUmpInit() const { return _isUmpInit; }
    bool isFirebaseInit() const { return _isFirebaseInit; }
    GameObject* rootObj() const { return _rootObj.get(); }
    const std::string& utmCampaign() const { return _utmCampaign; }
    const std::string& utmSource() const { return _utmSource; }
    const std::string& utmContent() const { return _utmContent; }

private:
    friend class VorLabs::SingletonBase<InternalSdkManager>;
    InternalSdkManager() = default;

    void OnUmpFinished();
    void MarkUmpDone();
    void OnFirebaseInit(const std::any&);
    void OnFbDeepLink(const std::any&) {}
    void OnInstallReferrer(const std::any& arg);
    void HandleReferrer(const std::map<std::string, std::string>& fields);
    void OnIdfaPermission(const std::any&);
    void CheckReady();

    Ref<GameObject> _rootObj;
    bool _isUmpInit = false;
    bool _isFirebaseInit = false;
    bool _readySent = false;
    int _logHook = -1;
    std::string _utmCampaign;
    std::string _utmSource;
    std::string _utmContent;
};
