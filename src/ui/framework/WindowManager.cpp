/*
 * Keeps the records of registered windows and runs each open and close as a small state machine.
 * Open() looks up the record, makes or re-shows an instance and hangs a one-shot handler on its
 * onOpened; Close() does the same with onClosed, and those handlers move the id between the
 * opening, opened and closing lists. Only single-instance ids enter the lists, so multi-open
 * windows are known just by their uuid in _dicInstancedWindow. A window that leaves that table
 * passes through _released, which keeps it alive until a later Open() or Close() finds its hide
 * finished.
 */
#include "ui/framework/WindowManager.h"

#include "platform/lang/Log.h"
#include "platform/ui/Window.h"
#include "ui/framework/WindowExtend.h"

#include <algorithm>

namespace {
std::string Name(WindowId id) { return EnumToString(id); }
} // namespace

bool WindowManager::Contains(const std::vector<WindowId>& list, WindowId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void WindowManager::RemoveFrom(std::vector<WindowId>& list, WindowId id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

void WindowManager::Register(WindowId windowId, const std::string& packageName, const BinderType& binderType,
                             const SkinType& uiType, const WindowType& windowType, bool multiOpen) {
    // The first registration wins; a repeat is only logged, so pointers already handed out keep
    // describing the same record.
    if (_dicWindowInfo.contains(windowId)) {
        Debug::LogWarning("@WindowManager registered " + Name(windowId));
        return;
    }
    // The map sorts by id, so the separate vector keeps the registration order that the lookup by
    // class walks.
    _dicWindowInfo.emplace(windowId, WindowInfo{windowId, packageName, binderType, uiType, windowType, multiOpen});
    _dicWindowInfoOrder.push_back(windowId);
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
    auto it = _dicWindowInfo.find(windowId);
    if (it == _dicWindowInfo.end()) {
        Debug::LogWarning("@WindowManager unregister " + Name(windowId));
        return nullptr;
    }
    // Map nodes do not move, so this pointer stays good while further windows are registered; only
    // ResetForTests() clears the records.
    return &it->second;
}

const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
    for (WindowId id : _dicWindowInfoOrder) {
        const WindowInfo& info = _dicWindowInfo.at(id);
        if (info.windowType.type == windowType) return &info;
    }
    return nullptr;
}

WindowExtend* WindowManager::GetWindow(const std::string& uuid) {
    for (const auto& [id, window] : _dicInstancedWindow)
        if (id == uuid) return window.get();
    return nullptr;
}

WindowExtend* WindowManager::GetWindow(WindowId windowId) {
    for (const auto& [id, window] : _dicInstancedWindow)
        if (window->windowInfo != nullptr && window->windowInfo->windowId == windowId) return window.get();
    return nullptr;
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
    std::vector<std::string> out;
    for (const auto& [id, window] : _dicInstancedWindow)
        if (window->windowInfo != nullptr && window->windowInfo->windowId == windowId) out.push_back(id);
    return out;
}

bool WindowManager::HasWindowInStage() {
    for (const auto& [id, window] : _dicInstancedWindow)
        if (UIKit::GRoot::inst().HasWindowOnStage(window.get())) return true;
    return false;
}

bool WindowManager::IsOpened(WindowId windowId) { return Contains(_lstOpenedWindow, windowId); }
bool WindowManager::IsOpening(WindowId windowId) { return Contains(_lstOpeningWindow, windowId); }
bool WindowManager::IsClosing(WindowId windowId) { return Contains(_lstClosingWindow, windowId); }

void WindowManager::Open(WindowId windowId, const std::vector<std::any>& values) { Open(windowId, Action<>(), values); }

void WindowManager::Open(WindowId windowId, const Action<>& onOpened, const std::vector<std::any>& values) {
    // Windows closed earlier have finished their hide by now, unless one is still inside it.
    std::erase_if(_released, [](const std::shared_ptr<WindowExtend>& w) { return !w->isHiding(); });

    const WindowInfo* info = GetWindowInfo(windowId);
    if (info == nullptr) return;
    // Multi-open ids skip these checks, so every call makes another instance.
    if (!info->multiOpen) {
        if (IsOpening(windowId)) {
            Debug::LogWarning("@WindowManager can't open opening window " + Name(windowId));
            return;
        }
        if (IsClosing(windowId)) {
            Debug::LogWarning("@WindowManager can't open closing window " + Name(windowId));
            return;
        }
        if (IsOpened(windowId)) {
            WindowExtend* existing = GetWindow(windowId);
            // An opened id whose window is not showing was hidden but kept: the instance is shown
            // again with the new values. The id is still in the opened list, so this handler only
            // takes it off the opening list.
            if (existing != nullptr && !existing->isShowing()) {
                existing->onOpened += Action<>([existing, windowId, onOpened] {
                    existing->onOpened = {};
                    RemoveFrom(_lstOpeningWindow, windowId);
                    onOpened.SafeInvoke();
                });
                _lstOpeningWindow.push_back(windowId);
                existing->ReShow(values);
                return;
            }
            Debug::LogWarning("@WindowManager window has added into stage " + Name(windowId));
            return;
        }
    }
    std::shared_ptr<WindowExtend> window = info->windowType.create ? info->windowType.create(values) : nullptr;
    if (!window) {
        Debug::LogError("@WindowManager can't create window " + Name(windowId));
        return;
    }
    // Binding comes before the window is listed, as the lookups by id read windowInfo.
    window->BindInfo(info->windowType.type);
    _dicInstancedWindow.emplace_back(window->uuid, window);
    WindowExtend* raw = window.get();
    const bool multiOpen = info->multiOpen;
    // One-shot: it clears onOpened first, so a later re-show does not add the id to the opened
    // list twice.
    raw->onOpened += Action<>([raw, windowId, multiOpen, onOpened] {
        raw->onOpened = {};
        if (!multiOpen) {
            RemoveFrom(_lstOpeningWindow, windowId);
            _lstOpenedWindow.push_back(windowId);
        }
        onOpened.SafeInvoke();
    });
    // Listed before Show(), because a window that opens at once runs the handler inside the call;
    // listing it afterwards would leave the id opening for good.
    if (!multiOpen) _lstOpeningWindow.push_back(windowId);
    raw->Show();
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
    // GetWindows() returns a copy of the uuids, so closing may erase entries from the table while
    // this loop runs.
    for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

void WindowManager::Close(const std::string& uuid, bool onlyHideWhenClose) {
    std::erase_if(_released, [](const std::shared_ptr<WindowExtend>& w) { return !w->isHiding(); });
    WindowExtend* window = GetWindow(uuid);
    if (window == nullptr) return;
    const WindowId windowId = window->windowId();
    const bool multiOpen = window->windowInfo != nullptr && window->windowInfo->multiOpen;
    if (!multiOpen) {
        if (IsOpening(windowId)) {
            Debug::LogWarning("@WindowManager can't close opening window " + Name(windowId));
            return;
        }
        if (IsClosing(windowId)) {
            Debug::LogWarning("@WindowManager can't close closing window " + Name(windowId));
            return;
        }
    }
    if (!window->isShowing() && !window->isHiding()) {
        // Only hidden: nothing is left to play, so the close ends here.
        if (onlyHideWhenClose) return;
        if (!multiOpen) RemoveFrom(_lstOpenedWindow, windowId);
        window->onClosed = {};
        std::shared_ptr<WindowExtend> keep = Forget(uuid);
        if (keep) keep->Dispose();
        return;
    }
    const std::string id = uuid;
    // After a mere hide the instance and its place in the opened list stay, which is what lets the
    // next Open() re-show it; a full close removes both. The uuid is captured by value because the
    // handler can run after the caller's string is gone.
    window->onClosed += Action<>([window, windowId, multiOpen, id] {
        window->onClosed = {};
        if (!multiOpen) RemoveFrom(_lstClosingWindow, windowId);
        if (!window->onlyHideWhenClose) {
            if (!multiOpen) RemoveFrom(_lstOpenedWindow, windowId);
            Forget(id);
        }
    });
    if (!multiOpen) _lstClosingWindow.push_back(windowId);
    // The handler reads this flag when the hide ends, so it must be set before Hide().
    window->onlyHideWhenClose = onlyHideWhenClose;
    window->Hide();
}

// Moves the entry's pointer to _released and returns a second one, so the window outlives its
// removal from the table; an unknown uuid gives nullptr.
std::shared_ptr<WindowExtend> WindowManager::Forget(const std::string& uuid) {
    auto it = std::find_if(_dicInstancedWindow.begin(), _dicInstancedWindow.end(),
                           [&](const auto& entry) { return entry.first == uuid; });
    if (it == _dicInstancedWindow.end()) return nullptr;
    std::shared_ptr<WindowExtend> window = it->second;
    _released.push_back(std::move(it->second));
    _dicInstancedWindow.erase(it);
    return window;
}

void WindowManager::OnWindowFailed(const std::string& uuid) {
    std::shared_ptr<WindowExtend> window = Forget(uuid);
    if (!window) return;
    if (window->windowInfo != nullptr && !window->windowInfo->multiOpen) RemoveFrom(_lstOpeningWindow, window->windowId());
    // Emptied before the hide, so the caller of Open() gets no opened callback for a window that
    // never appeared.
    window->onOpened = {};
    window->onClosed = {};
    UIKit::GRoot::inst().HideWindowImmediately(window.get(), true);
}

std::vector<WindowId> WindowManager::RegisteredIds() { return _dicWindowInfoOrder; }

void WindowManager::ResetForTests() {
    // Taken out of the table first, so lookups made while the windows are hidden find none of
    // them.
    auto windows = std::move(_dicInstancedWindow);
    _dicInstancedWindow.clear();
    for (auto& [id, window] : windows) UIKit::GRoot::inst().HideWindowImmediately(window.get(), false);
    _released.clear();
    _dicWindowInfo.clear();
    _dicWindowInfoOrder.clear();
    _lstOpeningWindow.clear();
    _lstOpenedWindow.clear();
    _lstClosingWindow.clear();
    UIKit::GRoot::inst().Reset();
}
