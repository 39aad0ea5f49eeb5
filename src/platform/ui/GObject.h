#pragma once
// The retained-mode UI toolkit stand-in: a tree of named UI objects that keep their state
// (geometry, text, visibility, touchability, progress, controller pages) so game code runs
// headless and tests can read what a screen shows. Nothing is drawn; a front end may later draw
// the tree from the same state.
//
// Coordinates: an object's local space has its top-left corner at (0, 0), y growing downwards.
// Its (x, y) is in the parent's space: the top-left corner, or the pivot when the pivot is the
// anchor. Scale and rotation (degrees, clockwise) turn around the pivot. Windows sit on the root,
// whose units are the design resolution's; stage ("global") positions are screen pixels.
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rect.h"
#include "platform/lang/Json.h"
#include "platform/ui/Events.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Camera;
class GameObject;
class RenderTexture;

namespace UIKit {

class GComponent;
class Controller;
class Transition;
class GearBase;
class ScrollPane;

using Color = Vector4; // r, g, b, a in 0..1

class GObject {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    std::string name;
    bool visible = true;
    bool touchable = true;
    bool grayed = false;
    float alpha = 1.f;
    // Free slot for the game (an item's index, a record).
    std::any data;
    // The package item this object was made from ("ui://..."), empty for a plain object.
    std::string resourceURL;
    // Draw order among siblings that set one (higher on top); 0 keeps the child order.
    int sortingOrder = 0;

    GComponent* parent() const { return parent_; }
    virtual const std::string& text() const { return text_; }
    virtual void SetText(std::string value) { text_ = std::move(value); }

    // --- geometry
    float x() const { return x_; }
    float y() const { return y_; }
    Vector2 xy() const { return {x_, y_}; }
    void SetXY(float x, float y);
    void SetXY(const Vector2& p) { SetXY(p.x, p.y); }
    float width() const { return width_; }
    float height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    // Fires onSizeChanged when the size differs.
    virtual void SetSize(float width, float height);
    float actualWidth() const { return width_ * scale_.x; }
    float actualHeight() const { return height_ * scale_.y; }
    Vector2 pivot() const { return pivot_; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    // With asAnchor false the object keeps its place on screen when the pivot moves.
    void SetPivot(float px, float py, bool asAnchor = false);
    Vector2 scale() const { return scale_; }
    void SetScale(float sx, float sy) { scale_ = {sx, sy}; }
    void SetScale(const Vector2& s) { scale_ = s; }
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    Vector2 LocalToParent(const Vector2& p) const;
    Vector2 ParentToLocal(const Vector2& p) const;
    Vector2 LocalToRoot(const Vector2& p) const;
    Vector2 RootToLocal(const Vector2& p) const;
    Vector2 LocalToGlobal(const Vector2& p) const;
    Vector2 GlobalToLocal(const Vector2& p) const;
    // A world point seen through the camera (the main camera when none) in local coordinates.
    Vector2 WorldToLocal(const Vector3& worldPosition, const Camera* camera = nullptr) const;
    bool ContainsLocal(const Vector2& p) const { return p.x >= 0.f && p.y >= 0.f && p.x < width_ && p.y < height_; }

    // Centred on the root; with restraint it stays centred when the root changes size.
    void Center(bool restraint = false);
    // Sized to the whole root at (0, 0).
    void MakeFullScreen();
    // The size follows the root's: a change of the root's size changes this one's by as much.
    void AddRootSizeRelation();
    void RemoveRootRelations();

    // Visible itself and in every ancestor.
    bool visibleInHierarchy() const;
    bool touchableInHierarchy() const;

    // --- events
    EventListener onClick;
    EventListener onTouchBegin;
    EventListener onTouchMove;
    EventListener onTouchEnd;
    EventListener onSizeChanged;
    // Raises onClick from this object up through its ancestors (a tap, or a test's stand-in).
    void FireClick();

    // --- gears (the controller of a gear belongs to the parent component)
    void AddGear(std::unique_ptr<GearBase> gear);
    const std::vector<std::unique_ptr<GearBase>>& gears() const { return gears_; }
    void ApplyGears(const Controller* controller);

    // Toolkit tweens on this object; a disposed object's tweens end without calling back.
    class GTweener& TweenFade(float endAlpha, float duration);
    class GTweener& TweenScale(const Vector2& endScale, float duration);
    class GTweener& TweenMove(const Vector2& endXY, float duration);

    bool isDisposed() const { return disposed_; }
    // Stops every transition, tween and timer the object owns, without calling them back.
    virtual void Dispose();

    // Moves this object to the top of its parent's children.
    void BringToFront();

    // The scene object that stands for this object's drawing, made on first use and destroyed
    // with the object; scene components that draw into the UI (a video player) sit on it.
    GameObject* displayObject();
    bool hasDisplayObject() const { return display_.get() != nullptr; }

    // Expires when the object is destroyed, so a holder of a plain pointer can tell it is gone.
    std::weak_ptr<const void> lifeToken() const { return life_; }

    // The kind without a cast: the frame's walk over the whole UI asks every object.
    bool isComponent() const { return isComponent_; }
    bool isGraph() const { return isGraph_; }
    // This object or one below it has (or once had) a scene object kept on the UI plane; the
    // frame's walk skips the branches that have none.
    bool holdsPlacedObjects() const { return placedBelow_ != 0; }

protected:
    bool isComponent_ = false;
    bool isGraph_ = false;
    void MarkPlaced();

private:
    void AddPlacedUp(int n);
    int placedBelow_ = 0;
    bool placed_ = false;
    friend class GComponent;
    Ref<GameObject> display_;
    std::shared_ptr<const void> life_ = std::make_shared<const char>(0);
    friend class GRoot;
    GComponent* parent_ = nullptr;
    std::string text_;
    bool disposed_ = false;
    float x_ = 0.f, y_ = 0.f, width_ = 0.f, height_ = 0.f;
    Vector2 pivot_{0.f}, scale_{1.f};
    float rotation_ = 0.f;
    bool pivotAsAnchor_ = false;
    bool rootSize_ = false, rootCenter_ = false;
    std::vector<std::unique_ptr<GearBase>> gears_;
};

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    GObject* AddChild(std::unique_ptr<GObject> child);
    GObject* AddChildAt(std::unique_ptr<GObject> child, int index);
    // The first direct child of that name, or nullptr.
    GObject* GetChild(std::string_view childName) const;
    template <class T> T* GetChild(std::string_view childName) const { return dynamic_cast<T*>(GetChild(childName)); }
    // A descendant by a dotted path of child names ("comBagList.lstBag"), or nullptr.
    GObject* GetChildByPath(std::string_view path) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    GObject* GetChildAt(int index) const;
    int GetChildIndex(const GObject* child) const;
    // Removes and returns the child (nullptr when it is not a child).
    std::unique_ptr<GObject> RemoveChild(GObject* child);
    // Removes and disposes the children in [begin, end) (end -1: to the last).
    void RemoveChildren(int begin = 0, int end = -1);
    void SetChildIndex(GObject* child, int index);

