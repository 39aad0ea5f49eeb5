/*
 * Resolves a path below a window's frame to one object, then shows, hides or measures it. Find
 * does the lookup for the other functions, which handle a null result in their own way: Show logs
 * it, Hide ignores it, and Position and Size return zero.
 */
#include "ui/framework/GuideableFrame.h"

#include "platform/lang/Log.h"
#include "platform/ui/GObject.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace GuideableFrame {

UIKit::GObject* Find(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank) {
    if (frame == nullptr) return nullptr;
    // An empty path counts as blank, since all_of is true for no characters. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank && wholeFrameForBlank) return frame;
    return frame->GetChildByPath(path);
}

void Show(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank, const std::string& owner) {
    UIKit::GObject* target = Find(frame, path, wholeFrameForBlank);
    if (target == nullptr) {
        Debug::LogError(owner + ": component not found: " + path);
        return;
    }
    std::vector<UIKit::GObject*> chain;
    // For "a.b" the chain is b, a, and the reversed walk shows a first. The frame is left out, so
    // its own visibility stays as it was unless it is the target.
    for (UIKit::GObject* o = target; o != nullptr && o != frame; o = o->parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->visible = true;
    if (target == frame) frame->visible = true;
}

void Hide(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank) {
    if (UIKit::GObject* target = Find(frame, path, wholeFrameForBlank)) target->visible = false;
}

Vector2 Position(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank) {
    UIKit::GObject* target = Find(frame, path, wholeFrameForBlank);
    return target != nullptr ? target->LocalToRoot(Vector2(0.f)) : Vector2(0.f);
}

Vector2 Size(UIKit::GComponent* frame, const std::string& path, bool wholeFrameForBlank) {
    UIKit::GObject* target = Find(frame, path, wholeFrameForBlank);
    return target != nullptr ? target->size() : Vector2(0.f);
}

} // namespace GuideableFrame
