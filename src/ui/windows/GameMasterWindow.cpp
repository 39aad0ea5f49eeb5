/*
 * A panel of text fields and buttons that changes game state directly: money, diamonds, ad
 * tickets, time scale, eggs, features and saved preferences. BindClicks ties each button to a
 * handler, which reads its field, parses the text and calls the manager or engine class concerned.
 * Input that does not parse changes nothing; some handlers log an error, others just return. The
 * window itself keeps only the panel pointer and the separators.
 */
#include "ui/windows/GameMasterWindow.h"

#include "config/Enums.h"
#include "economy/egg/EggFactory.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "ui/framework/WindowManager.h"

#include <charconv>
#include <cmath>

namespace {

using UIKit::EventCallback;

constexpr const char* kFormatError = "Input string was not in a correct format.";

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A missing field reads as empty text, which the number parsers turn down like any other bad
// input.
std::string InputText(const UIKit::GTextInput* input) { return input != nullptr ? input->text() : std::string(); }

// A member of the enumeration by exact name or by a number it names; an error line otherwise.
template <class E> std::optional<E> ParseMember(std::string_view part) {
    E value{};
    // Parsing alone is not enough: a number may parse without naming a member, so the value is
    // checked against the enumeration as well.
    if (EnumTryParse<E>(part, value) && EnumIsDefined(value)) return value;
    Debug::LogError("Requested value '" + std::string(part) + "' was not found in " + std::string(TypeNameOf<E>()) +
                    ".");
    return std::nullopt;
}

// The text cut at every separator, empty parts dropped.
std::vector<std::string> Split(const std::string& text, const std::vector<std::string>& separators) {
    // With "," as separator "1,,2" gives "1" and "2", and text made only of separators gives no
    // parts. Parts are not trimmed: "1, 2" gives "1" and " 2".
    std::vector<std::string> parts;
    std::string current;
    std::size_t i = 0;
    while (i < text.size()) {
        bool cut = false;
        for (const std::string& sep : separators) {
            // An empty separator would match everywhere without moving i and so loop forever; it
            // is skipped. The first match in list order wins.
            if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
                if (!current.empty()) parts.push_back(current);
                current.clear();
                i += sep.size();
                cut = true;
                break;
            }
        }
        if (!cut) current += text[i++];
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

} // namespace

// The second separator is three bytes long, which is why Split compares whole strings and steps by
// their size.
GameMasterWindow::GameMasterWindow() : splits{",", "\xEF\xBC\x8C"} {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

std::optional<int> GameMasterWindow::ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" is refused although 12 was read, and a number too big
    // for int fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Follows the same rules as ParseInt, but text such as "inf" or "nan" does parse, so callers that
// need a finite value check for it themselves.
std::optional<float> GameMasterWindow::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void GameMasterWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIGameMasterFrame*>(contentPane());
    BindClicks(true);
}

void GameMasterWindow::Dispose() {
    // Must come before the pointer is cleared, as BindClicks returns at once without a panel and
    // the handlers would stay attached.
    BindClicks(false);
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

// One list serves both adding and removing, so a new button needs a single line. Removal builds
// its callbacks afresh and relies on Bind giving an equal one for the same object and method.
void GameMasterWindow::BindClicks(bool add) {
    if (_uiPanel == nullptr) return;
    const auto bind = [add](UIKit::GObject* button, const EventCallback& callback) {
        if (button == nullptr) return;
        if (add) button->onClick.Add(callback);
        else button->onClick.Remove(callback);
    };
    bind(_uiPanel->btnClose, EventCallback::Bind(this, &GameMasterWindow::OnCloseClick));
    bind(_uiPanel->btnClearPrefs, EventCallback::Bind(this, &GameMasterWindow::OnClearPrefsClick));
    bind(_uiPanel->btnSetMoney, EventCallback::Bind(this, &GameMasterWindow::OnSetMoneyClick));
    bind(_uiPanel->btnSetTimeScale, EventCallback::Bind(this, &GameMasterWindow::OnSetTimeScaleClick));
    bind(_uiPanel->btnAddEgg, EventCallback::Bind(this, &GameMasterWindow::OnAddEggClick));
    bind(_uiPanel->btnUnlockFeature, EventCallback::Bind(this, &GameMasterWindow::OnUnlockFeatureClick));
    bind(_uiPanel->btnSetAdTicket, EventCallback::Bind(this, &GameMasterWindow::OnSetAdTicketClick));
    bind(_uiPanel->btnSetDiamond, EventCallback::Bind(this, &GameMasterWindow::OnSetDiamondClick));
}

void GameMasterWindow::OnSetMoneyClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    if (const std::optional<BigInteger> money = BigInteger::TryParse(InputText(_uiPanel->infMoney)))
        GameLogic::MoneyManager::inst().SetMoney(*money);
}

void GameMasterWindow::OnSetTimeScaleClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    const std::optional<float> scale = ParseFloat(InputText(_uiPanel->infTimeScale));
    // Text that is no number is dropped without a message; only a number that cannot be used is
    // logged. 0 is accepted.
    if (!scale) return;
    // A scale that is not a number, below 0 or endless would break every clock of the game.
    if (!std::isfinite(*scale) || *scale < 0.f) {
        Debug::LogError("Invalid time scale: " + InputText(_uiPanel->infTimeScale));
        return;
    }
    Time::SetTimeScale(*scale);
}

