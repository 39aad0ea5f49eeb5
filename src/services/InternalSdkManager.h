#pragma once
// The service layer's sequencer: asks for consent first, then starts the services, and announces
// that the layer is ready once consent and Firebase are both done, whatever their outcome.
#include "library/SingletonBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <any>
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
    void OnActive() {}

    bool isUmpInit() const { return _isUmpInit; }
    bool isFirebaseInit() const { return _isFirebaseInit; }
    GameObject* rootObj() const { return _rootObj.get(); }

private:
    friend class VorLabs::SingletonBase<InternalSdkManager>;
    InternalSdkManager() = default;

    void OnUmpFinished();
    void MarkUmpDone();
    void OnFirebaseInit(const std::any&);
    void CheckReady();

    Ref<GameObject> _rootObj;
    bool _isUmpInit = false;
    bool _isFirebaseInit = false;
    bool _readySent = false;
};
