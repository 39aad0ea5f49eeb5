#pragma once
// The game-master window: direct edits of the game state, one text input and button per edit
// (money, time scale, eggs, features, tickets, diamonds), and a button that clears the
// preference store.
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameMasterWindow : public OcclusionFullWinExtend {
public:
    GameMasterWindow();

    UI::Game::UIGameMasterFrame* panel() const { return _uiPanel; }
    const std::vector<std::string>& separators() const { return splits; }

    // Number readers of the inputs: blanks around the text allowed, the whole text must read.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    void Dispose() override;

protected:
    void OnInit() override;

private:
    void OnSetMoneyClick(UIKit::EventContext* context);
    void OnSetTimeScaleClick(UIKit::EventContext* context);
    void OnAddEggClick(UIKit::EventContext* context);
    void OnUnlockFeatureClick(UIKit::EventContext* context);
    void OnSetAdTicketClick(UIKit::EventContext* context);
    void OnSetDiamondClick(UIKit::EventContext* context);
    void OnClearPrefsClick(UIKit::EventContext* context);
    void OnCloseClick(UIKit::EventContext* context);
    void BindClicks(bool add);

    std::vector<std::string> splits;
    UI::Game::UIGameMasterFrame* _uiPanel = nullptr;
};
