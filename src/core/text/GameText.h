#pragma once
// The game's texts by key. Each key looks its English source text up in the current language, so
// a text without a translation shows in English. Texts from the design tables (names,
// descriptions) go through _ the same way.
//
//   tip->Show(GameText::TIPS_BAG_IS_FULL());
//   title->SetText(GameText::_(farm.NameT));
#include <string>

class GameText {
public:
    GameText() = delete;

    // The translation of an English source text, or the text itself.
    static std::string _(const std::string& text);
    // The same over the template texts.
    static std::string TT(const std::string& text);

    static std::string TIPS_BAG_IS_FULL() { return _("Bag is Full"); }
    static std::string TIPS_NOT_ENOUGH_MONEY() { return _("Not Enough Money"); }
    static std::string TIPS_INCREASE_LUCK() { return _("Improve Luck"); }
    static std::string TIPS_SELL_EGG() { return _("You will sell a egg. Are you sure?"); }
    static std::string TIPS_SELL_SKRONDLE() { return _("You will sell a skrondle. Are you sure?"); }
    static std::string TIPS_MAX_LEVEL() { return _("Max Level"); }
    static std::string TIPS_MAX() { return _("MAX"); }
    static std::string TIPS_UPGRADING() { return _("Upgrading"); }
    static std::string TIP_LEVEL() { return _("LEVEL"); }
    static std::string TIP_CUR_LEVEL() { return _("Current Lv:"); }
    static std::string TIP_NEXT_LEVEL() { return _("Next Lv:"); }
    static std::string TIP_AD_FREE() { return _("Free"); }
    static std::string TIP_AD_SKIP_WAIT() { return _("Skip Wait"); }
    static std::string TIP_VEHICLE_AD() { return _("Move Faster!"); }
    static std::string UI_HOMELAND_SKRONDLE_COUNT() { return _("Skrondle Count"); }
    static std::string UI_HOMELAND_INCOME_LEVEL() { return _("Income"); }
    static std::string UI_HOMELAND_FARMERS() { return _("Farmers"); }
    static std::string UI_HOMELAND_FARMERS_DESC() { return _("Farmers can help you collect eggs."); }
    static std::string UI_HOMELAND_FARMERS_SPEED() { return _("Speed"); }
    static std::string UI_UPGRADE() { return _("Upgrade"); }
    static std::string UI_UNLOCK() { return _("Unlock"); }
    // Deliberately empty, without a lookup.
    static std::string COMMON_15() { return {}; }
};
