/*
 * Keeps scroll positions within their content and fills lists with pooled items, for a virtual
 * list just enough to cover the view. SetNumItems brings children in or out, RefreshLayout places
 * them and sizes the pane's content, and RefreshVirtualList hands each child to the renderer with
 * its item index. A changed position leads from the pane back into RefreshVirtualList, so
 * scrolling reuses the same children for other items. The virtual and loop flags must be set
 * before SetNumItems, which reads them.
 */
#include "platform/ui/List.h"

#include "platform/lang/Log.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>
#include <cmath>

namespace UIKit {

float ScrollPane::viewWidth() const { return owner_->width(); }
float ScrollPane::viewHeight() const { return owner_->height(); }

void ScrollPane::SetContentSize(float width, float height) {
    contentWidth_ = width;
    contentHeight_ = height;
    // Setting the old positions again limits them to the new size: in a view 300 high, content
    // shrinking from 1000 to 500 moves posY from 700 to 200 and fires onScroll.
    SetPosX(posX_);
    SetPosY(posY_);
}

void ScrollPane::SetPosX(float value, bool) {
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow;
    // content smaller than the view stays at 0.
    const float v = std::clamp(value, 0.f, std::max(0.f, contentWidth_ - viewWidth()));
    if (v == posX_) return;
    posX_ = v;
    Changed();
}

void ScrollPane::SetPosY(float value, bool) {
    const float v = std::clamp(value, 0.f, std::max(0.f, contentHeight_ - viewHeight()));
    if (v == posY_) return;
    posY_ = v;
    Changed();
}

float ScrollPane::percX() const {
    const float range = contentWidth_ - viewWidth();
    return range <= 0.f ? 0.f : posX_ / range;
}

float ScrollPane::percY() const {
    const float range = contentHeight_ - viewHeight();
    return range <= 0.f ? 0.f : posY_ / range;
}

// With content smaller than the view the product is zero or negative, and SetPosX limits it to 0.
void ScrollPane::SetPercX(float value, bool ani) { SetPosX(std::clamp(value, 0.f, 1.f) * (contentWidth_ - viewWidth()), ani); }
void ScrollPane::SetPercY(float value, bool ani) { SetPosY(std::clamp(value, 0.f, 1.f) * (contentHeight_ - viewHeight()), ani); }

void ScrollPane::Changed() {
    // Rebinds the items before onScroll, so listeners find the children already showing the new
    // position.
    if (auto* list = dynamic_cast<GList*>(owner_); list != nullptr && list->isVirtual()) list->RefreshVirtualList();
    EventContext context(owner_);
    onScroll.Call(&context);
}

void ScrollPane::OnTouchBegin(const Vector2& stagePos) {
    touching_ = touchEffect;
    last_ = began_ = stagePos;
}

void ScrollPane::OnTouchMove(const Vector2& stagePos) {
    if (!touching_) return;
    // A mouse reports motion while a button is held; a few pixels of it are still a tap.
    if (!dragged_) {
        const Vector2 moved = stagePos - began_;
        // last_ still holds the press point here, so no distance is lost: with a sensitivity of
        // 10, moves to 4 and then 12 pixels scroll nothing, then 12.
        if (std::abs(vertical_ ? moved.y : moved.x) < UIConfig::touchScrollSensitivity) return;
    }
    const Vector2 delta = stagePos - last_;
    last_ = stagePos;
    dragged_ = true;
    if (vertical_) SetPosY(posY_ - delta.y);
    else SetPosX(posX_ - delta.x);
}

void ScrollPane::OnTouchEnd() {
    touching_ = false;
    dragged_ = false;
}

// --- GList

GList::~GList() = default;

int GList::numItems() const { return virtual_ ? numItems_ : numChildren(); }

GObject* GList::GetFromPool(const std::string& url) {
    const std::string key = url.empty() ? defaultItem : url;
    auto it = pool_.find(key);
    if (it != pool_.end() && !it->second.empty()) {
        std::unique_ptr<GObject> item = std::move(it->second.back());
        it->second.pop_back();
        GObject* raw = item.get();
        AddChild(std::move(item));
        return raw;
    }
    std::unique_ptr<GObject> made = UIPackage::CreateObjectFromURL(key);
    if (!made) {
        Debug::LogError("GList " + name + ": no item for " + key);
        return nullptr;
    }
    // RemoveChildToPool files the item under this URL, so it must equal the key looked up above.
    made->resourceURL = key;
    GObject* raw = AddChild(std::move(made));
    // Only new items are hooked; one taken from the pool still has its click callback.
    Hook(raw);
    return raw;
}

GObject* GList::AddItemFromPool(const std::string& url) {
    GObject* item = GetFromPool(url);
    RefreshLayout();
    return item;
}

void GList::Hook(GObject* item) {
    if (itemClick_.IsEmpty())
        itemClick_ = EventCallback([this](EventContext* context) {
            EventContext itemContext;
            itemContext.sender = this;
            itemContext.current = this;
            itemContext.data = context->current;
            onClickItem.Call(&itemContext);
        });
    item->onClick.Add(itemClick_);
}

void GList::RemoveChildToPool(GObject* child) {
    std::unique_ptr<GObject> item = RemoveChild(child);
    if (!item) return;
    pool_[item->resourceURL].push_back(std::move(item));
}

void GList::RemoveChildrenToPool(int begin, int end) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Runs from the back so that a removal does not shift the indices still to come.
    for (int i = end - 1; i >= begin; --i) RemoveChildToPool(GetChildAt(i));
    RefreshLayout();
}

