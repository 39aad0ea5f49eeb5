#pragma once
// The guideable-window contract over a window's content frame, shared by the windows that offer it.
#include "platform/engine/Math.h"

#include <string>

namespace UIKit {
class GComponent;
class GObject;
}

namespace GuideableFrame {

// The object at a dotted path below the frame; with wholeFrameForBlank an empty or blank path gives
// the frame itself.
UIKit::GObject* Find(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank);
// Shows the object and its ancestors up to the frame, outermost first; logs "<owner>: component not
// found: <path>" when it is missing.
void Show(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank, const std::string& owner);
void Hide(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank);
Vector2 Position(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank);
Vector2 Size(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank);

} // namespace GuideableFrame
