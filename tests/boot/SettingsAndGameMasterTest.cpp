// The settings window and the game-master window in the running game: opened from the HUD, the
// audio switches reach the audio manager and the preference store, five taps and the password
// unlock the game-master button, and each game-master edit works or is refused.
#include "BootFixture.h"
#include "ScriptedPlayer.h"

#include "core/audio/AudioManager.h"
#include "core/globals/ABConfig.h"
#include "core/globals/GameSettings.h"
#include "core/startup/GameProcedure.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "library/MsgType.h"
#include "library/SoundTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/GameMasterWindow.h"
#include "ui/windows/SettingWindow.h"

#include <cmath>
#include <functional>
#include <limits>

namespace boottest {
namespace {

using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyManager;

// Starts the game for a test, opens a window from its HUD button, drives it with scripted taps and
// typed text, then compares the managers, the preference store, the log and the widgets with what
// is expected. This fixture supplies the open, tap and close steps; the game-master fixture below
// builds on it and sets the unlock flag directly instead of typing the password. The HUD exists
// only once the game has started, so opening a window comes after that. The password and the time
// scale are process-wide, so teardown puts them back before the next test.
class SettingsTest : public BootTest {
protected:
    // The password is saved before a test can change it. The tools flag is set here, ahead of the
    // start of the game, which each test does for itself.
    void SetUp() override {
        BootTest::SetUp();
        savedPassword = GameSettings::GmPassword;
        // A build with the game-master tools (an optimised build leaves them out).
        ABConfig::USE_GM = true;
    }
    // Runs after a failed assertion too, so a test that stops early with a changed password or a
    // time scale of 0 does not affect the next one.
    void TearDown() override {
        GameSettings::GmPassword = savedPassword;
        Time::SetTimeScale(1.f);
        BootTest::TearDown();
    }


    // A tap through the window's pointer input at the centre of the object, once it can be reached.
    void Tap(UIKit::GObject* o) {
        // The finder returns the same pointer on every frame, so the object must outlive the wait.
        // A null object is never reachable: the wait runs out and the tap reports a failure. The
        // check is an EXPECT, so the test carries on after a missed tap.
        EXPECT_TRUE(player.TapWhen([o] { return o; }, o != nullptr ? o->name : std::string(), 2.f));
    }

    // Waits for the opening to finish as well, not just for the window to exist. The result of the
    // wait is not checked here: callers assert that the returned pointer is not null before using
    // it.
    template <class W> W* OpenFrom(UIKit::GObject* button, WindowId id) {
        if (button == nullptr) return nullptr;
        Tap(button);
        RunUntil([id] { return WindowManager::IsOpened(id) && !WindowManager::IsOpening(id); }, 120);
        return WindowManager::GetWindow<W>(id);
    }
    SettingWindow* OpenSettings() {
        return OpenFrom<SettingWindow>(GameMainWindow::inst->panel()->btnSetting, WindowId::SETTING);
    }
    // Returns once the manager no longer holds the window, so a following open does not pick up
    // the one that is closing.
    void CloseWith(UIKit::GObject* button, WindowId id) {
        Tap(button);
        RunUntil([id] { return WindowManager::GetWindow(id) == nullptr; }, 120);
    }
    static void TypeOneByOne(UIKit::GTextInput* input, const std::string& text) {
        for (std::size_t i = 1; i <= text.size(); ++i) input->Type(text.substr(0, i));
    }
    // Reads the button's own two flags, not those of its parents; both must be set for it to count
    // as shown.
    static bool GmButtonShown() {
        const UIKit::GObject* b = GameMainWindow::inst->panel()->btnGM;
        return b->visible && b->touchable;
    }