    Controller* AddController(std::unique_ptr<Controller> controller);
    Controller* GetController(std::string_view controllerName) const;
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
    Transition* AddTransition(std::unique_ptr<Transition> transition);
    Transition* GetTransition(std::string_view transitionName) const;
    const std::vector<std::unique_ptr<Transition>>& transitions() const { return transitions_; }
    // Applies the gears of the children (and this object) that follow the controller.
    void ApplyController(const Controller* controller);

    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    ScrollPane* EnableScrollPane(bool vertical = true);
    // Children show and take touches only inside this component's bounds: always for a list and
    // a component that scrolls, else when set.
    bool clipChildren = false;
    bool clipsChildren() const { return clipChildren || scrollPane_ != nullptr; }
    // A child whose rectangle masks the others: they show only inside it, or with reversedMask
    // only outside it (a hole). The mask itself is not drawn.
    GObject* mask = nullptr;
    bool reversedMask = false;

    // The construction step after the children, controllers and transitions exist; bindings
    // fill their fields here. `description` is the component's entry of its package file.
    virtual void ConstructFromXML(const Json* description) { (void)description; }

    void Dispose() override;

protected:
    std::vector<std::unique_ptr<GObject>> children_;

private:
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
};

class GTextField : public GObject {
public:
    const std::string& text() const override { return shown_; }
    // The text as set, before variables and markup.
    const std::string& rawText() const { return GObject::text(); }
    void SetText(std::string value) override;
    // Text templates: "{name=default}" shows the variable's value once the variables are flushed.
    GTextField& SetVar(const std::string& varName, const std::string& value);
    void FlushVars();
    bool templateVars = false;
    Color color{0.f, 0.f, 0.f, 1.f};
    int fontSize = 32;

protected:
    virtual std::string Render(const std::string& raw) const;
    void Refresh() { shown_ = Render(GObject::text()); }

private:
    std::map<std::string, std::string> vars_;
    std::string shown_;
};

// Text with UBB markup, parsed by the toolkit's parser.
class GRichTextField : public GTextField {
protected:
    std::string Render(const std::string& raw) const override;
};

class GTextInput : public GTextField {
public:
    std::string promptText;
    int maxLength = 0;
    EventListener onChanged;
    // The player typed: the text becomes `typed` and onChanged fires.
    void Type(std::string typed);
};

// A plain shape. Without a colour in its package it has no fill: drawn as nothing, it still
// takes touches while visible (a touch area over another window's button).
class GGraph : public GObject {
public:
    GGraph() { isGraph_ = true; }
    Color color{0.f, 0.f, 0.f, 0.f};
    float lineSize = 0.f;
    Color lineColor{0.f, 0.f, 0.f, 1.f};
    bool isRect = false;
    void DrawRect(float width, float height, float lineSize, const Color& lineColor, const Color& fillColor);
    // A 3D object shown inside the graph; the toolkit keeps it at the graph's place in the UI's
    // plane (see UIPlanePoint) and the front end draws it there.
    void SetNativeObject(class GoWrapper* wrapper);
    class GoWrapper* nativeObject() const { return native_; }

private:
    class GoWrapper* native_ = nullptr;
};

// Scene objects shown inside the UI live in the UI's own plane: one scene unit is 100 root units,
// x to the right, y up, z towards the viewer, the root's top-left corner at the origin. The display
// object of an object on stage and the object a graph hosts are kept at their object's place in
// it (each frame, and at once when the object itself moves), so particles can fly to a counter.
inline constexpr float kUIPlaneUnit = 100.f;
Vector3 UIPlanePoint(const Vector2& rootPoint);
Vector2 RootPointOfUIPlane(const Vector3& planePoint);
// Places the display object and hosted object of `o` (when on stage); SyncUIPlane also those of
// its descendants.
void PlaceOnUIPlane(GObject& o);
void SyncUIPlane(GObject& o);

// Holds a scene object to be drawn inside the UI.
class GoWrapper {
public:
    GameObject* wrapTarget() const { return target_; }
    void SetWrapTarget(GameObject* target, bool cloneMaterial = false) {
        target_ = target;
        cloneMaterial_ = cloneMaterial;
    }
    bool cloneMaterial() const { return cloneMaterial_; }

private:
    GameObject* target_ = nullptr;
    bool cloneMaterial_ = false;
};

class GImage : public GObject {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    std::string src; // the image item's URL
};

// The toolkit's texture: around an engine texture (a video's render texture, state only), or
// with its pixels kept on the CPU: RGBA in 0..1, rows from the bottom up as the engine stores
// them, and the region of it that one image uses (in the same pixel space).
class NTexture {
public:
    explicit NTexture(RenderTexture* native) : native_(native) {}
    NTexture(int width, int height, std::vector<Color> pixels);
    NTexture(int width, int height, std::vector<Color> pixels, const Rect& region);
    RenderTexture* nativeTexture() const { return native_; }
    // With disposeContent the engine texture is released too.
    void Dispose(bool disposeContent);
    bool isDisposed() const { return disposed_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Rect& region() const { return region_; }
    // Coordinates outside the texture read the nearest edge pixel, as a clamped texture does.
    Color GetPixel(int x, int y) const;

private:
    RenderTexture* native_ = nullptr;
    bool disposed_ = false;
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
    Rect region_{};
};

// Shows an image item ("ui://...") or a picture file by path.
class GLoader : public GObject {
public:
    // The shown image's pixels when the front end (or a test) has them; none headless.
    std::shared_ptr<NTexture> texture;
    // Where the content sits inside the loader, in local coordinates; the whole loader unless set.
    Rect contentRect() const { return hasContentRect_ ? contentRect_ : Rect{0.f, 0.f, width(), height()}; }
    void SetContentRect(const Rect& rect) {
        contentRect_ = rect;
        hasContentRect_ = true;
    }

