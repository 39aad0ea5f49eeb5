#pragma once
// The retained-mode UI toolkit stand-in: a tree of named UI objects that keep their state (text,
// visibility, touchability, progress) so game code runs headless and tests can read what a screen
// shows. Nothing is drawn; a front end may later draw the tree.
#include "platform/lang/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {

class GComponent;

class GObject {
public:
    virtual ~GObject() = default;

    std::string name;
    bool visible = true;
    bool touchable = true;
    float alpha = 1.f;

    GComponent* parent() const { return parent_; }
    virtual const std::string& text() const { return text_; }
    virtual void SetText(std::string value) { text_ = std::move(value); }

    bool isDisposed() const { return disposed_; }
    virtual void Dispose() { disposed_ = true; }

    // Moves this object to the top of its parent's children.
    void BringToFront();

private:
    friend class GComponent;
    GComponent* parent_ = nullptr;
    std::string text_;
    bool disposed_ = false;
};

class GTextField : public GObject {};
class GGraph : public GObject {};
class GImage : public GObject {};
class GLoader : public GObject {
public:
    std::string url;
};

class GComponent : public GObject {
public:
    GObject* AddChild(std::unique_ptr<GObject> child);
    // The first direct child of that name, or nullptr.
    GObject* GetChild(std::string_view childName) const;
    template <class T> T* GetChild(std::string_view childName) const { return dynamic_cast<T*>(GetChild(childName)); }
    int numChildren() const { return static_cast<int>(children_.size()); }
    GObject* GetChildAt(int index) const;
    // Removes and returns the child (nullptr when it is not a child).
    std::unique_ptr<GObject> RemoveChild(GObject* child);
    void SetChildIndex(GObject* child, int index);

    // The construction step after the children exist; bindings fill their fields here.
    // `description` is the component's entry of its package file (may be null).
    virtual void ConstructFromXML(const Json* description) { (void)description; }

    void Dispose() override;

private:
    std::vector<std::unique_ptr<GObject>> children_;
};

class GButton : public GComponent {};

class GProgressBar : public GComponent {
public:
    double value() const { return value_; }
    void SetValue(double v) { value_ = v; }
    double max() const { return max_; }
    void SetMax(double v) { max_ = v; }

private:
    double value_ = 0.0;
    double max_ = 100.0;
};

} // namespace UIKit
