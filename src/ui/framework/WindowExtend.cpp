#include "ui/framework/WindowExtend.h"

#include "platform/engine/Input.h"
#include "platform/lang/Log.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowResource.h"

#include <cstdio>
#include <memory>
#include <random>

namespace {
std::string NewUuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return buf;
}
} // namespace

WindowExtend::WindowExtend() : uuid(NewUuid()) { bringToFontOnClick = false; }

void WindowExtend::BindInfo(std::type_index ownType) {
    windowInfo = WindowManager::GetWindowInfo(ownType);
    if (windowInfo != nullptr) AddUISource(std::make_shared<WindowResource>(windowInfo->packageName));
}

WindowId WindowExtend::windowId() const { return windowInfo != nullptr ? windowInfo->windowId : WindowId{}; }

void WindowExtend::Close() { Close(false); }

void WindowExtend::Close(bool onlyHide) {
    onlyHideWhenClose = onlyHide;
    WindowManager::Close(uuid, onlyHide);
}

void WindowExtend::ReShow(const std::vector<std::any>&) { Show(); }

void WindowExtend::OnInit() {
    Window::OnInit();
    if (windowInfo != nullptr && windowInfo->skinType.CreateInstance)
        SetContentPane(windowInfo->skinType.CreateInstance());
    if (fitType == FitScreen::None) Debug::LogWarning("@WindowExtend unhandle fitType " + EnumToString(fitType));
}

void WindowExtend::OnShown() { Window::OnShown(); }

void WindowExtend::DoShowAnimation() {
    onOpened.SafeInvoke();
    calleeWindowOpen.SafeInvoke();
    // The show and hide transitions are not played by this toolkit: every show completes at once.
    OnShown();
}

void WindowExtend::DoHideAnimation() { HideImmediately(); }

void WindowExtend::OnHide() {
    _inHide = true;
    Window::OnHide();
    if (onlyHideWhenClose && windowInfo != nullptr && windowInfo->multiOpen) {
        Debug::LogError("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    onClosed.SafeInvoke();
    calleeWindowClose.SafeInvoke();
    if (!onlyHideWhenClose) UIKit::GRoot::inst().HideWindowImmediately(this, true);
    _inHide = false;
}

void WindowExtend::OnUpdate() {
    Window::OnUpdate();
    if (closeWhenEscape && Input::GetKeyDown(KeyCode::Escape) && UIKit::GRoot::inst().topWindow() == this &&
        isShowing())
        Close(onlyHideWhenClose);
}

void WindowExtend::OnCloseBtnClick() { Close(); }

void WindowExtend::Dispose() {
    onOpened = {};
    onClosed = {};
    Window::Dispose();
}
