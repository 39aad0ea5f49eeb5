#pragma once
// The toolkit's window: a component that sits on the UI root, loads its UI sources before its
// first show, and calls overridable hooks when it is initialised, shown and hidden.
//
// Show(): onto the root; on the first show the sources load, then OnInit; then DoShowAnimation,
// whose default calls OnShown. Hide(): DoHideAnimation, whose default calls HideImmediately,
// which takes the window off the root and then calls OnHide.
#include "platform/ui/GObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UIKit {

// Something a window needs before its first OnInit (a UI package).
class IUISource {
public:
    virtual ~IUISource() = default;
    virtual const std::string& fileName() const = 0;
    virtual bool loaded() const = 0;
    virtual void Load(std::function<void()> callback) = 0;
    virtual void Cancel() = 0;
    // The load ended without the source (a missing or damaged package).
    virtual bool failed() const { return false; }
};

class Window : public GComponent {
public:
    Window() = default;
    ~Window() override = default;

    GComponent* contentPane() const { return contentPane_; }
    void SetContentPane(std::unique_ptr<GComponent> content);
    // The content's child "frame", if any.
    GComponent* frame() const;

    void AddUISource(std::shared_ptr<IUISource> source);

    void Show();
    void Hide();
    void HideImmediately();
    bool isShowing() const { return onStage_; }
    bool isInited() const { return inited_; }
    bool isTopWindow() const;
    void BringToFront();
    bool bringToFontOnClick = true;

    // The per-frame step while on the root.
    virtual void OnUpdate() {}

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    virtual void DoShowAnimation() { OnShown(); }
    virtual void DoHideAnimation() { HideImmediately(); }
    // A UI source could not be loaded: the window never initialises and leaves the root.
    virtual void OnSourcesFailed() { HideImmediately(); }

private:
    friend class GRoot;
    void OnAddedToStage();
    void OnRemovedFromStage();
    void Init();
    void SourcesLoaded();

    GComponent* contentPane_ = nullptr;
    std::vector<std::shared_ptr<IUISource>> sources_;
    bool onStage_ = false;
    bool inited_ = false;
    bool loading_ = false;
};

// The UI root: the windows on stage, bottom to top. Windows are owned by whoever opened them;
// the root only lists them. Its size is in design units: the design resolution's width, and the
// height that keeps the screen's proportions.
class GRoot {
public:
    static GRoot& inst();

    void ShowWindow(Window* window);
    void HideWindow(Window* window);
    // Takes the window off the stage at once (OnHide runs); with dispose it is then disposed.
    void HideWindowImmediately(Window* window, bool dispose = false);
    void BringToFront(Window* window);
    Window* topWindow() const { return windows_.empty() ? nullptr : windows_.back(); }
    const std::vector<Window*>& windows() const { return windows_; }
    bool HasWindowOnStage(const Window* window) const;

    float width() const { return width_; }
    float height() const { return height_; }
    // Screen pixels per root unit.
    float contentScaleFactor() const { return scale_; }
    void SetContentScaleFactor(int designWidth, int designHeight);
    // The screen's size in pixels (the root's follows).
    void SetScreenSize(int screenWidth, int screenHeight);
    float designWidth() const { return designWidth_; }
    float designHeight() const { return designHeight_; }
    EventListener onSizeChanged;

    // Objects whose size or centring follows the root (GObject keeps its own flags).
    void AddRelation(GObject* object);
    void ForgetRelations(GObject* object);

    // Touches in stage pixels: the topmost touchable object under the point takes the touch;
    // the begin, move and end events bubble up from it, a captured touch's moves and end reach
    // the capturer, and an end near where it began is a click on the object it began on, while
    // that object is still shown (it may have moved under the finger, as in a show transition).
    void TouchBegin(const Vector2& stagePos, int touchId = 0);
    void TouchMove(const Vector2& stagePos, int touchId = 0);
    void TouchEnd(const Vector2& stagePos, int touchId = 0);
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vector2 touchPosition() const { return touchPosition_; }
    GObject* HitTest(const Vector2& stagePos) const;

    // Runs OnUpdate of every window on stage (the toolkit's driver calls it each frame).
    void Update();

    // Forgets every window, relation and touch (tests).
    void Reset();

private:
    GRoot();
    void Resize();
    struct TouchState {
        int id = 0;
        GObject* began = nullptr;
        Vector2 beganAt{0.f};
        std::vector<GObject*> capturers;
    };
    TouchState* FindTouch(int id);
    void Dispatch(GObject* target, EventListener GObject::*event, const Vector2& pos, int id, TouchState* capture);

    std::vector<Window*> windows_;
    std::vector<GObject*> relations_;
    std::vector<TouchState> touches_;
    Vector2 touchPosition_{0.f};
    float designWidth_ = 1080.f, designHeight_ = 1920.f;
    float screenWidth_ = 1080.f, screenHeight_ = 1920.f;
    float width_ = 1080.f, height_ = 1920.f, scale_ = 1.f;
};

} // namespace UIKit