    std::string savedPassword;
    // Built with the fixture, before SetUp runs; the lambda only stores the fixture pointer and is
    // first called by a tap. Each completed tap runs two frames, one with the pointer down and one
    // after its release, so checks can follow a tap directly.
    scripted::ScriptedPlayer player{[this] { FrameAfterConsent(); }, kFrame};
};

TEST_F(SettingsTest, EachSwitchFlipsItsSettingTheStoredValueAndItsPageAndTwoTapsRestoreIt) {
    ASSERT_NE(StartGame(), nullptr);
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    Utility::AudioManager* audio = Utility::AudioManager::inst();
    ASSERT_NE(audio, nullptr);
    // The muted state is a function because it is read again after each tap; a plain bool would
    // freeze the value from before the first one.
    struct Case {
        const char* name;
        UI::Game::UItoggleSetting* toggle;
        std::function<bool()> muted;
        const char* key;
    };
    // The stored value and the page run opposite ways: muted is 1 in the store and page 0 on the
    // switch. This holds for the vibrate key as well, where 1 means vibration is off.
    const Case cases[] = {
        {"music", w->panel()->togMusic, [audio] { return audio->IsMusicMute(); }, "music_mute"},
        {"sound", w->panel()->togSound, [audio] { return audio->IsSoundMute(); }, "sfx_mute"},
        {"vibration", w->panel()->togVibrate, [audio] { return audio->IsVibrateMute(); }, "vibrate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.muted());
        EXPECT_EQ(c.toggle->Toggle->selectedIndex(), 1) << "on while not muted";
        Tap(c.toggle);
        EXPECT_TRUE(c.muted());
        EXPECT_EQ(c.toggle->Toggle->selectedIndex(), 0);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 1);
        Tap(c.toggle);
        EXPECT_FALSE(c.muted());
        EXPECT_EQ(c.toggle->Toggle->selectedIndex(), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
    }
    // Muted music is carried by the music source itself.
    Tap(w->panel()->togMusic);
    ASSERT_NE(VorLabs::SoundTool::inst().musicSource(), nullptr);
    EXPECT_TRUE(VorLabs::SoundTool::inst().musicSource()->mute());
}

TEST_F(SettingsTest, SwitchesSetInOneRunAreOnFileForTheNextAndShownFromTheStoreAtStart) {
    ASSERT_NE(StartGame(), nullptr);
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    Tap(w->panel()->togMusic);
    Tap(w->panel()->togVibrate);
    // What the shutdown writes is what the next run reads back.
    ASSERT_TRUE(PlayerPrefs::Save());
    // Reloading replaces the values in memory with those on disk, so the checks below read what
    // was really saved. The sound switch was not tapped, yet its key must be there with 0; a
    // missing key would give -1.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate", -1), 1);
}

TEST_F(SettingsTest, StoredSwitchesAreWhatTheAudioManagerAndTheWindowShowAfterAStart) {
    // The values must be on file before the game starts, since the test is about what the start
    // reads. Sound differs from the other two, so a mix-up between it and either of them would
    // show.
    PlayerPrefs::SetInt("music_mute", 1);
    PlayerPrefs::SetInt("sfx_mute", 0);
    PlayerPrefs::SetInt("vibrate", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    ASSERT_NE(StartGame(), nullptr);
    Utility::AudioManager* audio = Utility::AudioManager::inst();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsMusicMute());
    EXPECT_FALSE(audio->IsSoundMute());
    EXPECT_TRUE(audio->IsVibrateMute());
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->panel()->togMusic->Toggle->selectedIndex(), 0);
    EXPECT_EQ(w->panel()->togSound->Toggle->selectedIndex(), 1);
    EXPECT_EQ(w->panel()->togVibrate->Toggle->selectedIndex(), 0);
}

TEST_F(SettingsTest, TheFifthTapOnTheVersionShowsThePasswordFieldAndReopeningHidesItAgain) {
    ASSERT_NE(StartGame(), nullptr);
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->panel()->txtVersionId->text(), Application::version());
    UIKit::GTextInput* field = w->panel()->infGmPassword;
    ASSERT_FALSE(field->visible);
    // Goes one tap past the threshold: taps 1 to 4 leave the field hidden, tap 5 shows it, and tap
    // 6 must not hide it again.
    for (int tap = 1; tap <= 6; ++tap) {
        Tap(w->panel()->txtVersionId);
        EXPECT_EQ(field->visible, tap >= 5) << "after tap " << tap;
        EXPECT_EQ(field->touchable, tap >= 5) << "after tap " << tap;
    }
    CloseWith(w->panel()->btnClose, WindowId::SETTING);
    w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->panel()->infGmPassword->visible);
    EXPECT_EQ(w->countOfClickVersionId(), 0);
    // Stops one short of five: the taps made before the window was closed must not count toward
    // the new total.
    for (int tap = 1; tap <= 4; ++tap) Tap(w->panel()->txtVersionId);
    EXPECT_FALSE(w->panel()->infGmPassword->visible);
}