void GameMasterWindow::OnAddEggClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    const std::vector<std::string> parts = Split(InputText(_uiPanel->infEggInfo), splits);
    // Two parts, type and addition, add an egg; a third, the level, adds a spawner instead.
    if (parts.size() != 2 && parts.size() != 3) {
        Debug::LogError("Invalid egg info");
        return;
    }
    // Each part is checked in turn before anything is added, and ParseMember has logged the reason
    // by the time this returns.
    const std::optional<cfg::EnumEggType> type = ParseMember<cfg::EnumEggType>(parts[0]);
    if (!type) return;
    const std::optional<cfg::EnumAddition> addition = ParseMember<cfg::EnumAddition>(parts[1]);
    if (!addition) return;
    GameLogic::Player::Player* player = GameLogic::Player::Player::inst();
    if (parts.size() == 2) {
        // The id is requested only when there is a player to receive the egg.
        if (player != nullptr)
            player->TryAddEggToBag(*type, *addition, GameLogic::Egg::EggFactory::inst().GetEggId());
        return;
    }
    const std::optional<int> level = ParseInt(parts[2]);
    // ParseInt reports nothing itself, so the message is logged here.
    if (!level) {
        Debug::LogError(kFormatError);
        return;
    }
    if (player != nullptr)
        player->TryAddSpawnerToBag(*type, *addition, *level, GameLogic::Egg::EggFactory::inst().GetEggId());
}

void GameMasterWindow::OnUnlockFeatureClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    using GameLogic::FeatureEnum;
    const std::string text = InputText(_uiPanel->infFeature);
    // A number is tried first and cast as it stands; names are compared only when the text is not
    // an integer.
    if (const std::optional<int> number = ParseInt(text)) {
        GameLogic::FeatureManager::inst().UnlockFeature(static_cast<FeatureEnum>(*number));
        return;
    }
    const auto names = EnumNames<FeatureEnum>();
    const auto values = EnumValues<FeatureEnum>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The name must match exactly, including case and blanks. None is passed over, so typing
        // it ends in the error below.
        if (names[i] == text && values[i] != FeatureEnum::None) {
            GameLogic::FeatureManager::inst().UnlockFeature(values[i]);
            return;
        }
    }
    Debug::LogError("Invalid feature info");
}

void GameMasterWindow::OnSetAdTicketClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    // An empty or unreadable field leaves the count as it was instead of setting it to 0.
    if (const std::optional<int> count = ParseInt(InputText(_uiPanel->infTicketCount)))
        GameLogic::MoneyManager::inst().SetAdTicketCount(*count);
}

void GameMasterWindow::OnSetDiamondClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) return;
    if (const std::optional<int> count = ParseInt(InputText(_uiPanel->infDiamondCount)))
        GameLogic::MoneyManager::inst().SetDiamondCount(*count);
}

void GameMasterWindow::OnClearPrefsClick(UIKit::EventContext*) {
    // Takes effect on the first tap, without asking. Save comes second, so that what it stores is
    // the emptied set.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

void GameMasterWindow::OnCloseClick(UIKit::EventContext*) { WindowManager::Close(WindowId::GM, false); }
