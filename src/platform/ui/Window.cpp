/*
 * Runs the windows' life cycle and the root that stacks, sizes, updates and sends touches to them.
 * Showing a window puts it on the root's list and then calls back into it, where the first show
 * loads its sources one after another before initialising. A touch is remembered from begin to
 * end, so moves reach its capturers and the end can become a click. Handlers may change the lists
 * while they are walked, which is why several loops run over copies.
 */
#include "platform/ui/Window.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Clock.h"
#include "platform/ui/List.h"
#include "platform/ui/UIConfig.h"

#include <algorithm>
#include <cmath>

namespace UIKit {

// Null just takes the old pane away. The window copies the content's size only while its own is 0
// by 0, so a size set earlier, or by a previous pane, stays.
void Window::SetContentPane(std::unique_ptr<GComponent> content) {
    if (contentPane_ != nullptr) RemoveChild(contentPane_);
    contentPane_ = content ? static_cast<GComponent*>(AddChild(std::move(content))) : nullptr;
    if (contentPane_ != nullptr && width() == 0.f && height() == 0.f)
        SetSize(contentPane_->width(), contentPane_->height());
}

GComponent* Window::frame() const {
    return contentPane_ != nullptr ? contentPane_->GetChild<GComponent>("frame") : nullptr;
}

void Window::AddUISource(std::shared_ptr<IUISource> source) {
    if (source) sources_.push_back(std::move(source));
}

void Window::Show() { GRoot::inst().ShowWindow(this); }
// Off the root this does nothing. An override of DoHideAnimation has to end in HideImmediately, or
// the window stays listed.
void Window::Hide() {
    if (onStage_) DoHideAnimation();
}
void Window::HideImmediately() { GRoot::inst().HideWindowImmediately(this, false); }
void Window::BringToFront() { GRoot::inst().BringToFront(this); }
bool Window::isTopWindow() const { return GRoot::inst().topWindow() == this; }

void Window::OnAddedToStage() {
    // Set before Init, which plays the show animation only when it finds this flag set.
    onStage_ = true;
    if (!inited_) Init();
    else DoShowAnimation();
}

void Window::OnRemovedFromStage() {
    onStage_ = false;
    OnHide();
}

// Starts the first source not yet loaded and returns; SourcesLoaded comes back here for the next.
// With two sources to load, the first pass loads one, the second pass the other, and the third
// reaches OnInit. The loading_ check keeps a hide and new show during a load from starting it
// twice.
void Window::Init() {
    if (loading_) return;
    for (const auto& s : sources_) {
        if (s->loaded()) continue;
        // Set before Load because the callback may run inside that call and clears the flag.
        loading_ = true;
        s->Load([this] { SourcesLoaded(); });
        return;
    }
    inited_ = true;
    OnInit();
    // The window may have been hidden while its sources loaded, or by OnInit. It is then
    // initialised without a show, and the next Show animates it.
    if (onStage_) DoShowAnimation();
}

// One failed source ends the sequence with inited_ still false, so a later Show goes through Init
// again.
void Window::SourcesLoaded() {
    loading_ = false;
    for (const auto& s : sources_)
        if (s->failed()) {
            OnSourcesFailed();
            return;
        }
    Init();
}

// --- GRoot

GRoot::GRoot() {
    screenWidth_ = static_cast<float>(Screen::width());
    screenHeight_ = static_cast<float>(Screen::height());
    Resize();
}

GRoot& GRoot::inst() {
    // Never destroyed: windows held by statics still reach the root while they die at exit.
    static GRoot* root = new GRoot();
    return *root;
}

void GRoot::SetContentScaleFactor(int designWidth, int designHeight) {
    // Resize divides by the design width and by the scale made from it, so neither size may be 0.
    designWidth_ = static_cast<float>(std::max(1, designWidth));
    designHeight_ = static_cast<float>(std::max(1, designHeight));
    Resize();
}

void GRoot::SetScreenSize(int screenWidth, int screenHeight) {
    screenWidth_ = static_cast<float>(std::max(1, screenWidth));
    screenHeight_ = static_cast<float>(std::max(1, screenHeight));
    Resize();
}

// With a 1080 by 1920 design on a 540 by 1200 screen, the scale is 0.5 and the root becomes 1080
// by 2400. Coming from a height of 1920, dh is 480, and a follower 1800 high grows to 2280,
// keeping its distance to the root's height.
void GRoot::Resize() {
    // Portrait: the design width fills the screen's width.
    scale_ = screenWidth_ / designWidth_;
    const float w = designWidth_;
    const float h = screenHeight_ / scale_;
    const float dw = w - width_, dh = h - height_;
    // The scale is already updated here, but followers and listeners hear only of a changed root
    // size. Doubling both screen sides changes the scale alone.
    if (dw == 0.f && dh == 0.f) return;
    width_ = w;
    height_ = h;
    const std::vector<GObject*> followers = relations_;
    for (GObject* o : followers) {
        // Resizing one follower may drop another from relations_, so each pointer from the copy is
        // looked up again before it is used.
        if (std::find(relations_.begin(), relations_.end(), o) == relations_.end()) continue;
        if (o->rootSize_) o->SetSize(o->width() + dw, o->height() + dh);
        if (o->rootCenter_) o->Center(false);
    }
    EventContext context;
    onSizeChanged.Call(&context);
}

void GRoot::AddRelation(GObject* object) {
    if (std::find(relations_.begin(), relations_.end(), object) == relations_.end()) relations_.push_back(object);
}

// Clears the raw pointers the root holds to this object. The touch itself stays listed, so its end
// is still handled, but with began null it makes no click.
void GRoot::ForgetRelations(GObject* object) {
    std::erase(relations_, object);
    for (TouchState& t : touches_) {
        if (t.began == object) t.began = nullptr;
        std::erase(t.capturers, object);
    }
}

bool GRoot::HasWindowOnStage(const Window* window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void GRoot::ShowWindow(Window* window) {
    if (window == nullptr) return;
    // A window already listed is only raised: its show hook and animation don't run again.
    if (HasWindowOnStage(window)) {
        BringToFront(window);
        return;
    }
    // A window on stage gets its frame step from the toolkit's driver.
    Stage::EnsureDriver();
    windows_.push_back(window);
    // A window on the root has its per-frame step from the next frame on.
    Stage::EnsureDriver();
    window->OnAddedToStage();
}

void GRoot::HideWindow(Window* window) {
    if (window != nullptr) window->Hide();
}

void GRoot::HideWindowImmediately(Window* window, bool dispose) {
    if (window == nullptr) return;
    auto it = std::find(windows_.begin(), windows_.end(), window);
    if (it != windows_.end()) {
        // Off the list before the hook, so OnHide sees the window as gone and a second hide
        // doesn't call it again.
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

namespace {
// Visibility and touchability decide, never the look: a graph without fill or an object faded to
// alpha 0 takes the touch like any other.
GObject* HitIn(GObject* o, const Vector2& stagePos) {
    // A hidden or untouchable component shuts out its whole subtree. Later children are tried
    // first, and the component itself is hit only when none of them is. Without clipping, a child
    // can be hit outside its parent's bounds.
    if (!o->visible || !o->touchable) return nullptr;
    if (auto* c = dynamic_cast<GComponent*>(o)) {
        // What a clipping component cuts away takes no touch either.
        if (c->clipsChildren() && !o->ContainsLocal(o->GlobalToLocal(stagePos))) return nullptr;
        for (int i = c->numChildren() - 1; i >= 0; --i)
            if (GObject* hit = HitIn(c->GetChildAt(i), stagePos)) return hit;
    }
    return o->ContainsLocal(o->GlobalToLocal(stagePos)) ? o : nullptr;
}

bool IsWithin(const GObject* o, const GObject* ancestor) {
    for (; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Under a window that is on the root.
bool IsOnStage(const GObject* o) {
    // The nearest window decides, counting the object itself; with no window above it, the object
    // is off stage.
    for (; o != nullptr; o = o->parent())
        if (const auto* w = dynamic_cast<const Window*>(o)) return GRoot::inst().HasWindowOnStage(w);
    return false;
}
} // namespace

GObject* GRoot::HitTest(const Vector2& stagePos) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (GObject* hit = HitIn(*it, stagePos)) return hit;
    return nullptr;
}

GRoot::TouchState* GRoot::FindTouch(int id) {
    for (TouchState& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

// The sender stays the target while current climbs the parents. The captured flag is cleared for
// each object, so a capture counts only for the one whose handler asked for it, and once per
// touch. TouchEnd passes no capture state, as its touch is already off the list.
void GRoot::Dispatch(GObject* target, EventListener GObject::*event, const Vector2& pos, int id, TouchState* capture) {
    EventContext context;
    context.sender = target;
    context.inputPosition = pos;
    context.touchId = id;
    for (GObject* o = target; o != nullptr && !context.stopped; o = o->parent()) {
        context.current = o;
        context.captured = false;
        (o->*event).Call(&context);
        if (o->isDisposed()) break;
        if (context.captured && capture != nullptr &&
            std::find(capture->capturers.begin(), capture->capturers.end(), o) == capture->capturers.end())
            capture->capturers.push_back(o);
    }
}

void GRoot::TouchBegin(const Vector2& stagePos, int touchId) {
    touchPosition_ = stagePos;
    if (FindTouch(touchId) == nullptr) touches_.push_back(TouchState{touchId, nullptr, stagePos, {}});
    GObject* target = HitTest(stagePos);
    TouchState* touch = FindTouch(touchId);
    touch->began = target;
    touch->beganAt = stagePos;
    if (target == nullptr) return;
    // Scroll panes hear the touch before any handler, so stopping the event doesn't keep a list
    // from scrolling.
    for (GObject* o = target; o != nullptr; o = o->parent())
        if (auto* c = dynamic_cast<GComponent*>(o); c != nullptr && c->scrollPane() != nullptr)
            c->scrollPane()->OnTouchBegin(stagePos);
    Dispatch(target, &GObject::onTouchBegin, stagePos, touchId, touch);
}

void GRoot::TouchMove(const Vector2& stagePos, int touchId) {
    touchPosition_ = stagePos;
    TouchState* touch = FindTouch(touchId);
    if (touch == nullptr) return;
    for (GObject* o = touch->began; o != nullptr; o = o->parent())
        if (auto* c = dynamic_cast<GComponent*>(o); c != nullptr && c->scrollPane() != nullptr)
            c->scrollPane()->OnTouchMove(stagePos);
    const std::vector<GObject*> capturers = touch->capturers;
    for (GObject* o : capturers) {
        EventContext context;
        context.sender = o;
        context.current = o;
        context.inputPosition = stagePos;
        context.touchId = touchId;
        o->onTouchMove.Call(&context);
    }
}

void GRoot::TouchEnd(const Vector2& stagePos, int touchId) {
    touchPosition_ = stagePos;
    TouchState* found = FindTouch(touchId);
    if (found == nullptr) return;
    // Copied because the erase below invalidates the pointer. Handlers of the end already find
    // this touch gone from the root.
    const TouchState touch = *found;
    std::erase_if(touches_, [&](const TouchState& t) { return t.id == touchId; });
    bool dragged = false;
    for (GObject* o = touch.began; o != nullptr; o = o->parent())
        if (auto* c = dynamic_cast<GComponent*>(o); c != nullptr && c->scrollPane() != nullptr) {
            dragged = dragged || c->scrollPane()->isDragged();
            c->scrollPane()->OnTouchEnd();
        }
    GObject* target = HitTest(stagePos);
    for (GObject* o : touch.capturers) {
        if (IsWithin(target, o)) continue; // it hears the end as it bubbles
        EventContext context;
        context.sender = o;
        context.current = o;
        context.inputPosition = stagePos;
        context.touchId = touchId;
        o->onTouchEnd.Call(&context);
    }
    if (target != nullptr) Dispatch(target, &GObject::onTouchEnd, stagePos, touchId, nullptr);
    // A drag of a scrolling list is no tap on its item; nor is a finger that slid away.
    const Vector2 moved = stagePos - touch.beganAt;
    // Each axis is measured alone: with a sensitivity of 10, a move of 9 by 9 is still a click,
    // and one of 10 by 0 is not.
    const bool still = std::abs(moved.x) < UIConfig::clickDragSensitivity && std::abs(moved.y) < UIConfig::clickDragSensitivity;
    // Checked after the end handlers, which may have disposed or hidden the object or closed its
    // window.
    if (!dragged && still && touch.began != nullptr && !touch.began->isDisposed() && touch.began->visibleInHierarchy() &&
        IsOnStage(touch.began))
        touch.began->FireClick();
}

// A window hidden by an earlier window's OnUpdate is skipped, and one shown during the loop gets
// its first OnUpdate next frame. The second loop uses the live list, so it already includes the
// new one.
void GRoot::Update() {
    const std::vector<Window*> snapshot = windows_;
    for (Window* w : snapshot)
        if (HasWindowOnStage(w)) w->OnUpdate();
    for (Window* w : windows_) SyncUIPlane(*w);
}

// Drops the lists without calling OnHide; the design and screen sizes stay as they were.
void GRoot::Reset() {
    windows_.clear();
    relations_.clear();
    touches_.clear();
    onSizeChanged.Clear();
}

} // namespace UIKit
