/*
 * Switches a controller's page and carries the change to the objects that depend on it. The
 * setters lead to Change, which records the new page, lets the parent component re-apply the gears
 * bound to this controller, and only then calls the listeners, so they see the objects already
 * updated. Gears with a value map look up the selected index and fall back to their default.
 */
#include "platform/ui/Controller.h"

#include "platform/ui/GObject.h"

#include <algorithm>

namespace UIKit {

Controller::Controller(std::string controllerName, std::vector<std::string> pageNames)
    : name(std::move(controllerName)), pages_(std::move(pageNames)) {}

void Controller::SetSelectedIndex(int index) { Change(index, true); }
void Controller::SetSelectedIndexQuietly(int index) { Change(index, false); }

void Controller::Change(int index, bool notify) {
    // Page 0 is selected from the start, so choosing 0 on a new controller applies no gear and
    // calls no listener.
    if (index < 0 || index >= pageCount() || index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    if (parent != nullptr) parent->ApplyController(this);
    if (notify) {
        EventContext context;
        context.data = index;
        onChanged.Call(&context);
    }
}

const std::string& Controller::selectedPage() const { return GetPageName(selected_); }

void Controller::SetSelectedPage(std::string_view pageName) {
    const int index = GetPageIndex(pageName);
    if (index >= 0) SetSelectedIndex(index);
}

int Controller::GetPageIndex(std::string_view pageName) const {
    auto it = std::find(pages_.begin(), pages_.end(), pageName);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

const std::string& Controller::GetPageName(int index) const {
    // A reference is returned, so the fallback has to outlive the call.
    static const std::string none;
    return index >= 0 && index < pageCount() ? pages_[static_cast<std::size_t>(index)] : none;
}

void GearDisplay::Apply() {
    owner->visible = std::find(pages.begin(), pages.end(), controller->selectedIndex()) != pages.end();
}

void GearFlag::Apply() {
    auto it = values.find(controller->selectedIndex());
    const bool value = it == values.end() ? defaultValue : it->second;
    if (property == Property::Touchable) owner->touchable = value;
    else owner->grayed = value;
}

void GearXY::Apply() {
    auto it = values.find(controller->selectedIndex());
    const Vector2 target = it == values.end() ? defaultValue : it->second;
    // The gear itself is the tween's target, so this stops its own earlier move, which would
    // otherwise keep writing the position against the new one.
    GTween::Kill(this, false);
    if (tween && !disableAllTweenEffect && duration > 0.f && target != owner->xy()) {
        GObject* o = owner;
        GTween::To(o->xy(), target, duration).SetEase(ease).SetTarget(this).OnUpdate([o](const Vector4& v) {
            o->SetXY(v.x, v.y);
        });
    } else {
        owner->SetXY(target);
    }
}

void GearText::Apply() {
    auto it = values.find(controller->selectedIndex());
    owner->SetText(it == values.end() ? defaultValue : it->second);
}

} // namespace UIKit