    const std::string& url() const { return url_; }
    void SetURL(std::string url);
    // The image item's name when the URL names one of an added package, else empty.
    const std::string& contentItem() const { return item_; }
    bool isUIItem() const { return url_.rfind("ui://", 0) == 0; }
    Color color{1.f, 1.f, 1.f, 1.f};

private:
    std::string url_;
    std::string item_;
    Rect contentRect_{};
    bool hasContentRect_ = false;
};

class GLabel : public GComponent {
public:
    // The child "title" when there is one, else the label's own text.
    const std::string& title() const;
    void SetTitle(std::string value);
    const std::string& text() const override { return title(); }
    void SetText(std::string value) override { SetTitle(std::move(value)); }
    std::string icon;
};

class GButton : public GLabel {
public:
    bool selected = false;
};

class GProgressBar : public GComponent {
public:
    double value() const { return value_; }
    void SetValue(double v);
    double max() const { return max_; }
    void SetMax(double v);
    double min() const { return min_; }
    void SetMin(double v) { min_ = v; }
    // Moves the value there over `duration` seconds of the toolkit's clock.
    void TweenValue(double v, float duration);

private:
    void Update();
    double value_ = 0.0;
    double max_ = 100.0;
    double min_ = 0.0;
};

} // namespace UIKit
