/*
 * Implements the tree of UI objects: geometry, clicks, gears, tweens, texts and the engine objects
 * shown with them. A component owns its children and each child points back to its parent;
 * coordinates and clicks climb those links, while disposal goes down to the children. Engine
 * objects are placed on the UI plane when the top ancestor is a window on the root, and a count
 * kept along the parent chain tells which subtrees hold any. Dispose ends an object's tweens,
 * timers and listeners, and RemoveChildren then leaves the deletion to the next frame.
 */
#include "platform/ui/GObject.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace UIKit {

GObject::GObject() = default;

GObject::~GObject() {
    // The root is told by address, so this has to happen before the object's memory goes.
    GRoot::inst().ForgetRelations(this);
    if (GameObject* go = display_.get()) Object::Destroy(go);
}

namespace {
// Only objects on stage: a world panel's objects are placed in the world by their own stage.
bool OnStage(const GObject& o) {
    const GObject* top = &o;
    while (top->parent() != nullptr) top = top->parent();
    const auto* window = dynamic_cast<const Window*>(top);
    if (window == nullptr) return false;
    const auto& all = GRoot::inst().windows();
    return std::find(all.begin(), all.end(), window) != all.end();
}

// The static_cast is valid only because isGraph was tested first. Null means there is no graph, no
// wrapper or nothing wrapped.
GameObject* HostedObject(const GObject& o) {
    if (!o.isGraph()) return nullptr;
    const GoWrapper* wrapper = static_cast<const GGraph&>(o).nativeObject();
    return wrapper != nullptr ? wrapper->wrapTarget() : nullptr;
}

// `o` is known to be on stage.
void PlaceOnStage(GObject& o) {
    GameObject* display = o.hasDisplayObject() ? o.displayObject() : nullptr;
    GameObject* hosted = HostedObject(o);
    if (display == nullptr && hosted == nullptr) return;
    const Vector3 at = UIPlanePoint(o.LocalToRoot({0.f, 0.f}));
    // Only x and y come from the UI; each engine object keeps the z it already has, so depth set
    // elsewhere survives a move.
    for (GameObject* g : {display, hosted})
        if (g != nullptr) g->transform()->SetPosition(Vector3(at.x, at.y, g->transform()->position().z));
}

void SyncOnStage(GObject& o) {
    // Leaves out a whole subtree without placed objects, which keeps the walk short on large
    // screens.
    if (!o.holdsPlacedObjects()) return;
    PlaceOnStage(o);
    if (!o.isComponent()) return;
    const auto& c = static_cast<const GComponent&>(o);
    for (int i = 0; i < c.numChildren(); ++i) SyncOnStage(*c.GetChildAt(i));
}
} // namespace

void PlaceOnUIPlane(GObject& o) {
    // The cheap test comes first: OnStage climbs to the top ancestor and searches the window list,
    // which most useful calls need but an object with nothing to place does not.
    if ((!o.hasDisplayObject() && HostedObject(o) == nullptr) || !OnStage(o)) return;
    PlaceOnStage(o);
}

// placedBelow_ counts the placed objects in a subtree, this object included, so a change has to
// reach every ancestor. A negative n takes a removed subtree out again.
void GObject::AddPlacedUp(int n) {
    for (GObject* o = this; o != nullptr; o = o->parent_) o->placedBelow_ += n;
}

void GObject::MarkPlaced() {
    // An object counts once even if it has both a display object and a wrapped native one.
    if (placed_) return;
    placed_ = true;
    AddPlacedUp(1);
}

GameObject* GObject::displayObject() {
    // The engine object is created on first use, and again if the handle has become null. display_
    // must be set before PlaceOnUIPlane, which looks for it.
    if (display_.get() == nullptr) {
        display_ = GameObject::Create(name.empty() ? std::string("GObject") : name);
        MarkPlaced();
        PlaceOnUIPlane(*this);
    }
    return display_.get();
}

void NTexture::Dispose(bool disposeContent) {
    if (disposeContent && native_ != nullptr) native_->Release();
    // The pointer is dropped even when the content is kept, so a second Dispose cannot release it
    // twice.
    native_ = nullptr;
    disposed_ = true;
}

void GObject::SetXY(float x, float y) {
    x_ = x;
    y_ = y;
    // Moves only what this object itself has placed; SyncUIPlane is the call that also walks the
    // descendants.
    PlaceOnUIPlane(*this);
}

