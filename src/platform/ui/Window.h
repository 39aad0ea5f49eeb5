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
// the root only lists them.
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
    void SetSize(float width, float height) { width_ = width; height_ = height; }

    // Runs OnUpdate of every window on stage (the front end or a driver calls it each frame).
    void Update();

    // Forgets every window (tests).
    void Reset();

private:
    std::vector<Window*> windows_;
    float width_ = 1080.f;
    float height_ = 1920.f;
};

} // namespace UIKit
