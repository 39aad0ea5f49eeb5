/*
 * Walks a test player into paying volumes and checks what each fixed step takes from the wallet,
 * announces and shows. Make builds a bench with a trigger, a hidden label and listeners that write
 * into a Recorded struct; the tests then step the engine and compare that record with the
 * MoneyManager balance. The first step inside only reports the entry, so payments start one step
 * later. Money and diamonds share the same harness through templates, and the last fixture adds an
 * audio manager to count pay sounds.
 */
#include "PileTestSupport.h"

#include "core/audio/AudioManager.h"
#include "economy/piles/DiamondTrigger.h"
#include "library/SoundTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "economy/piles/MoneyTrigger.h"
#include "platform/engine/TextMesh.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace wallettest;
using GameLogic::DiamondTrigger;
using GameLogic::MoneyManager;
using GameLogic::MoneyTrigger;

namespace {

// Opens the trigger's inherited settings to the tests. The base is a template parameter, so its
// members are found only through this->, and GetComponent also needs the template keyword.
template <class Base> class TestTrigger : public Base {
public:
    // The collider must already be on the object, because it is looked up once here. The layer
    // mask has only the player layer's bit set.
    void Configure(float duration, int effectId = 0) {
        this->_triggerLayer = LayerMask(1 << kPlayerLayer);
        this->_collider = this->template GetComponent<Collider>();
        this->_duration = duration;
        this->_effectId = effectId;
    }
};

// A trigger with an inactive text child, its events recorded.
template <class T, class Amount> struct Recorded {
    TestTrigger<T>* trigger = nullptr;
    TextMesh* text = nullptr;
    // Pairs of (paid so far, full price) in the order raised. Each paying step adds one, and so
    // does a direct SetCurCost, so the size counts steps only where no payment was restored.
    std::vector<std::pair<Amount, Amount>> costChanges;
    std::vector<float> progress;
    int completed = 0;
};

class PayTriggers : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MsgType::GAME_IDLE_PROP_POINT += propListener_;
        player = MakeWalkingPlayer();
    }
    // The event is static and outlives the fixture, while the listener captures this; it has to be
    // removed before the fixture goes away.
    void TearDown() override {
        MsgType::GAME_IDLE_PROP_POINT -= propListener_;
        SceneFixture::TearDown();
    }

    // The order matters: the collider comes before Configure, which fetches it, and the listeners
    // come before SetCost, whose first progress event would otherwise go unrecorded. The listeners
    // hold r by reference, so r must stay in place for as long as the trigger can raise events.
    template <class T, class Amount> void Make(Recorded<T, Amount>& r, float duration, Amount price, int effectId = 0) {
        GameObject* go = GameObject::Create("Bench");
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4.f);
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(go->transform(), false);
        r.text = label->AddComponent<TextMesh>();
        label->SetActive(false);
        r.trigger = go->AddComponent<TestTrigger<T>>();
        r.trigger->Configure(duration, effectId);
        r.trigger->onCostChanged.AddListener(
            Action<Amount, Amount>([&r](Amount paid, Amount cost) { r.costChanges.emplace_back(paid, cost); }));
        r.trigger->onProgressUpdate.AddListener(Action<float>([&r](float p) { r.progress.push_back(p); }));
        r.trigger->onComplete.AddListener(Action<>([&r] { ++r.completed; }));
        r.trigger->SetCost(price);
    }

    // Steps until the trigger completes (at most `limit`); the number of paying steps.
    template <class R> int StandUntilComplete(R& r, int limit = 1000) {
        for (int i = 0; i < limit && r.completed == 0; ++i) Steps(1);
        return static_cast<int>(r.costChanges.size());
    }

    void Enter() {
        Walk(player, Vector3(0.f));
        Steps(1);  // the enter; paying starts with the next step
    }
    void Leave() {
        Walk(player, Vector3(-50.f, 0.f, 0.f));
        Steps(1);
    }

    GameLogic::Player::Player* player = nullptr;
    std::vector<std::pair<Transform*, int>> props;