// UI y grows downwards and plane y upwards, hence the changed sign; RootPointOfUIPlane is the
// exact reverse and has to use the same unit.
Vector3 UIPlanePoint(const Vector2& rootPoint) { return {rootPoint.x / kUIPlaneUnit, -rootPoint.y / kUIPlaneUnit, 0.f}; }

Vector2 RootPointOfUIPlane(const Vector3& planePoint) { return {planePoint.x * kUIPlaneUnit, -planePoint.y * kUIPlaneUnit}; }

void GGraph::SetNativeObject(GoWrapper* wrapper) {
    native_ = wrapper;
    if (wrapper != nullptr) MarkPlaced();
    PlaceOnUIPlane(*this);
}

// The whole tree under one top shares that top's stage: asked once.
void SyncUIPlane(GObject& o) {
    if (o.holdsPlacedObjects() && OnStage(o)) SyncOnStage(o);
}

void GObject::SetSize(float width, float height) {
    // An unchanged size calls no listener, so a listener that sets the same size again does not
    // loop. The new size is stored before the call, so listeners read it.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    EventContext context(this);
    onSizeChanged.Call(&context);
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    if (!asAnchor && !pivotAsAnchor_) {
        // Keep the object where it is on screen: the pivot's place in the parent stays put.
        const Vector2 before = LocalToParent(Vector2(px * width_, py * height_));
        pivot_ = {px, py};
        const Vector2 after = LocalToParent(Vector2(px * width_, py * height_));
        x_ += before.x - after.x;
        y_ += before.y - after.y;
    } else {
        pivot_ = {px, py};
    }
    pivotAsAnchor_ = asAnchor;
}

// Scales about the pivot, then rotates, then moves to the origin. Size 100x40 at 10,20 with pivot
// 0.5,0.5, scale 2 and no rotation: local 0,0 is -50,-20 from the pivot, scaled to -100,-40, and
// the origin 60,40 makes it -40,0. With the pivot as anchor the origin is 10,20 and the result is
// -90,-20.
Vector2 GObject::LocalToParent(const Vector2& p) const {
    const Vector2 pivotPoint(pivot_.x * width_, pivot_.y * height_);
    Vector2 q = (p - pivotPoint) * scale_;
    if (rotation_ != 0.f) {
        const float r = rotation_ * std::numbers::pi_v<float> / 180.f;
        const float c = std::cos(r), s = std::sin(r);
        q = Vector2(q.x * c - q.y * s, q.x * s + q.y * c);
    }
    const Vector2 origin = pivotAsAnchor_ ? Vector2(x_, y_) : Vector2(x_, y_) + pivotPoint;
    return origin + q;
}

// Undoes LocalToParent step by step in reverse order, so a change to one needs the matching change
// in the other.
Vector2 GObject::ParentToLocal(const Vector2& p) const {
    const Vector2 pivotPoint(pivot_.x * width_, pivot_.y * height_);
    const Vector2 origin = pivotAsAnchor_ ? Vector2(x_, y_) : Vector2(x_, y_) + pivotPoint;
    Vector2 q = p - origin;
    if (rotation_ != 0.f) {
        const float r = -rotation_ * std::numbers::pi_v<float> / 180.f;
        const float c = std::cos(r), s = std::sin(r);
        q = Vector2(q.x * c - q.y * s, q.x * s + q.y * c);
    }
    const Vector2 sc(scale_.x == 0.f ? 1e-6f : scale_.x, scale_.y == 0.f ? 1e-6f : scale_.y);
    return q / sc + pivotPoint;
}

Vector2 GObject::LocalToRoot(const Vector2& p) const {
    Vector2 q = p;
    for (const GObject* o = this; o != nullptr; o = o->parent_) q = o->LocalToParent(q);
    return q;
}

Vector2 GObject::RootToLocal(const Vector2& p) const {
    // ParentToLocal has to run from the top ancestor down, but the links only lead up, so the
    // chain is collected first and walked backwards.
    std::vector<const GObject*> chain;
    for (const GObject* o = this; o != nullptr; o = o->parent_) chain.push_back(o);
    Vector2 q = p;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) q = (*it)->ParentToLocal(q);
    return q;
}

Vector2 GObject::LocalToGlobal(const Vector2& p) const { return LocalToRoot(p) * GRoot::inst().contentScaleFactor(); }

