/*
 * Loads a UI package once and shares the result among the callers who wait for it. A request is
 * answered at once when the package is already added, joins the queue when a load is running, and
 * otherwise starts a load from the UI folder or through the bundle delegates. A finished load goes
 * to OnPackAdded or OnPackFailed, which empty both queues and run one set of callbacks. The
 * remaining functions convert between world and UI positions and set field texts.
 */
#include "ui/framework/UITool.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

void UITool::Init4ABMode(Func<bool, const std::string&> calleeUseBandle,
                         Action<const std::string&, OnBandleLoaded> calleeLoadBandle) {
    _calleeUseBandleMode = std::move(calleeUseBandle);
    _calleeLoadBandle = std::move(calleeLoadBandle);
}

void UITool::LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
    LoadUIPackage(packageName, Action<>(), needDisposeWhenRestart, "");
}

void UITool::LoadUIPackage(const std::string& packageName, const Action<>& onComplete, bool needDisposeWhenRestart,
                           const std::string& dirOffset, const Action<>& onFailed) {
    // Recorded before the early returns, so a later caller can make an added or loading package
    // persistent. Passing true afterwards does not take that back.
    if (!needDisposeWhenRestart && !Contains(_lstPackPersistence, packageName)) _lstPackPersistence.push_back(packageName);
    if (Contains(_lstPackAdded, packageName)) {
        onComplete.SafeInvoke();
        return;
    }
    if (auto it = _dicLoadingCallBack.find(packageName); it != _dicLoadingCallBack.end()) {
        auto& waiting = it->second;
        // An equal callback is queued once, and its onFailed is skipped with it, which keeps both
        // lists the same length.
        if (std::find(waiting.begin(), waiting.end(), onComplete) == waiting.end()) {
            waiting.push_back(onComplete);
            _dicFailedCallBack[packageName].push_back(onFailed);
        }
        return;
    }
    // The queues must exist before the load starts, as OnPackAdded and OnPackFailed may run before
    // this call returns.
    _dicLoadingCallBack[packageName] = {onComplete};
    _dicFailedCallBack[packageName] = {onFailed};
    if (_calleeUseBandleMode && _calleeUseBandleMode(packageName)) {
        _calleeLoadBandle.SafeInvoke(packageName,
                                     OnBandleLoaded([packageName](AssetBundle* bundle, const std::string& packName) {
                                         // Callbacks wait under the requested name.
                                         if (OnPackBandleLoaded(bundle, packName)) OnPackAdded(packageName);
                                         else OnPackFailed(packageName);
                                     }));
        return;
    }
    // No separator is added: "UI/" with offset "hud/" and name "Main" gives "UI/hud/Main". The
    // offset is not part of the key, so one name under two offsets counts as one package.
    if (UIKit::UIPackage::AddPackage(UI_DIR + dirOffset + packageName) == nullptr) {
        OnPackFailed(packageName);
        return;
    }
    OnPackAdded(packageName);
}

bool UITool::OnPackBandleLoaded(AssetBundle* bundle, const std::string& packName) {
    if (bundle == nullptr) {
        Debug::LogError("UI package " + packName + ": no asset bundle arrived");
        return false;
    }
    const std::string name = packName.empty() ? bundle->name() : packName;
    return UIKit::UIPackage::AddPackage(*bundle, name + UIKit::UIPackage::DescriptionSuffix) != nullptr;
}

void UITool::OnPackAdded(const std::string& name) {
    if (!Contains(_lstPackAdded, name)) _lstPackAdded.push_back(name);
    _dicFailedCallBack.erase(name);
    auto it = _dicLoadingCallBack.find(name);
    if (it == _dicLoadingCallBack.end()) return;
    // Moved out and erased before the calls, so a callback that loads or removes packages cannot
    // disturb the list being walked.
    const std::vector<Action<>> waiting = std::move(it->second);
    _dicLoadingCallBack.erase(it);
    for (const Action<>& callback : waiting) callback.SafeInvoke();
}

void UITool::OnPackFailed(const std::string& name) {
    Debug::LogError("UI package " + name + " failed to load; its windows do not open");
    // The name leaves the persistent list and both queues before the callbacks run, so one of them
    // can start a fresh load.
    std::erase(_lstPackPersistence, name);
    _dicLoadingCallBack.erase(name);
    auto it = _dicFailedCallBack.find(name);
    if (it == _dicFailedCallBack.end()) return;
    const std::vector<Action<>> waiting = std::move(it->second);
    _dicFailedCallBack.erase(it);
    for (const Action<>& callback : waiting) callback.SafeInvoke();
}

bool UITool::HasLoaded(const std::string& packageName) { return Contains(_lstPackPersistence, packageName); }

bool UITool::IsAdded(const std::string& packageName) { return Contains(_lstPackAdded, packageName); }

void UITool::RemovePackage(const std::string& packageName) {
    auto it = std::find(_lstPackAdded.begin(), _lstPackAdded.end(), packageName);
    if (it == _lstPackAdded.end()) return;
    UIKit::UIPackage::RemovePackage(packageName);
    _lstPackAdded.erase(it);
}

void UITool::RemoveAllPackage() {
    // RemovePackage erases from _lstPackAdded, so the names are collected first; a loop that
    // removed as it went would use invalid iterators.
    std::vector<std::string> removable;
    for (const std::string& name : _lstPackAdded)
        if (!Contains(_lstPackPersistence, name)) removable.push_back(name);
    for (const std::string& name : removable) RemovePackage(name);
}

void UITool::ResetForTests() {
    UI_DIR = "UI/";
    _lstPackAdded.clear();
    _lstPackPersistence.clear();
    _dicLoadingCallBack.clear();
    _dicFailedCallBack.clear();
    _calleeUseBandleMode = {};
    _calleeLoadBandle = {};
    UIKit::UIPackage::RemoveAllPackages();
}

void UITool::SetPlainText(UIKit::GTextField* field, const std::string& value) {
    if (field == nullptr || (!field->templateVars && field->rawText() == value && field->text() == value)) return;
    field->SetText(value);
}

Vector2 UITool::WorldPosToUIGlobalPos(const Vector3& worldPos) {
    const Camera* camera = Camera::main();
    // Without a main camera the answer is zero, which callers cannot tell from a real position.
    if (camera == nullptr) return Vector2(0.f);
    Vector3 screen = camera->WorldToScreenPoint(worldPos);
    // Behind the camera the projection mirrors; flip it back.
    if (screen.z < 0.f) {
        screen.x = -screen.x;
        screen.y = -screen.y;
    }
    // Screen y counts up from the bottom and UI y down from the top: at height 720, y 700 becomes
    // 20.
    return Vector2(screen.x, static_cast<float>(Screen::height()) - screen.y);
}

Vector2 UITool::WorldPosToUILocalPos(const UIKit::GObject& component, const Vector3& worldPos) {
    return component.GlobalToLocal(WorldPosToUIGlobalPos(worldPos));
}

Vector3 UITool::UIGlobalPosToWorldPos(const Vector2& uiGlobalPos, float cameraForwardZ) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return Vector3(0.f);
    // The same flip backwards, 20 to 700 at height 720, with cameraForwardZ as the point's depth
    // from the camera.
    return camera->ScreenToWorldPoint(
        Vector3(uiGlobalPos.x, static_cast<float>(Screen::height()) - uiGlobalPos.y, cameraForwardZ));
}

Vector3 UITool::UILocalPosToWorldPos(const UIKit::GObject& component, const Vector2& localPos, float cameraForwardZ) {
    return UIGlobalPosToWorldPos(component.LocalToGlobal(localPos), cameraForwardZ);
}