TEST_F(SettingsTest, ThePasswordUnlocksOnTheKeystrokeThatCompletesItOnceAndShowsTheGameMasterButton) {
    ASSERT_NE(StartGame(), nullptr);
    ASSERT_FALSE(GmButtonShown());
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    for (int tap = 0; tap < 5; ++tap) Tap(w->panel()->txtVersionId);
    int events = 0;
    VorLabs::MsgType::GM_STATE_CHANGE += Action<>([&] { ++events; });
    // Collects from here on, so it covers the rejected attempts as well as the one that unlocks.
    LogLines log;
    UIKit::GTextInput* field = w->panel()->infGmPassword;
    // Four near misses: all lower case, all upper case, the last character left out, and a blank
    // added at the end.
    field->Type("plumtree48");
    field->Type("PLUMTREE48");
    field->Type("Plumtree4");
    field->Type("Plumtree48 ");
    EXPECT_EQ(events, 0) << "only the exact text unlocks";
    EXPECT_FALSE(GmButtonShown());
    const std::string password = "Plumtree48";
    // Types growing prefixes, as a keyboard would. The text has ten characters, so the count stays
    // 0 for prefixes 1 to 9 and becomes 1 at the tenth, without any submit step.
    for (std::size_t i = 1; i <= password.size(); ++i) {
        field->Type(password.substr(0, i));
        EXPECT_EQ(events, i == password.size() ? 1 : 0) << "after " << i << " characters";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("IsGmUnlocked", 0), 1);
    EXPECT_TRUE(GmButtonShown());
    EXPECT_EQ(log.Count(LogLevel::Debug, "OnGmPasswordSubmit: IsGmUnlocked: 1"), 1);
    // The typed text must not appear in a log line of any of these four levels.
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        for (const std::string& line : log.Of(level)) EXPECT_EQ(line.find(password), std::string::npos) << line;
    // Stored at once: a run that stopped now would find it.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("IsGmUnlocked", 0), 1);

    // The field is emptied first so that typing the password is a change of text again; the count
    // must still stay at 1.
    field->Type("");
    field->Type(password);
    EXPECT_EQ(events, 1) << "typing it again once unlocked raises nothing";
}