Vector2 GObject::GlobalToLocal(const Vector2& p) const { return RootToLocal(p / GRoot::inst().contentScaleFactor()); }

Vector2 GObject::WorldToLocal(const Vector3& worldPosition, const Camera* camera) const {
    if (camera == nullptr) camera = Camera::main();
    // With neither a given nor a main camera the result is 0,0, which a caller cannot tell from a
    // real point.
    if (camera == nullptr) return Vector2(0.f);
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    // Screen points count y from the bottom and the UI from the top, so y is turned over before
    // the conversion.
    return GlobalToLocal(Vector2(screen.x, static_cast<float>(Screen::height()) - screen.y));
}

void GObject::Center(bool restraint) {
    GRoot& root = GRoot::inst();
    // Rounds down to whole units: a root 1920 wide and an object 301 wide give 809.5, so x becomes
    // 809.
    SetXY(std::floor((root.width() - width_) / 2.f), std::floor((root.height() - height_) / 2.f));
    if (restraint && !rootCenter_) {
        rootCenter_ = true;
        root.AddRelation(this);
    }
}

void GObject::MakeFullScreen() {
    SetXY(0.f, 0.f);
    SetSize(GRoot::inst().width(), GRoot::inst().height());
}

void GObject::AddRootSizeRelation() {
    if (rootSize_) return;
    rootSize_ = true;
    GRoot::inst().AddRelation(this);
}

void GObject::RemoveRootRelations() {
    // Both relations go together, because ForgetRelations takes only the object and not a kind of
    // relation.
    rootSize_ = rootCenter_ = false;
    GRoot::inst().ForgetRelations(this);
}

bool GObject::visibleInHierarchy() const {
    for (const GObject* o = this; o != nullptr; o = o->parent_)
        if (!o->visible) return false;
    return true;
}

bool GObject::touchableInHierarchy() const {
    for (const GObject* o = this; o != nullptr; o = o->parent_)
        if (!o->touchable) return false;
    return true;
}

// The click bubbles from this object to the top: sender stays the same while current moves along.
// Disabled or hidden ancestors are not checked here; touchableInHierarchy and visibleInHierarchy
// answer that.
void GObject::FireClick() {
    EventContext context;
    context.sender = this;
    for (GObject* o = this; o != nullptr && !context.stopped; o = o->parent_) {
        context.current = o;
        o->onClick.Call(&context);
        // A listener that closed what it sat on ends the walk.
        if (o->isDisposed()) break;
    }
}

void GObject::AddGear(std::unique_ptr<GearBase> gear) {
    if (gear) gears_.push_back(std::move(gear));
}

void GObject::ApplyGears(const Controller* controller) {
    // Gears are matched by the controller's address, so those bound to another controller keep
    // their state.
    for (auto& g : gears_)
        if (g->controller == controller) g->Apply();
}

GTweener& GObject::TweenFade(float endAlpha, float duration) {
    // The callback captures this, so the object is also made the tween's target; Dispose kills
    // tweens by target and no update reaches a disposed object. TweenScale and TweenMove rely on
    // the same link.
    return GTween::To(alpha, endAlpha, duration).SetTarget(this).OnUpdate([this](const Vector4& v) { alpha = v.x; });
}

GTweener& GObject::TweenScale(const Vector2& endScale, float duration) {
    return GTween::To(scale_, endScale, duration).SetTarget(this).OnUpdate([this](const Vector4& v) {
        scale_ = {v.x, v.y};
    });
}

GTweener& GObject::TweenMove(const Vector2& endXY, float duration) {
    return GTween::To(xy(), endXY, duration).SetTarget(this).OnUpdate([this](const Vector4& v) { SetXY(v.x, v.y); });
}

void GObject::Dispose() {
    if (disposed_) return;
    // Set before the cleanup, so a nested or repeated call returns at once.
    disposed_ = true;
    GTween::Kill(this, false);
    Timers::RemoveAll(this);
    if (rootSize_ || rootCenter_) RemoveRootRelations();
    onClick.Clear();
    onTouchBegin.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
    onSizeChanged.Clear();
}

void GObject::BringToFront() {
    // SetChildIndex removes the child first, so the last index is numChildren() - 1: of 4
    // children, 3 remain and index 3 appends.
    if (parent_ != nullptr) parent_->SetChildIndex(this, parent_->numChildren() - 1);
}

// --- GComponent

GComponent::GComponent() { isComponent_ = true; }
GComponent::~GComponent() = default;

