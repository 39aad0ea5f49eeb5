#pragma once
// Registers every window of the game with the window framework once, package by package, and
// offers four thin opening helpers.
#include "core/startup/WindowId.h"
#include "ui/framework/WindowInfo.h"

#include <string>
#include <vector>

#include "platform/lang/Delegate.h"

class WinTool {
public:
    WinTool() = delete;

    // One registration row.
    struct Window {
        WindowId windowId;
        SkinType skinType;
        WindowType windowType;
        bool multiOpen;
        Window(WindowId windowId, SkinType uiType, WindowType windowType, bool multiOpen)
            : windowId(windowId), skinType(std::move(uiType)), windowType(std::move(windowType)), multiOpen(multiOpen) {}
    };

    // Once per process; later calls do nothing.
    static void RegisterWindows();
    static void InitWindowPackage(const BinderType& binderType, const std::string& packageName,
                                  const std::vector<Window>& windowList);

    static void ShowAsk(const std::string& ubbContent, const Action<>& onConfirm, const Action<>& onCancel);
    static void ShowConfirm(const std::string& ubbContent, const std::string& title);
    static void FlashTip(const std::string& htmlText);
    static void Blink(const Action<>& onBlink);
    static void BlockTouch(bool block);

    static bool isRegistered() { return _isRegistered; }
    // Registers again on the next call (tests; the window registry is emptied with it).
    static void ResetForTests() { _isRegistered = false; }

private:
    static inline bool _isRegistered = false;
};
