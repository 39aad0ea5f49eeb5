#pragma once
// The first scene's loading component: prepares loading, registers the windows, pumps the
// main-thread pipeline every frame and opens the loading screen. It sits on GameInit's
// persistent object, so the pump keeps running after the first scene is replaced.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

class PreloadInit : public MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    void InitLoader();
    void LoadUIPack();
    void OnUIPreladComplete();
};
