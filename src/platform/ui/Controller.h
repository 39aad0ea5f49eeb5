#pragma once
// Controllers (named pages of a component) and gears (an object's property per page).
#include "platform/ui/Clock.h"
#include "platform/ui/Events.h"

#include <map>
#include <string>
#include <vector>

namespace UIKit {

class GComponent;
class GObject;

class Controller {
public:
    Controller(std::string name, std::vector<std::string> pageNames);
    std::string name;
    GComponent* parent = nullptr;
    // Fires after the page changed and the gears followed.
    EventListener onChanged;

    int selectedIndex() const { return selected_; }
    int previousIndex() const { return previous_; }
    // An index outside the pages is refused (nothing changes).
    void SetSelectedIndex(int index);
    const std::string& selectedPage() const;
    // An unknown page name is refused.
    void SetSelectedPage(std::string_view pageName);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int GetPageIndex(std::string_view pageName) const;
    const std::string& GetPageName(int index) const;
    // Changes the page without onChanged (the gears still follow).
    void SetSelectedIndexQuietly(int index);

private:
    void Change(int index, bool notify);
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
};

class GearBase {
public:
    // When set, gears move at once instead of tweening (a setting of the game).
    static inline bool disableAllTweenEffect = false;
    explicit GearBase(GObject* owner, const Controller* controller) : owner(owner), controller(controller) {}
    virtual ~GearBase() = default;
    GObject* owner;
    const Controller* controller;
    virtual void Apply() = 0;
};

// Shown only on the listed pages.
class GearDisplay : public GearBase {
public:
    GearDisplay(GObject* owner, const Controller* controller, std::vector<int> pages)
        : GearBase(owner, controller), pages(std::move(pages)) {}
    std::vector<int> pages;
    void Apply() override;
};

// A bool property per page (pages not listed keep the default).
class GearFlag : public GearBase {
public:
    enum class Property { Touchable, Grayed };
    GearFlag(GObject* owner, const Controller* controller, Property property, bool defaultValue,
             std::map<int, bool> values)
        : GearBase(owner, controller), property(property), defaultValue(defaultValue), values(std::move(values)) {}
    Property property;
    bool defaultValue;
    std::map<int, bool> values;
    void Apply() override;
};

class GearXY : public GearBase {
public:
    GearXY(GObject* owner, const Controller* controller, Vector2 defaultValue, std::map<int, Vector2> values)
        : GearBase(owner, controller), defaultValue(defaultValue), values(std::move(values)) {}
    Vector2 defaultValue;
    std::map<int, Vector2> values;
    bool tween = false;
    float duration = 0.3f;
    EaseType ease = EaseType::QuadOut;
    void Apply() override;
};

class GearText : public GearBase {
public:
    GearText(GObject* owner, const Controller* controller, std::string defaultValue, std::map<int, std::string> values)
        : GearBase(owner, controller), defaultValue(std::move(defaultValue)), values(std::move(values)) {}
    std::string defaultValue;
    std::map<int, std::string> values;
    void Apply() override;
};

} // namespace UIKit
