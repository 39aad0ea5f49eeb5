#pragma once
// The window registry: windows are registered once under an identifier and from then on opened
// and closed by it. Single-instance windows are tracked as opening, opened or closing, so a second
// open or close that arrives while the first is under way is refused with a warning.
// Main thread only.
#include "core/startup/WindowId.h"
#include "platform/lang/Delegate.h"
#include "ui/framework/WindowInfo.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class WindowExtend;

class WindowManager {
public:
    WindowManager() = delete;

    static void Register(WindowId windowId, const std::string& packageName, const BinderType& binderType,
                         const SkinType& uiType, const WindowType& windowType, bool multiOpen);
    // nullptr (with the warning "@WindowManager unregister <id>") for an unregistered id.
    static const WindowInfo* GetWindowInfo(WindowId windowId);
    // The first registration whose window class is exactly that class; no message.
    static const WindowInfo* GetWindowInfo(std::type_index windowType);

    static WindowExtend* GetWindow(const std::string& uuid);
    static WindowExtend* GetWindow(WindowId windowId);
    template <class T> static T* GetWindow(WindowId windowId) { return dynamic_cast<T*>(GetWindow(windowId)); }
    static std::vector<std::string> GetWindows(WindowId windowId);
    template <class T> static std::vector<T*> GetWindows(WindowId windowId) {
        std::vector<T*> out;
        for (const std::string& uuid : GetWindows(windowId))
            if (T* t = dynamic_cast<T*>(GetWindow(uuid))) out.push_back(t);
        return out;
    }
    static bool HasWindowInStage();
    static bool IsOpened(WindowId windowId);
    static bool IsOpening(WindowId windowId);
    static bool IsClosing(WindowId windowId);

    static void Open(WindowId windowId, const Action<>& onOpened, const std::vector<std::any>& values);
    static void Open(WindowId windowId, const std::vector<std::any>& values = {});
    static void Close(const std::string& uuid, bool onlyHideWhenClose);
    static void Close(WindowId windowId, bool onlyHideWhenClose);

    // A window whose UI package could not be loaded: its open ends and it is disposed unseen.
    static void OnWindowFailed(const std::string& uuid);

    static std::vector<WindowId> RegisteredIds();
    // Forgets registrations and windows (tests).
    static void ResetForTests();

private:
    static bool Contains(const std::vector<WindowId>& list, WindowId id);
    static void RemoveFrom(std::vector<WindowId>& list, WindowId id);
    static std::shared_ptr<WindowExtend> Forget(const std::string& uuid);

    static inline std::map<WindowId, WindowInfo> _dicWindowInfo;
    static inline std::vector<WindowId> _dicWindowInfoOrder;
    static inline std::vector<WindowId> _lstOpeningWindow;
    static inline std::vector<WindowId> _lstOpenedWindow;
    static inline std::vector<WindowId> _lstClosingWindow;
    // uuid -> instance, in creation order.
    // Never destroyed: a window still open at exit would otherwise be freed after the event slots
    // it lets go of in its destructor.
    static inline std::vector<std::pair<std::string, std::shared_ptr<WindowExtend>>>& _dicInstancedWindow =
        *new std::vector<std::pair<std::string, std::shared_ptr<WindowExtend>>>();
    // Fully closed windows, kept until the next open or close begins (a window is still running
    // its own hide when it leaves the registry); never destroyed, as above.
    static inline std::vector<std::shared_ptr<WindowExtend>>& _released = *new std::vector<std::shared_ptr<WindowExtend>>();
};
