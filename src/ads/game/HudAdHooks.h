#pragma once
// Hands the HUD the ad layer's parts it cannot reach itself: the real watch-ad button for its
// action row and the fly effects of the effect overlay. Installed at start-up, before the HUD opens.
class HudAdHooks {
public:
    HudAdHooks() = delete;
    static void Install();
    // Back to the HUD's own stand-ins.
    static void Uninstall();
};
