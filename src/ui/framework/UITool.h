#pragma once
// Adds the UI packages to the toolkit once, queues the callbacks of everybody who asked for a
// package while it is being added, and remembers which packages survive a clean-up.
#include "platform/engine/Math.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/GObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class AssetBundle;

class UITool {
public:
    UITool() = delete;
    using OnBandleLoaded = Action<AssetBundle*, const std::string&>;

    static inline std::string UI_DIR = "UI/";

    static void Init4ABMode(Func<bool, const std::string&> calleeUseBandle,
                            Action<const std::string&, OnBandleLoaded> calleeLoadBandle);
    // onFailed runs instead of onComplete when the package cannot be added (missing or damaged):
    // the failure is logged and the name is neither added nor kept as persistent.
    static void LoadUIPackage(const std::string& packageName, const Action<>& onComplete, bool needDisposeWhenRestart,
                              const std::string& dirOffset, const Action<>& onFailed = {});
    static void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart);
    // Whether the package is in the persistent list.
    static bool HasLoaded(const std::string& packageName);
    static bool IsAdded(const std::string& packageName);
    static void RemovePackage(const std::string& packageName);
    static void RemoveAllPackage();

    // World positions through the main camera and UI stage positions (screen pixels, y down).
    static Vector2 WorldPosToUIGlobalPos(const Vector3& worldPos);
    static Vector2 WorldPosToUILocalPos(const UIKit::GObject& component, const Vector3& worldPos);
    static Vector3 UIGlobalPosToWorldPos(const Vector2& uiGlobalPos, float cameraForwardZ);
    static Vector3 UILocalPosToWorldPos(const UIKit::GObject& component, const Vector2& localPos, float cameraForwardZ);

    // Sets a plain text (no markup, no variables) unless the field shows exactly that already:
    // the HUD's counters and the world bars are fed every frame with mostly the same text.
    static void SetPlainText(UIKit::GTextField* field, const std::string& value);

    static const std::vector<std::string>& AddedPackages() { return _lstPackAdded; }
    static void ResetForTests();

private:
    static void OnPackAdded(const std::string& name);
    static void OnPackFailed(const std::string& name);
    // Adds the package from its bundle (named packName, or the bundle's own name when that is
    // empty); false (logged) when there is no bundle or no description in it.
    static bool OnPackBandleLoaded(AssetBundle* bundle, const std::string& packName);

    static inline std::vector<std::string> _lstPackAdded;
    static inline std::vector<std::string> _lstPackPersistence;
    static inline std::map<std::string, std::vector<Action<>>> _dicLoadingCallBack;
    static inline std::map<std::string, std::vector<Action<>>> _dicFailedCallBack;
    static inline Func<bool, const std::string&> _calleeUseBandleMode;
    static inline Action<const std::string&, OnBandleLoaded> _calleeLoadBandle;
};
