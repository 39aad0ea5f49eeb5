#include "platform/ui/Window.h"

#include <algorithm>

namespace UIKit {

void Window::SetContentPane(std::unique_ptr<GComponent> content) {
    if (contentPane_ != nullptr) RemoveChild(contentPane_);
    contentPane_ = content ? static_cast<GComponent*>(AddChild(std::move(content))) : nullptr;
}

GComponent* Window::frame() const {
    return contentPane_ != nullptr ? contentPane_->GetChild<GComponent>("frame") : nullptr;
}

void Window::AddUISource(std::shared_ptr<IUISource> source) {
    if (source) sources_.push_back(std::move(source));
}

void Window::Show() { GRoot::inst().ShowWindow(this); }
void Window::Hide() {
    if (onStage_) DoHideAnimation();
}
void Window::HideImmediately() { GRoot::inst().HideWindowImmediately(this, false); }
void Window::BringToFront() { GRoot::inst().BringToFront(this); }

void Window::OnAddedToStage() {
    onStage_ = true;
    if (!inited_) Init();
    else DoShowAnimation();
}

void Window::OnRemovedFromStage() {
    onStage_ = false;
    OnHide();
}

void Window::Init() {
    if (loading_) return;
    for (const auto& s : sources_) {
        if (s->loaded()) continue;
        loading_ = true;
        s->Load([this] { SourcesLoaded(); });
        return;
    }
    inited_ = true;
    OnInit();
    if (onStage_) DoShowAnimation();
}

void Window::SourcesLoaded() {
    loading_ = false;
    Init();
}

GRoot& GRoot::inst() {
    static GRoot root;
    return root;
}

bool GRoot::HasWindowOnStage(const Window* window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void GRoot::ShowWindow(Window* window) {
    if (window == nullptr) return;
    if (HasWindowOnStage(window)) {
        BringToFront(window);
        return;
    }
    windows_.push_back(window);
    window->OnAddedToStage();
}

void GRoot::HideWindow(Window* window) {
    if (window != nullptr) window->Hide();
}

void GRoot::HideWindowImmediately(Window* window, bool dispose) {
    if (window == nullptr) return;
    auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it != windows_.end()) {
        windows_.erase(it);
        window->OnRemovedFromStage();
    }
    if (dispose && !window->isDisposed()) window->Dispose();
}

void GRoot::BringToFront(Window* window) {
    auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it == windows_.end()) return;
    windows_.erase(it);
    windows_.push_back(window);
}

void GRoot::Update() {
    const std::vector<Window*> snapshot = windows_;
    for (Window* w : snapshot)
        if (HasWindowOnStage(w)) w->OnUpdate();
}

void GRoot::Reset() { windows_.clear(); }

} // namespace UIKit