int GList::poolSize() const {
    int n = 0;
    for (const auto& [url, items] : pool_) n += static_cast<int>(items.size());
    return n;
}

// The first child's size plus the gap stands for every item, so virtual lists count on items of
// equal size.
float GList::ItemExtent() const {
    const GObject* first = GetChildAt(0);
    if (first == nullptr) return 0.f;
    return layout == Layout::Column ? first->height() + lineGap : first->width() + columnGap;
}

void GList::SetNumItems(int count) {
    count = std::max(0, count);
    if (!virtual_) {
        while (numChildren() > count) RemoveChildToPool(GetChildAt(numChildren() - 1));
        while (numChildren() < count)
            if (GetFromPool() == nullptr) break;
        RefreshLayout();
        if (itemRenderer)
            for (int i = 0; i < numChildren(); ++i) itemRenderer(i, GetChildAt(i));
        return;
    }
    numItems_ = count;
    // Enough children to cover the view and one more.
    if (numChildren() == 0 && count > 0) GetFromPool();
    // Measuring needs a child, which is why one was fetched first.
    const float extent = ItemExtent();
    const float view = layout == Layout::Column ? height() : width();
    // A view of 500 with an extent of 120 gives 5 + 1 = 6 children. A looping list is not capped
    // at count, so it may show an item twice.
    int wanted = extent > 0.f ? static_cast<int>(std::ceil(view / extent)) + 1 : 1;
    if (!loop_) wanted = std::min(wanted, count);
    if (count == 0) wanted = 0;
    while (numChildren() > wanted) RemoveChildToPool(GetChildAt(numChildren() - 1));
    while (numChildren() < wanted)
        if (GetFromPool() == nullptr) break;
    RefreshLayout();
    // RefreshLayout re-renders only if the scroll position had to change, so the new count is
    // rendered here in any case.
    RefreshVirtualList();
}

void GList::SetVirtual() { virtual_ = true; }

void GList::SetVirtualAndLoop() {
    virtual_ = true;
    loop_ = true;
}

int GList::ChildIndexToItemIndex(int childIndex) const {
    if (!virtual_) return childIndex;
    if (numItems_ == 0) return -1;
    int index = firstIndex_ + childIndex;
    // The second modulo brings negative sums back into range: with 5 items, 6 becomes 1 and -1
    // becomes 4.
    if (loop_) index = ((index % numItems_) + numItems_) % numItems_;
    return index;
}

int GList::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex;
    for (int i = 0; i < numChildren(); ++i)
        if (ChildIndexToItemIndex(i) == itemIndex) return i;
    return -1;
}

void GList::RefreshLayout() {
    float along = 0.f, across = 0.f;
    for (int i = 0; i < numChildren(); ++i) {
        GObject* c = GetChildAt(i);
        // A folded item waits where it will show, after the shown ones before it.
        const bool folded = foldInvisibleItems && !c->visible;
        if (layout == Layout::Column) {
            c->SetXY(c->x(), along);
            if (folded) continue;
            along += c->height() + lineGap;
            across = std::max(across, c->width());
        } else {
            c->SetXY(along, c->y());
            if (folded) continue;
            along += c->width() + columnGap;
            across = std::max(across, c->height());
        }
    }
    // Takes off the gap after the last shown item: three items of 100 with a gap of 10 add up to
    // 330 and become 320.
    if (along > 0.f) along -= layout == Layout::Column ? lineGap : columnGap;
    const float extent = ItemExtent();
    // A looping list scrolls over three rounds of its items and starts in the middle one.
    if (virtual_) along = extent * static_cast<float>(numItems_) * (loop_ ? 3.f : 1.f);
    ScrollPane* pane = scrollPane() != nullptr ? scrollPane() : EnableScrollPane(layout == Layout::Column);
    if (layout == Layout::Column) pane->SetContentSize(across, along);
    else pane->SetContentSize(along, across);
}

void GList::RefreshVirtualList() {
    if (!virtual_ || numItems_ == 0) return;
    const float extent = ItemExtent();
    ScrollPane* pane = scrollPane();
    const float pos = pane == nullptr ? 0.f : (layout == Layout::Column ? pane->posY() : pane->posX());
    firstIndex_ = extent > 0.f ? static_cast<int>(std::floor(pos / extent)) : 0;
    // Stops at the last full set of children: 20 items with 6 children start at 14 at most.
    if (!loop_) firstIndex_ = std::clamp(firstIndex_, 0, std::max(0, numItems_ - numChildren()));
    if (itemRenderer)
        for (int i = 0; i < numChildren(); ++i) {
            const int index = ChildIndexToItemIndex(i);
            if (index >= 0 && index < numItems_) itemRenderer(index, GetChildAt(i));
        }
}

void GList::ScrollToView(int itemIndex) {
    ScrollPane* pane = scrollPane();
    if (pane == nullptr) return;
    const float extent = ItemExtent();
    // A virtual list computes the place, as the item may have no child: item 7 at an extent of 120
    // lies at 840.
    float target = extent * static_cast<float>(itemIndex);
    if (!virtual_) {
        const GObject* c = GetChildAt(itemIndex);
        if (c == nullptr) return;
        target = layout == Layout::Column ? c->y() : c->x();
    }
    if (layout == Layout::Column) pane->SetPosY(target);
    else pane->SetPosX(target);
}

void GList::Dispose() {
    // Pooled items are no longer among the children, so they are disposed separately.
    for (auto& [url, items] : pool_)
        for (auto& item : items) item->Dispose();
    onClickItem.Clear();
    itemRenderer = {};
    GComponent::Dispose();
}

} // namespace UIKit
