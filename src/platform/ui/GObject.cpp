#include "platform/ui/GObject.h"

#include <algorithm>

namespace UIKit {

void GObject::BringToFront() {
    if (parent_ != nullptr) parent_->SetChildIndex(this, parent_->numChildren() - 1);
}

GObject* GComponent::AddChild(std::unique_ptr<GObject> child) {
    if (!child) return nullptr;
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

GObject* GComponent::GetChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

GObject* GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<GObject> GComponent::RemoveChild(GObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void GComponent::SetChildIndex(GObject* child, int index) {
    std::unique_ptr<GObject> c = RemoveChild(child);
    if (!c) return;
    index = std::clamp(index, 0, numChildren());
    c->parent_ = this;
    children_.insert(children_.begin() + index, std::move(c));
}

void GComponent::Dispose() {
    for (auto& c : children_) c->Dispose();
    GObject::Dispose();
}

} // namespace UIKit