GObject* GComponent::AddChild(std::unique_ptr<GObject> child) { return AddChildAt(std::move(child), numChildren()); }

GObject* GComponent::AddChildAt(std::unique_ptr<GObject> child, int index) {
    if (!child) return nullptr;
    child->parent_ = this;
    // The child brings the count of its whole subtree, which RemoveChild subtracts again.
    if (child->placedBelow_ != 0) AddPlacedUp(child->placedBelow_);
    // An index out of range is limited instead of refused; numChildren() itself means append.
    index = std::clamp(index, 0, numChildren());
    GObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    return raw;
}

GObject* GComponent::GetChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Each name but the last must lead to a component. For "a.b" the first pass finds a and continues
// inside it with "b". An unknown name, a step into a plain object or an empty path gives null.
GObject* GComponent::GetChildByPath(std::string_view path) const {
    const GComponent* at = this;
    GObject* found = nullptr;
    while (!path.empty()) {
        if (at == nullptr) return nullptr;
        const std::size_t dot = path.find('.');
        found = at->GetChild(path.substr(0, dot));
        if (found == nullptr) return nullptr;
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
        at = dynamic_cast<const GComponent*>(found);
    }
    return found;
}

GObject* GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == child) return i;
    return -1;
}

// Ownership passes to the caller, and ignoring the result deletes the child. The child is not
// disposed, so it can be added elsewhere with its tweens and listeners intact. Null comes back if
// it is not a direct child.
std::unique_ptr<GObject> GComponent::RemoveChild(GObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GObject> out = std::move(*it);
    children_.erase(it);
    if (out->placedBelow_ != 0) AddPlacedUp(-out->placedBelow_);
    out->parent_ = nullptr;
    return out;
}

void GComponent::RemoveChildren(int begin, int end) {
    // A negative or too large end means up to the last child.
    if (end < 0 || end > numChildren()) end = numChildren();
    // Goes backwards because each removal shifts the later children down by one.
    for (int i = end - 1; i >= begin; --i) {
        std::unique_ptr<GObject> c = RemoveChild(GetChildAt(i));
        if (!c) continue;
        c->Dispose();
        // The caller may be a listener running on this very child, so the memory has to last
        // beyond the call.
        Stage::DeferDelete(std::move(c));
    }
}

void GComponent::SetChildIndex(GObject* child, int index) {
    std::unique_ptr<GObject> c = RemoveChild(child);
    if (!c) return;
    AddChildAt(std::move(c), index);
}

Controller* GComponent::AddController(std::unique_ptr<Controller> controller) {
    if (!controller) return nullptr;
    controller->parent = this;
    controllers_.push_back(std::move(controller));
    return controllers_.back().get();
}

Controller* GComponent::GetController(std::string_view controllerName) const {
    for (const auto& c : controllers_)
        if (c->name == controllerName) return c.get();
    return nullptr;
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> transition) {
    if (!transition) return nullptr;
    transitions_.push_back(std::move(transition));
    return transitions_.back().get();
}

Transition* GComponent::GetTransition(std::string_view transitionName) const {
    for (const auto& t : transitions_)
        if (t->name == transitionName) return t.get();
    return nullptr;
}

void GComponent::ApplyController(const Controller* controller) {
    // Reaches the component's own gears and those of its direct children; deeper descendants are
    // not visited.
    ApplyGears(controller);
    for (const auto& c : children_) c->ApplyGears(controller);
}

ScrollPane* GComponent::EnableScrollPane(bool vertical) {
    // A later call returns the existing pane and ignores its vertical argument.
    if (!scrollPane_) scrollPane_ = std::make_unique<ScrollPane>(this, vertical);
    return scrollPane_.get();
}

void GComponent::Dispose() {
    if (isDisposed()) return;
    // Transitions stop before the children they may act on are disposed. The base Dispose comes
    // last because it sets the flag tested above.
    for (auto& t : transitions_) t->Stop(false, false);
    for (auto& c : children_) c->Dispose();
    if (scrollPane_) scrollPane_->onScroll.Clear();
    for (auto& c : controllers_) c->onChanged.Clear();
    GObject::Dispose();
}

// --- texts

void GTextField::SetText(std::string value) {
    GObject::SetText(std::move(value));
    Refresh();
}