TEST_F(SettingsTest, ThePasswordIsTheGamesSetting) {
    struct Case {
        const char* name;
        std::string setting;
        std::string typed;
        bool fieldShown;
        bool unlocks;
    };
    // The last row guards against an empty setting matching an empty field, which would unlock
    // without any password.
    const Case cases[] = {
        {"changed setting, new text", "Orchard-77", "Orchard-77", true, true},
        {"changed setting, old default", "Orchard-77", "Plumtree48", true, false},
        {"empty setting, cleared field", "", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one running game, and the first one unlocks. The flag is removed here and
        // the event raised below, so the HUD hides the button again before the next row begins.
        PlayerPrefs::DeleteKey("IsGmUnlocked");
        GameSettings::GmPassword = c.setting;
        if (GameMainWindow::inst == nullptr) {
            ASSERT_NE(StartGame(), nullptr);
        }
        VorLabs::MsgType::GM_STATE_CHANGE.SafeInvoke();
        ASSERT_FALSE(GmButtonShown());
        SettingWindow* w = OpenSettings();
        ASSERT_NE(w, nullptr);
        for (int tap = 0; tap < 5; ++tap) Tap(w->panel()->txtVersionId);
        EXPECT_EQ(w->panel()->infGmPassword->visible, c.fieldShown);
        // Puts some text in the field first, so that the row with empty text really clears it
        // rather than leaving it as it was.
        w->panel()->infGmPassword->Type("x");
        w->panel()->infGmPassword->Type(c.typed);
        EXPECT_EQ(PlayerPrefs::GetInt("IsGmUnlocked", 0) == 1, c.unlocks);
        EXPECT_EQ(GmButtonShown(), c.unlocks);
        CloseWith(w->panel()->btnClose, WindowId::SETTING);
    }
}

class GameMasterTest : public SettingsTest {
protected:
    // Writes the flag before raising the event, because the HUD looks at the stored value when the
    // event arrives. Starts the game only if no HUD exists yet, and returns null if that fails.
    GameMasterWindow* OpenGm() {
        if (GameMainWindow::inst == nullptr && StartGame() == nullptr) return nullptr;
        PlayerPrefs::SetInt("IsGmUnlocked", 1);
        VorLabs::MsgType::GM_STATE_CHANGE.SafeInvoke();
        return OpenFrom<GameMasterWindow>(GameMainWindow::inst->panel()->btnGM, WindowId::GM);
    }
    // The edit takes effect on the button's tap, not while typing; the tap's two frames have run
    // by the time this returns.
    void Apply(UIKit::GTextInput* input, UIKit::GObject* button, const std::string& text) {
        input->Type(text);
        Tap(button);
    }
};

TEST_F(GameMasterTest, MoneyTicketsAndDiamondsTakeWhatParsesAndIgnoreTheRestSilently) {
    GameMasterWindow* w = OpenGm();
    ASSERT_NE(w, nullptr);
    auto* p = w->panel();
    MoneyManager& money = MoneyManager::inst();
    struct Case {
        const char* what;
        UIKit::GTextInput* input;
        UIKit::GObject* button;
        std::string text;
        std::function<std::string()> read;
        std::string expected; // empty: unchanged
    };
    const auto moneyText = [&] { return money.Money().ToString(); };
    const auto tickets = [&] { return std::to_string(money.AdTicketCount()); };
    const auto diamonds = [&] { return std::to_string(money.DiamondCount()); };
    // Rows run in order on one game, so a refused row keeps the value of the row before: "12a"
    // must leave -42, and "1.5" must leave 7 tickets. The first amount has 30 digits, more than a
    // 64-bit integer holds, and 99999999999 is above the int limit of 2147483647.
    const Case cases[] = {
        {"money, huge", p->infMoney, p->btnSetMoney, "123456789012345678901234567890", moneyText,
         "123456789012345678901234567890"},
        {"money, blanks and sign", p->infMoney, p->btnSetMoney, "  -42 ", moneyText, "-42"},
        {"money, letters", p->infMoney, p->btnSetMoney, "12a", moneyText, ""},
        {"money, empty", p->infMoney, p->btnSetMoney, "", moneyText, ""},
        {"tickets", p->infTicketCount, p->btnSetAdTicket, " 7", tickets, "7"},
        {"tickets, fraction", p->infTicketCount, p->btnSetAdTicket, "1.5", tickets, ""},
        {"tickets, past int", p->infTicketCount, p->btnSetAdTicket, "99999999999", tickets, ""},
        {"diamonds", p->infDiamondCount, p->btnSetDiamond, "+12345", diamonds, "12345"},
        {"diamonds, word", p->infDiamondCount, p->btnSetDiamond, "many", diamonds, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogLines log;
        const std::string before = c.read();
        Apply(c.input, c.button, c.text);
        EXPECT_EQ(c.read(), c.expected.empty() ? before : c.expected);
        EXPECT_TRUE(log.Of(LogLevel::Error).empty());
    }
}

TEST_F(GameMasterTest, TheTimeScaleTakesZeroOrMoreAndRefusesNotANumberNegativeAndEndlessScales) {
    GameMasterWindow* w = OpenGm();
    ASSERT_NE(w, nullptr);
    auto* p = w->panel();
    struct Case {
        std::string text;
        float expected;
        bool errorLine;
    };
    // Order matters, as a refused text keeps the previous scale: 0 stays through "inf", and 3
    // stays through the last two rows. Text that does not parse is ignored silently, including
    // 1e40, which is too large for a float; a number that parses but is not allowed logs an error.
    // Taps still work at scale 0 because the scripted player counts frames, not game time.
    const Case cases[] = {
        {"2", 2.f, false},  {" 0.5 ", 0.5f, false}, {"0", 0.f, false},      {"fast", 0.f, false},
        {"NaN", 0.f, true}, {"-1", 0.f, true},      {"-0.01", 0.f, true},   {"inf", 0.f, true},
        {"3", 3.f, false},  {"", 3.f, false},       {"1e40", 3.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogLines log;
        Apply(p->infTimeScale, p->btnSetTimeScale, c.text);
        EXPECT_EQ(Time::timeScale(), c.expected);
        EXPECT_EQ(!log.Of(LogLevel::Error).empty(), c.errorLine);
    }
    // A scale of 2 runs game time at double speed.
    Apply(p->infTimeScale, p->btnSetTimeScale, "2");
    // A frame of 0.1 s at scale 2 must advance game time by 0.2 s; the tolerance absorbs float
    // rounding.
    const float before = Time::time();
    Frame(0.1f);
    EXPECT_NEAR(Time::time() - before, 0.2f, 1e-4f);
}

TEST_F(GameMasterTest, EggTextAddsAnEggOrASpawnerAndRefusesBadPartsAndNumbersOutsideTheEnums) {
    GameMasterWindow* w = OpenGm();
    ASSERT_NE(w, nullptr);
    auto* p = w->panel();
    GameLogic::Player::Player* player = GameLogic::Player::Player::inst();
    ASSERT_NE(player, nullptr);
    using GameLogic::Bag::EnumBagItemType;
    struct Case {
        std::string text;
        bool adds;
        EnumBagItemType kind;
        cfg::EnumEggType type;
        cfg::EnumAddition addition;
        int level;
        std::string error;
    };
    using cfg::EnumAddition;
    using cfg::EnumEggType;
    // Two parts make an egg and a third makes a spawner of that level, while an empty third part,
    // as in "10,1,", still gives an egg. Names are case-sensitive, and numbers are accepted only
    // if the enum has them: 10 is, 999 is not. The escaped bytes in the second row must separate
    // the parts just as a comma does.
    const Case cases[] = {
        {"Chillhump,Gold", true, EnumBagItemType::Egg, EnumEggType::Chillhump, EnumAddition::Gold, 0, ""},
        {"Frostpatter\xEF\xBC\x8C" "None", true, EnumBagItemType::Egg, EnumEggType::Frostpatter, EnumAddition::None, 0, ""},
        {"10,1,", true, EnumBagItemType::Egg, EnumEggType::Chillhump, EnumAddition::Gold, 0, ""},
        {"Peelfinnet,None,3", true, EnumBagItemType::EggSpawner, EnumEggType::Peelfinnet, EnumAddition::None, 3, ""},
        {"Chillhump", false, {}, {}, {}, 0, "Invalid egg info"},
        {"Chillhump,None,1,2", false, {}, {}, {}, 0, "Invalid egg info"},
        {"", false, {}, {}, {}, 0, "Invalid egg info"},
        {"chillhump,None", false, {}, {}, {}, 0, "Requested value 'chillhump' was not found in EnumEggType."},
        {"999,None", false, {}, {}, {}, 0, "Requested value '999' was not found in EnumEggType."},
        {"Chillhump,7", false, {}, {}, {}, 0, "Requested value '7' was not found in EnumAddition."},
        {"Chillhump,None,three", false, {}, {}, {}, 0, "Input string was not in a correct format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogLines log;
        // A copy, not a reference, as the tap below changes the bag.
        const auto before = player->bag().GetItems();
        Apply(p->infEggInfo, p->btnAddEgg, c.text);
        const auto& after = player->bag().GetItems();
        std::shared_ptr<GameLogic::Bag::BagItem> added;
        // Looks for a slot that was empty before and is filled now. Both lists are indexed alike,
        // so this relies on the bag keeping its number of slots.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] && !before[i]) added = after[i];
        if (c.adds) {
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(added->ItemType, c.kind);
            EXPECT_EQ(added->EggType, c.type);
            EXPECT_EQ(added->Addition, c.addition);
            EXPECT_EQ(added->Level, c.level);
            EXPECT_TRUE(log.Of(LogLevel::Error).empty());
        } else {
            EXPECT_EQ(added, nullptr);
            // Comparing the whole list requires exactly one error line with exactly this text.
            EXPECT_EQ(log.Of(LogLevel::Error), std::vector<std::string>{c.error});
        }
    }
}

TEST_F(GameMasterTest, FeatureTextUnlocksByNumberOrExactNameAndRefusesNoneMisspeltAndEmpty) {
    GameMasterWindow* w = OpenGm();
    ASSERT_NE(w, nullptr);
    auto* p = w->panel();
    FeatureManager& features = FeatureManager::inst();
    struct Case {
        std::string text;
        // Empty when the text must be refused.
        std::optional<FeatureEnum> unlocks;
    };
    const Case cases[] = {
        {"8000", FeatureEnum::Achievement},
        {"DailyTask", FeatureEnum::DailyTask},
        {" 4321 ", static_cast<FeatureEnum>(4321)},
        {"None", std::nullopt},
        {"Achievment", std::nullopt},
        {"achievement", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogLines log;
        if (c.unlocks) {
            // Without this, a feature that was already unlocked would pass the check after the tap
            // even if the tap did nothing.
            ASSERT_FALSE(features.IsFeatureUnlocked(*c.unlocks));
        }
        Apply(p->infFeature, p->btnUnlockFeature, c.text);
        if (c.unlocks) {
            EXPECT_TRUE(features.IsFeatureUnlocked(*c.unlocks));
            EXPECT_TRUE(log.Of(LogLevel::Error).empty());
        } else {
            EXPECT_EQ(log.Of(LogLevel::Error), std::vector<std::string>{"Invalid feature info"});
        }
    }
    // The HUD follows the unlock at once.
    EXPECT_TRUE(GameMainWindow::inst->panel()->btnAchievement->visible);
}

TEST_F(GameMasterTest, ClearingThePreferencesEmptiesTheStoreOnDiskButLeavesTheButtonUntilTheHudStartsAgain) {
    GameMasterWindow* w = OpenGm();
    ASSERT_NE(w, nullptr);
    // A second key besides the unlock flag, to show that the clearing is not limited to the
    // game-master entry.
    PlayerPrefs::SetInt("music_mute", 1);
    ASSERT_TRUE(PlayerPrefs::HasKey("IsGmUnlocked"));
    Tap(w->panel()->btnClearPrefs);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsGmUnlocked"));
    EXPECT_FALSE(PlayerPrefs::HasKey("music_mute"));
    // Reads the file again without saving first, so a clear that only touched memory would bring
    // the flag back.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("IsGmUnlocked")) << "saved at once";
    EXPECT_TRUE(GmButtonShown());
    CloseWith(w->panel()->btnClose, WindowId::GM);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::GM));
}

} // namespace
} // namespace boottest
