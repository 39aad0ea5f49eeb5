#pragma once
// Lists of items made from a default package item, their item pool, and the scroll pane.
#include "platform/ui/GObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UIKit {

// Scrolling state of a component whose content is larger than its view.
class ScrollPane {
public:
    explicit ScrollPane(GComponent* owner, bool vertical) : owner_(owner), vertical_(vertical) {}

    bool vertical() const { return vertical_; }
    float viewWidth() const;
    float viewHeight() const;
    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }
    void SetContentSize(float width, float height);
    float posX() const { return posX_; }
    float posY() const { return posY_; }
    // Positions are limited to 0..content - view (the tween `ani` is not played here: the move
    // is immediate).
    void SetPosX(float value, bool ani = false);
    void SetPosY(float value, bool ani = false);
    // Fractions 0..1 of the scrollable range (0 when nothing scrolls).
    float percX() const;
    float percY() const;
    void SetPercX(float value, bool ani = false);
    void SetPercY(float value, bool ani = false);
    void ScrollTop(bool ani = false) { SetPercY(0.f, ani); }
    void ScrollBottom(bool ani = false) { SetPercY(1.f, ani); }

    // While a finger drags the content.
    bool isDragged() const { return dragged_; }
    bool touchEffect = true;
    bool bouncebackEffect = true;
    bool snapToItem = false;
    bool inertiaDisabled = false;
    float decelerationRate = 0.967f;
    EventListener onScroll;

    // Touch input of the owner (the root sends it).
    void OnTouchBegin(const Vector2& stagePos);
    void OnTouchMove(const Vector2& stagePos);
    void OnTouchEnd();

private:
    void Changed();
    GComponent* owner_;
    bool vertical_;
    float contentWidth_ = 0.f, contentHeight_ = 0.f, posX_ = 0.f, posY_ = 0.f;
    bool dragged_ = false;
    bool touching_ = false;
    Vector2 last_{0.f}, began_{0.f};
};

class GList : public GComponent {
public:
    enum class Layout { Column, Row };
    GList() { clipChildren = true; }
    ~GList() override;

    // The URL of the item made for new entries ("ui://...").
    std::string defaultItem;
    Layout layout = Layout::Column;
    float lineGap = 0.f;
    float columnGap = 0.f;
    // Hidden items take no place: the shown ones close up (RefreshLayout after a visibility change).
    bool foldInvisibleItems = false;
    // Called for each item index with its object when numItems changes (and while a virtual
    // list scrolls).
    std::function<void(int index, GObject* item)> itemRenderer;
    // A tap on an item; the context's data holds the item (GObject*).
    EventListener onClickItem;

    int numItems() const;
    // Adds or removes items (from and to the pool) to match; a virtual list keeps only the items
    // its view shows.
    void SetNumItems(int count);
    GObject* AddItemFromPool(const std::string& url = "");
    GObject* GetFromPool(const std::string& url = "");
    void RemoveChildToPool(GObject* child);
    void RemoveChildrenToPool(int begin = 0, int end = -1);
    int poolSize() const;

    // Only the items in view exist; with loop the indices wrap around.
    void SetVirtual();
    void SetVirtualAndLoop();
    bool isVirtual() const { return virtual_; }
    bool isLoop() const { return loop_; }
    // The item index shown by a child of a virtual list, or the child index itself.
    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;
    // Scrolls so that the item shows.
    void ScrollToView(int itemIndex);
    // Lays the items out and sets the scroll pane's content size.
    void RefreshLayout();
    // Re-renders a virtual list at its current scroll position.
    void RefreshVirtualList();

    void Dispose() override;

private:
    void Hook(GObject* item);
    float ItemExtent() const;
    int firstIndex_ = 0;
    int numItems_ = 0;
    bool virtual_ = false;
    bool loop_ = false;
    std::map<std::string, std::vector<std::unique_ptr<GObject>>> pool_;
    EventCallback itemClick_;
};

} // namespace UIKit
