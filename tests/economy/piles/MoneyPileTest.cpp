/*
 * Checks the money and diamond piles: how an amount turns into stacked models, how a player
 * standing in the pile collects it, and how the collect effect is played. MakePile builds a pile
 * with its trigger and a creator that counts models spawned and taken back; MakePicker builds the
 * effect that the collection plays. The cases add amounts, advance the engine so that jumps land
 * and triggers fire, then compare totals, model counts, events and log lines. Amount and models
 * are counted apart, since a full pile still takes in value.
 */
#include "PileTestSupport.h"

#include "core/components/ParticleEndPosFixer.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/DiamondPicker.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/piles/MoneyPicker.h"

#include <vector>

using namespace wallettest;
using GameLogic::DiamondMatrix;
using GameLogic::DiamondPicker;
using GameLogic::MoneyManager;
using GameLogic::MoneyMatrix;
using GameLogic::MoneyPicker;

namespace {

// Deriving gives access to the protected fields, so a pile can be wired in code without a prefab.
class TestMoneyMatrix : public MoneyMatrix {
public:
    void Wire(MutualTrigger* trigger, BaseCreator* creator, bool debug = false) {
        _trigger = trigger;
        _creator = creator;
        _debug = debug;
    }
};

class TestDiamondMatrix : public DiamondMatrix {
public:
    void Wire(MutualTrigger* trigger, BaseCreator* creator) {
        _trigger = trigger;
        _creator = creator;
    }
};

// The base is a template parameter, so its fields must be reached through this->; plain names
// would not be looked up there.
template <class Base> class TestPicker : public Base {
public:
    void Wire(int maxEffectCount, GameObject* fx) {
        this->_maxEffectCount = maxEffectCount;
        this->_fx = fx;
    }
};

class Piles : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX += collectedMoney_;
        MsgType::ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX += collectedDiamonds_;
    }
    // The actions capture this fixture and the slots outlive it, so they are removed before it
    // goes.
    void TearDown() override {
        MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX -= collectedMoney_;
        MsgType::ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX -= collectedDiamonds_;
        SceneFixture::TearDown();
    }

    // A pile of 5 x 1 x 2 cells on a trigger at (10, 0, 0), its models from a counting creator.
    template <class M> M* MakePile() {
        // Each call overwrites trigger and creator. After two piles have been made, the members
        // refer to those of the second.
        trigger = MakeVolume<OpenTrigger>("PileTrigger", Vector3(10.f, 0.f, 0.f));
        trigger->Configure();
        creator = GameObject::Create("Creator")->AddComponent<CountingCreator>();
        auto* pile = GameObject::Create("Pile")->AddComponent<M>();
        pile->SetMatrixSize(Vector3Int(5, 1, 2));
        pile->SetJumpParam({1.f, 0.1f, Tweening::Ease::Linear});
        pile->Wire(trigger, creator);
        return pile;
    }

    // The collect effect: fx with a child that bends its particles.
    template <class P> P* MakePicker(int maxEffectCount) {
        fx = GameObject::Create("Fx");
        GameObject* burst = GameObject::Create("Burst");
        burst->transform()->SetParent(fx->transform(), false);
        particles = burst->AddComponent<ParticleSystem>();
        particles->emission.bursts.push_back({});
        // Starting from 0 lets a case tell that no burst was played, because the value is then
        // still 0.
        particles->emission.bursts[0].count = 0;  // set by each burst
        fixer = burst->AddComponent<ParticleEndPosFixer>();
        auto* picker = GameObject::Create("Picker")->AddComponent<TestPicker<P>>();
        picker->Wire(maxEffectCount, fx);
        return picker;
    }

    // These point at objects in the current scene. Engine::Reset() destroys that scene, so a case
    // that resets has to call the Make functions again before using them.
    OpenTrigger* trigger = nullptr;
    CountingCreator* creator = nullptr;
    GameObject* fx = nullptr;
    ParticleSystem* particles = nullptr;
    ParticleEndPosFixer* fixer = nullptr;
    // Declared before the private actions that write to them, so they exist for as long as those
    // do.
    std::vector<BigInteger> collectedMoneyEvents;
    std::vector<int> collectedDiamondEvents;

private:
    Action<const BigInteger&> collectedMoney_{[this](const BigInteger& v) { collectedMoneyEvents.push_back(v); }};
    Action<int> collectedDiamonds_{[this](int v) { collectedDiamondEvents.push_back(v); }};
};

