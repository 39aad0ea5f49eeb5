#pragma once
// Starts the service layer once, from the loading screen, and turns its two start-up events into
// the game's own signals (UMP_INIT, LOBBY_THIRD_INIT_COMPLETE). Lives on a persistent object of
// the first scene.
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"

#include <any>

class ThirdInit : public VorLabs::SingletonMonoBase<ThirdInit> {
public:

    void Awake() override;
    void OnDestroy() override;
    void Init();

    bool hasInit() const { return _hasInit; }
    bool isUmpInit() const { return _isUmpInit; }

private:
    void OnUmpInitComplete(const std::any&);
    void OnThirdSdkInitComplete(const std::any&);
    void OnApplicationPause(bool paused);

    bool _hasInit = false;
    bool _isUmpInit = false;
};