// Only stores the value; the shown text changes with FlushVars or the next SetText, so several
// variables can be set for one refresh.
GTextField& GTextField::SetVar(const std::string& varName, const std::string& value) {
    templateVars = true;
    vars_[varName] = value;
    return *this;
}

void GTextField::FlushVars() { Refresh(); }

// Replaces {key} and {key=default} in one pass. "Hi {name=you}!" gives "Hi you!" without a
// variable and "Hi Ann!" when name is Ann. An unset key without a default disappears, an unclosed
// brace is copied as it stands, and braces inside an inserted value are not expanded again.
std::string GTextField::Render(const std::string& raw) const {
    if (!templateVars) return raw;
    std::string out;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const std::size_t open = raw.find('{', pos);
        const std::size_t close = open == std::string::npos ? std::string::npos : raw.find('}', open);
        if (close == std::string::npos) {
            out.append(raw, pos, std::string::npos);
            break;
        }
        out.append(raw, pos, open - pos);
        const std::string inner = raw.substr(open + 1, close - open - 1);
        const std::size_t eq = inner.find('=');
        const std::string key = inner.substr(0, eq);
        auto it = vars_.find(key);
        if (it != vars_.end()) out += it->second;
        else if (eq != std::string::npos) out += inner.substr(eq + 1);
        pos = close + 1;
    }
    return out;
}

std::string GRichTextField::Render(const std::string& raw) const {
    // Variables go in first, so markup inside their values is parsed as well.
    const std::string text = GTextField::Render(raw);
    return UBBParser::inst ? UBBParser::inst->Parse(text) : text;
}

void GTextInput::Type(std::string typed) {
    // A maxLength of 0 or less means no limit.
    if (maxLength > 0 && static_cast<int>(typed.size()) > maxLength) typed.resize(static_cast<std::size_t>(maxLength));
    SetText(std::move(typed));
    EventContext context(this);
    onChanged.Call(&context);
}

void GGraph::DrawRect(float width, float height, float line, const Color& lineCol, const Color& fillColor) {
    SetSize(width, height);
    lineSize = line;
    lineColor = lineCol;
    color = fillColor;
    isRect = true;
}

NTexture::NTexture(int width, int height, std::vector<Color> pixels)
    : NTexture(width, height, std::move(pixels), Rect{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)}) {}

NTexture::NTexture(int width, int height, std::vector<Color> pixels, const Rect& region)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(pixels)), region_(region) {
    // Pads a short pixel list with zero colors or cuts a long one, so that GetPixel's index stays
    // within the vector.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0.f));
}

Color NTexture::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color(0.f);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Pixels are stored row by row: with width 4, pixel 1,2 is at 2 * 4 + 1 = 9. Coordinates
    // outside take the nearest edge pixel.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void GLoader::SetURL(std::string url) {
    url_ = std::move(url);
    // Cleared first, so a URL that names no known item does not keep the previous one's name.
    item_.clear();
    if (isUIItem())
        if (const UIPackage::Item* item = UIPackage::GetItemByURL(url_)) item_ = item->name;
}

const std::string& GLabel::title() const {
    if (auto* t = GetChild<GTextField>("title")) return t->text();
    return GObject::text();
}

void GLabel::SetTitle(std::string value) {
    if (auto* t = GetChild<GTextField>("title")) t->SetText(value);
    // The object's own text is kept equal to the child's, so a label without a "title" child still
    // returns its title.
    GObject::SetText(std::move(value));
}

void GProgressBar::SetValue(double v) {
    value_ = v;
    Update();
}

void GProgressBar::SetMax(double v) {
    max_ = v;
    Update();
}

void GProgressBar::TweenValue(double v, float duration) {
    // Each step goes through SetValue, so the percentage in the title follows the tween.
    GTween::To(static_cast<float>(value_), static_cast<float>(v), duration)
        .SetTarget(this)
        .OnUpdate([this](const Vector4& x) { SetValue(x.x); });
}

void GProgressBar::Update() {
    if (auto* t = GetChild<GTextField>("title")) {
        const double range = max_ - min_;
        // Minimum 0, maximum 200 and value 50 give 25%. An empty or reversed range gives 0%
        // instead of a division by zero, and a value outside the range is not limited: 300 of 200
        // shows 150%.
        const double percent = range <= 0.0 ? 0.0 : (value_ - min_) / range * 100.0;
        t->SetText(std::to_string(static_cast<long long>(std::llround(percent))) + "%");
    }
}

} // namespace UIKit