// The number of models is the amount divided by 100 and rounded down, limited to the free cells,
// but at least 1. So 250 makes 2 and 30 makes 1; 5000 would make 50 but gets 10 on an empty pile
// and 3 on top of 7. On a full pile no cell is free, yet one model is still made and then given
// back to the creator.
TEST_F(Piles, AnAmountMakesModelsByTheCoinWorthCappedByTheFreeCells) {
    struct Case {
        const char* name;
        int before;  // models already stacked (each added as 100)
        int amount;
        bool isPlayTween;
        int made;
        int stacked;      // once every jump has landed
        int handedBack;
    };
    const Case cases[] = {
        {"250 makes 2", 0, 250, true, 2, 2, 0},
        {"30 makes 1", 0, 30, true, 1, 1, 0},
        {"5000 fills the 10 cells", 0, 5000, true, 10, 10, 0},
        {"5000 onto 7 fills the rest", 7, 5000, true, 3, 10, 0},
        {"a full pile still makes one, handed back", 10, 500, true, 1, 10, 1},
        {"placed at once: 250 makes 2", 0, 250, false, 2, 2, 0},
        {"placed at once: full pile makes one, handed back", 10, 100, false, 1, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and creator for each row, so the count of models handed back can be compared
        // without subtracting earlier rows.
        Engine::Reset();
        auto* pile = MakePile<TestMoneyMatrix>();
        for (int i = 0; i < c.before; ++i) pile->AddMoney(100, Vector3(0.f), false);
        const BigInteger before = pile->TotalMoney();
        // Building the starting stack spawns models too, so they are subtracted below.
        const int spawnedBefore = creator->spawned;

        pile->AddMoney(c.amount, Vector3(3.f, 0.f, 0.f), c.isPlayTween);
        Steps(10);  // every jump lands

        EXPECT_EQ(creator->spawned - spawnedBefore, c.made);
        EXPECT_EQ(pile->CurCount(), c.stacked);
        EXPECT_EQ(creator->despawned, c.handedBack);
        // The pile gains the full amount whatever the models show: 5000 counts as 5000 although 10
        // models stand for it.
        EXPECT_EQ(pile->TotalMoney() - before, c.amount);
    }
}

// Zero and negative amounts are tried with and without the jump, on both kinds of pile.
TEST_F(Piles, NothingOrLessIsIgnored) {
    auto* pile = MakePile<TestMoneyMatrix>();
    pile->AddMoney(0, Vector3(0.f), true);
    pile->AddMoney(-40, Vector3(0.f), false);
    auto* diamonds = MakePile<TestDiamondMatrix>();
    diamonds->AddDiamond(0, Vector3(0.f), true);
    diamonds->AddDiamond(-1, Vector3(0.f), false);
    EXPECT_EQ(pile->TotalMoney(), 0);
    EXPECT_EQ(diamonds->TotalDiamond(), 0);
    EXPECT_EQ(pile->CurCount() + diamonds->CurCount(), 0);
}

TEST_F(Piles, APlayerInThePileCollectsItWholeOnce) {
    GameLogic::Player::Player* player = MakeWalkingPlayer();
    MakePicker<MoneyPicker>(3);
    auto* pile = MakePile<TestMoneyMatrix>();
    std::vector<BigInteger> told;
    pile->onCollectCoins = Action<const BigInteger&>([&](const BigInteger& v) { told.push_back(v); });
    // 3 x 190 + 180 = 750 in four models. At 100 a model the stack would stand for 400, so the
    // credit must come from the stored total and not from the models.
    for (int i = 0; i < 4; ++i) pile->AddMoney(i < 3 ? 190 : 180, Vector3(10.f, 0.f, 0.f), false);  // 1 model each
    ASSERT_EQ(pile->CurCount(), 4);
    auto& mm = MoneyManager::inst();
    mm.SetIsDirty(false);
    ClearEvents();

    // Steps with the player elsewhere show that the pile is not collected by itself.
    Steps(3);  // far away
    EXPECT_EQ(mm.Money(), 0);

    Walk(player, Vector3(10.f, 0.f, 0.f));
    Steps(3);  // enters, then stays: collected at the first stay only

    EXPECT_EQ(mm.Money(), 750);
    EXPECT_EQ(mm.TotalGetMoney(), 750);
    // A single entry here and in the two lists below shows that the later stays credited nothing
    // more and raised no empty collection.
    EXPECT_EQ(moneyChanges, std::vector<BigInteger>{750});
    EXPECT_EQ(collectedMoneyEvents, std::vector<BigInteger>{750});
    EXPECT_EQ(told, std::vector<BigInteger>{750});
    EXPECT_EQ(pile->TotalMoney(), 0);
    EXPECT_EQ(pile->CurCount(), 0);
    EXPECT_EQ(creator->despawned, 4);
    EXPECT_EQ(particles->emission.GetBurst(0).count, 3);  // min(4 models, the picker's 3)
    EXPECT_TRUE(particles->isPlaying());
    // The particles are bent towards the player who collected, while the effect itself is placed
    // at the pile.
    EXPECT_EQ(fixer->objEnd.get(), player->gameObject());
    EXPECT_EQ(fx->transform()->position(), pile->transform()->position());
    EXPECT_TRUE(Logged(LogLevel::Info, "收集钱750"));
    EXPECT_EQ(TipCount(), 1);
}

TEST_F(Piles, ADiamondPileGoesToTheDiamonds) {
    GameLogic::Player::Player* player = MakeWalkingPlayer();
    MakePicker<DiamondPicker>(20);
    auto* pile = MakePile<TestDiamondMatrix>();
    std::vector<int> told;
    pile->onCollectDiamond = Action<int>([&](int v) { told.push_back(v); });
    pile->AddDiamond(3, Vector3(10.f, 0.f, 0.f), false);  // one model per diamond
    EXPECT_EQ(pile->CurCount(), 3);
    pile->AddDiamond(50, Vector3(10.f, 0.f, 0.f), true);  // only the 7 free cells
    Steps(10);
    // 3 models were there and 50 more were asked for, but 10 - 3 = 7 cells were free. The total
    // still takes in both amounts: 3 + 50 = 53.
    EXPECT_EQ(pile->CurCount(), 10);
    EXPECT_EQ(pile->TotalDiamond(), 53);
    auto& mm = MoneyManager::inst();
    // Starting from 1 keeps the two events apart: the wallet reports its new total, 1 + 53 = 54,
    // and the pile reports the 53 collected.
    mm.SetDiamondCount(1);
    ClearEvents();

    Walk(player, Vector3(10.f, 0.f, 0.f));
    Steps(3);

    EXPECT_EQ(mm.DiamondCount(), 54);
    EXPECT_EQ(diamondTotals, std::vector<int>{54});
    EXPECT_EQ(collectedDiamondEvents, std::vector<int>{53});
    EXPECT_EQ(told, std::vector<int>{53});
    EXPECT_EQ(pile->TotalDiamond(), 0);
    EXPECT_EQ(pile->CurCount(), 0);
    EXPECT_EQ(creator->despawned, 10);
    // The smaller of the 10 stacked models and the picker's limit of 20.
    EXPECT_EQ(particles->emission.GetBurst(0).count, 10);
    EXPECT_TRUE(Logged(LogLevel::Info, "收集钻石53"));
}

TEST_F(Piles, PickingWithoutAnEffectStillCredits) {
    struct Case {
        const char* name;
        bool picker;
        bool target;
        int count;
    };
    // Each row takes away one thing the burst needs, and the money must arrive all the same.
    const Case cases[] = {
        {"no picker in the scene", false, true, 5},
        {"no target", true, false, 5},
        {"no particles asked", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        if (c.picker) MakePicker<MoneyPicker>(5);
        GameObject* target = c.target ? GameObject::Create("Target") : nullptr;
        // The credit is measured as a difference, so a balance carried over from an earlier row
        // does not matter.
        const BigInteger before = MoneyManager::inst().Money();
        MoneyPicker::Pick(40, target != nullptr ? target->transform() : nullptr, c.count, nullptr);
        EXPECT_EQ(MoneyManager::inst().Money() - before, 40);
        // Without a picker this row has built no particle system, so there is nothing to read.
        if (c.picker) {
            EXPECT_EQ(particles->emission.GetBurst(0).count, 0) << "no burst was played";
        }
    }
    Engine::Reset();
    EXPECT_EQ(MoneyPicker::Current(), nullptr) << "a destroyed picker is no longer the scene's";
}

TEST_F(Piles, ClearTakesTheModelsBackSilently) {
    auto* pile = MakePile<TestMoneyMatrix>();
    pile->AddMoney(250, Vector3(3.f, 0.f, 0.f), true);  // two models still in the air
    // No step has run since the add, so both models of the 250 are still jumping and Clear has to
    // take them back from the air.
    pile->Clear();
    EXPECT_EQ(pile->TotalMoney(), 0);
    EXPECT_EQ(pile->CurCount(), 0);
    EXPECT_EQ(creator->despawned, 2);
    EXPECT_TRUE(collectedMoneyEvents.empty());
    // Lets the time of the jumps pass: a jump that survived Clear would land a model or hand one
    // back a second time.
    Steps(10);
    EXPECT_EQ(creator->despawned, 2);
}

TEST_F(Piles, TheDebugLogNamesWhatWasMade) {
    auto* pile = MakePile<TestMoneyMatrix>();
    // Wires the pile again with the same parts, because MakePile leaves the debug flag off.
    pile->Wire(trigger, creator, true);
    pile->AddMoney(250, Vector3(0.f), true);
    pile->AddMoney(100, Vector3(0.f), false);  // placing at once logs nothing
    Steps(10);
    EXPECT_EQ(Count(LogLevel::Debug, "生成了:价值250的2个金币"), 1);
    // Matches the common ending of the message whatever the amount, so a count of 1 means that the
    // pile placed at once added no line of its own.
    EXPECT_EQ(Count(LogLevel::Debug, "个金币"), 1);
}

} // namespace
