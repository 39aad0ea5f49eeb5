#pragma once
// What a window offers the guide: its UI objects by a dotted child path ("a.b.c", resolved one
// level at a time from the window's content frame), shown, hidden and measured in root coordinates.
#include "platform/engine/Math.h"

#include <string>

namespace UIKit {
class GObject;
}

class IGuideableWindow {
public:
    virtual ~IGuideableWindow() = default;
    // Makes the object and its ancestors up to the frame visible; logs when not found.
    virtual void ShowUIObject(const std::string& path) = 0;
    // Makes that object alone invisible; nothing when not found.
    virtual void HideUIObject(const std::string& path) = 0;
    virtual UIKit::GObject* GetUIObject(const std::string& path) = 0;
    // The object's top-left corner in root coordinates; zero when missing.
    virtual Vector2 GetUIObjectPosition(const std::string& path) = 0;
    // Width and height; zero when missing.
    virtual Vector2 GetUIObjectSize(const std::string& path) = 0;
};