private:
    // Kept as a member so that subscribing and unsubscribing use the same action object.
    Action<Transform*, int> propListener_{[this](Transform* t, int id) { props.emplace_back(t, id); }};
};

// A step pays ceil(price * step / duration), and the last one pays no more than what is left.
TEST_F(PayTriggers, APricePaysInWholeStepsOverTheDuration) {
    struct Case {
        const char* name;
        int price;
        float duration;
        float step;
        int steps;      // paying steps to completion
        int firstPay;
        int lastPay;
    };
    // For 99 over 2 s at 0.025 s a step, 99 * 0.025 / 2 = 1.2375 rounds up to 2; 49 steps pay 98
    // and the 50th pays 1. For the big price, 1000000 * 0.02 / 0.5 = 40000, which takes 25 steps.
    const Case cases[] = {
        {"1 per 0.02 s step", 100, 2.f, 0.02f, 100, 1, 1},
        {"ceil(1.25) = 2 per 0.025 s step", 100, 2.f, 0.025f, 50, 2, 2},
        {"the last step pays only the rest", 99, 2.f, 0.025f, 50, 2, 1},
        {"a big price in a short time", 1000000, 0.5f, 0.02f, 25, 40000, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Time::SetFixedDeltaTime(c.step);
        // The reset drops the scene, including the player made in SetUp, so each case needs a new
        // one.
        player = MakeWalkingPlayer();
        auto& mm = MoneyManager::inst();
        // The surplus of 5 must still be there at the end, which shows that rounding up never
        // takes more than the price.
        mm.SetMoney(c.price + 5);
        Recorded<MoneyTrigger, BigInteger> r;
        Make(r, c.duration, BigInteger(c.price), 7);
        props.clear();
        // Cleared after the wallet is filled and the trigger built, so the counts below hold this
        // case's payments alone.
        ClearEvents();

        Walk(player, Vector3(0.f));
        for (int i = 0; i < 2000 && r.completed == 0; ++i) Engine::Step(c.step);

        // Ends the test here if the trigger never completed, before front() and back() read lists
        // that could be empty.
        ASSERT_EQ(r.completed, 1);
        EXPECT_EQ(static_cast<int>(moneyChanges.size()), c.steps);
        EXPECT_EQ(moneyChanges.front(), -c.firstPay);
        EXPECT_EQ(moneyChanges.back(), -c.lastPay);
        EXPECT_EQ(mm.Money(), 5);
        EXPECT_EQ(r.trigger->CurCost(), 0) << "completion starts the next payment from 0";
        // The final event still carries the full amount, although CurCost is already back at 0 by
        // now.
        EXPECT_EQ(r.costChanges.back(), std::make_pair(BigInteger(c.price), BigInteger(c.price)));
        EXPECT_FLOAT_EQ(r.progress.back(), 1.f);
        // Each paying step raises one prop event with the trigger's transform and the effect id 7
        // passed to Make.
        EXPECT_EQ(static_cast<int>(props.size()), c.steps);
        EXPECT_EQ(props.front(), std::make_pair(r.trigger->transform(), 7));
        EXPECT_FALSE(r.trigger->IsTriggering());

        Engine::Step(c.step);  // standing on after completion pays nothing
        EXPECT_EQ(static_cast<int>(moneyChanges.size()), c.steps);
    }
}

// A step is all or nothing: with 1 left and 2 due, the trigger takes nothing instead of the last
// coin. Only the closing step of a payment may be smaller than the rest.
TEST_F(PayTriggers, AShortWalletStallsWithoutLosingWhatWasPaid) {
    Time::SetFixedDeltaTime(0.025f);
    auto& mm = MoneyManager::inst();
    mm.SetMoney(5);
    Recorded<MoneyTrigger, BigInteger> r;
    Make(r, 2.f, BigInteger(100));  // 2 per step
    Walk(player, Vector3(0.f));
    for (int i = 0; i < 6; ++i) Engine::Step(0.025f);  // enter, 2 + 2 paid, then 1 left: stalls
    EXPECT_EQ(r.trigger->CurCost(), 4);
    EXPECT_EQ(mm.Money(), 1);
    // Six steps but two events: the entry and the stalled steps announce nothing.
    EXPECT_EQ(r.costChanges.size(), 2u);

    // The top-up brings the wallet to 2, exactly one step's worth, and paying resumes without
    // leaving the volume.
    mm.AddMoney(1);
    Engine::Step(0.025f);
    EXPECT_EQ(r.trigger->CurCost(), 6);
    EXPECT_EQ(mm.Money(), 0);
    EXPECT_EQ(r.completed, 0);
}

TEST_F(PayTriggers, MovingPausesAndLeavingKeepsThePartialPayment) {
    auto& mm = MoneyManager::inst();
    mm.SetMoney(1000);
    Recorded<MoneyTrigger, BigInteger> r;
    Make(r, 2.f, BigInteger(100));  // 1 per 0.02 s step
    Enter();
    Steps(10);
    EXPECT_EQ(r.trigger->CurCost(), 10);

    pacer->speed = 2.f;  // squared speed 4: moving
    Steps(5);
    EXPECT_EQ(r.trigger->CurCost(), 10);
    pacer->speed = 0.9f;  // below 1 unit per second counts as standing
    Steps(5);
    EXPECT_EQ(r.trigger->CurCost(), 15);
    pacer->speed = 0.f;

    Leave();
    Steps(5);
    EXPECT_EQ(r.trigger->CurCost(), 15);
    EXPECT_FALSE(r.trigger->IsTriggering());
    Enter();
    // The count includes the 15 payments made before leaving, so 100 in all means the second visit
    // paid only the remaining 85.
    EXPECT_EQ(StandUntilComplete(r), 100);
    EXPECT_EQ(mm.Money(), 900);

    // Paying again needs leaving and entering again.
    Steps(5);
    // The player is still inside after completion, yet nothing is paid towards the next round.
    EXPECT_EQ(r.trigger->CurCost(), 0);
    Leave();
    Enter();
    Steps(3);
    EXPECT_EQ(r.trigger->CurCost(), 3);
}

TEST_F(PayTriggers, RestoringAPaymentAnnouncesItAndShowsTheRest) {
    Recorded<MoneyTrigger, BigInteger> r;
    Make(r, 2.f, BigInteger(12345));
    EXPECT_TRUE(r.costChanges.empty()) << "a new price raises only the progress";
    ASSERT_EQ(r.progress.size(), 1u);
    EXPECT_FLOAT_EQ(r.progress[0], 0.f);
    EXPECT_EQ(r.text->text, "$12.3K");

    // Sets the paid amount directly, as a restore does. It raises both events, and the label shows
    // price minus paid: 12345 - 2345 = 10000, written without a decimal.
    r.trigger->SetCurCost(BigInteger(2345));
    EXPECT_EQ(r.costChanges.back(), std::make_pair(BigInteger(2345), BigInteger(12345)));
    EXPECT_FLOAT_EQ(r.progress.back(), 2345.f / 12345.f);
    EXPECT_EQ(r.text->text, "$10K");
}

// Both cases put a zero where a ratio would divide: the progress of a price of 0 and the step
// share of a duration of 0.
TEST_F(PayTriggers, FreePricesAndZeroDurationsComplete) {
    struct Case {
        const char* name;
        int price;
        float duration;
        int paid;
    };
    const Case cases[] = {
        {"a price of 0 completes on the first still step, paying nothing", 0, 2.f, 0},
        {"no duration pays the whole price in one step", 70, 0.f, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        player = MakeWalkingPlayer();
        auto& mm = MoneyManager::inst();
        mm.SetMoney(100);
        Recorded<MoneyTrigger, BigInteger> r;
        Make(r, c.duration, BigInteger(c.price));
        // Only NaN differs from itself, so this catches a 0 / 0 progress raised while the price
        // was set.
        for (float p : r.progress) EXPECT_FALSE(p != p) << "no NaN progress";
        Enter();
        Steps(1);
        EXPECT_EQ(r.completed, 1);
        EXPECT_EQ(mm.Money(), 100 - c.paid);
        // Standing on must not complete again, which matters most for the free price, as it has
        // nothing left to pay at any step.
        Steps(5);
        EXPECT_EQ(r.completed, 1);
    }
}

TEST_F(PayTriggers, DiamondsPayTheSameWayInWholeDiamonds) {
    Time::SetFixedDeltaTime(0.1f);
    auto& mm = MoneyManager::inst();
    mm.SetDiamondCount(3);
    Recorded<DiamondTrigger, int> r;
    Make(r, 1.f, 25);  // ceil(2.5) = 3 per 0.1 s step
    EXPECT_EQ(r.text->text, "25");
    Walk(player, Vector3(0.f));
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_EQ(r.trigger->CurCost(), 3);
    EXPECT_EQ(r.text->text, "22");
    Engine::Step(0.1f);  // the wallet is empty: stalls
    EXPECT_EQ(r.trigger->CurCost(), 3);

    mm.AddDiamond(100);
    for (int i = 0; i < 20 && r.completed == 0; ++i) Engine::Step(0.1f);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(mm.DiamondCount(), 100 - 22);
    // One payment of 3 came before the stall. The top-up covers seven more and the final 1, so 22
    // of the 100 new diamonds are spent.
    EXPECT_EQ(r.costChanges.size(), 9u);  // 3 x 8, then the last 1
    EXPECT_EQ(r.costChanges.back(), std::make_pair(25, 25));
    EXPECT_FLOAT_EQ(r.progress.back(), 1.f);

    r.trigger->SetCurCost(30);  // more than the price shows no negative rest
    EXPECT_EQ(r.text->text, "0");
}

} // namespace

namespace {

class PaySounds : public PayTriggers {
protected:
    void SetUp() override {
        PayTriggers::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder named after the running test keeps its saved data apart from that of other
        // tests.
        dataDir_ = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "wallet" / info->name();
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Application::SetPersistentDataPath(dataDir_.string());
        PlayerPrefs::DeleteAll();
        GameObject* go = GameObject::Create("AudioManager");
        // The object stays inactive while the sound list is filled, so the component only wakes
        // once its list is complete.
        go->SetActive(false);
        auto* audio = go->AddComponent<Utility::AudioManager>();
        audio->_lstAudioSets = {Utility::AudioSet{Utility::EnumAudioType::PayMoney, pay_.get(), 1.f}};
        go->SetActive(true);
    }
    void TearDown() override {
        // The scene goes first, while the clip and the data folder it may still use exist; the
        // base teardown comes last, mirroring SetUp.
        Engine::Reset();
        Application::ResetForTests();
        std::filesystem::remove_all(dataDir_);
        PayTriggers::TearDown();
    }

    static AudioSource* Sfx() { return VorLabs::SoundTool::inst().sfxSource(); }
    // Matches by clip name, so the name given to pay_ below has to stay "pay".
    static int PayPlays() {
        int n = 0;
        for (const auto& shot : Sfx()->oneShotHistory()) n += shot.clip == "pay" ? 1 : 0;
        return n;
    }

private:
    std::filesystem::path dataDir_;
    // The fixture owns the clip and the audio set holds only a raw pointer to it, so it must
    // outlive the scene.
    std::unique_ptr<AudioClip> pay_ = AudioClip::Create("pay", 60.f);
};

// Five paying steps start one sound, not five. Leaving cuts it off, and the next stay starts a
// second one.
TEST_F(PaySounds, ThePaySoundPlaysOncePerStayAndStopsOnLeaving) {
    MoneyManager::inst().SetMoney(1000);
    Recorded<MoneyTrigger, BigInteger> r;
    Make(r, 2.f, BigInteger(100));
    Enter();
    Steps(5);
    EXPECT_EQ(PayPlays(), 1);
    EXPECT_TRUE(Sfx()->isPlaying());

    Leave();
    EXPECT_FALSE(Sfx()->isPlaying());
    Enter();
    Steps(2);
    EXPECT_EQ(PayPlays(), 2);
}

} // namespace
