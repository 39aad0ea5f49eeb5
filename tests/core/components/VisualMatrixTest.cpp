/*
 * Checks a grid that stacks objects in cells, first the plain one and then the one whose objects
 * jump to their cells. Cells fill along X, then Z, then upwards in Y, centred on the host in X and
 * Z. Objects enter through AddObject or AddObjects and leave through TakeOutAll or Clear, and
 * those beyond the last cell go to a callback. Jumps advance when Engine::Step is called, so the
 * tests choose the moment at which they look.
 */
#include "core/components/TweenMatrix.h"
#include "core/components/VisualMatrix.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/tween/Tween.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Utility::TweenMatrix;
using Utility::VisualMatrix;

namespace {

// Compares axis by axis, so a failure names the axis that is off; what labels the case when the
// call sits in a loop.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The host stands at x = 10, so local and world positions differ and a mix-up between them fails a
// test. The cells are 1 unit wide unless a grid is given.
template <class M>
M* MakeMatrix(Vector3Int size, Vector3 grid = Vector3(1.f)) {
    GameObject* host = GameObject::Create("Stack");
    host->transform()->SetPosition(Vector3(10.f, 0.f, 0.f));
    auto* m = host->AddComponent<M>();
    m->SetMatrixSize(size);
    m->SetGridSize(grid);
    return m;
}

// The quarter turn about Y makes the rotation checks meaningful: a local rotation of identity
// later on proves that the matrix reset it.
GameObject* Item(const std::string& name, Vector3 world = Vector3(0.f)) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(world);
    g->transform()->SetRotation(Quaternions::Euler(0.f, 90.f, 0.f));
    return g;
}

// Keeps the order of the objects, so tests can check the order of a hand-over as well as its
// content. It reads from the objects, so they must still be alive.
std::vector<std::string> Names(const std::vector<GameObject*>& objs) {
    std::vector<std::string> out;
    for (auto* g : objs) out.push_back(g->name());
    return out;
}

// A jump of 0.5 s, 2 units high, linear progress.
void UseJump(TweenMatrix* m) { m->SetJumpParam({2.f, 0.5f, Tweening::Ease::Linear}); }

} // namespace

// With size 2, 2, 3 a layer holds 2 * 3 = 6 cells. Index 11 is layer 1 with 5 left over, so Z is 2
// and X is 1; centring takes off 0.5 in X and 1 in Z, and a layer is 0.5 high, which gives (0.5,
// 0.5, 1). Indices out of range are clamped: 30 lands on cell 11 and -5 on cell 0.
TEST(VisualMatrix, CellMaths) {
    struct Case {
        Vector3Int size;  // X, Y, Z
        Vector3 grid;
        int index;
        Vector3 position;
    };
    const Case cases[] = {
        {{2, 2, 3}, {1.f, 0.5f, 1.f}, 0, {-0.5f, 0.f, -1.f}},  {{2, 2, 3}, {1.f, 0.5f, 1.f}, 1, {0.5f, 0.f, -1.f}},
        {{2, 2, 3}, {1.f, 0.5f, 1.f}, 2, {-0.5f, 0.f, 0.f}},   {{2, 2, 3}, {1.f, 0.5f, 1.f}, 5, {0.5f, 0.f, 1.f}},
        {{2, 2, 3}, {1.f, 0.5f, 1.f}, 6, {-0.5f, 0.5f, -1.f}}, {{2, 2, 3}, {1.f, 0.5f, 1.f}, 11, {0.5f, 0.5f, 1.f}},
        {{2, 2, 3}, {1.f, 0.5f, 1.f}, 30, {0.5f, 0.5f, 1.f}},  {{3, 2, 2}, {1.f, 1.f, 1.f}, 0, {-1.f, 0.f, -0.5f}},
        {{3, 2, 2}, {1.f, 1.f, 1.f}, 3, {-1.f, 0.f, 0.5f}},    {{3, 2, 2}, {1.f, 1.f, 1.f}, 6, {-1.f, 1.f, -0.5f}},
        {{3, 2, 2}, {1.f, 1.f, 1.f}, -5, {-1.f, 0.f, -0.5f}},  {{3, 2, 2}, {1.f, 1.f, 1.f}, 40, {1.f, 1.f, 0.5f}},
    };
    // One matrix serves the whole table, so the cases also check that a new size or grid takes
    // effect on the next lookup.
    auto* m = MakeMatrix<VisualMatrix>({1, 1, 1});
    for (const auto& c : cases) {
        m->SetMatrixSize(c.size);
        m->SetGridSize(c.grid);
        ExpectNear(m->IndexToPosition(c.index), c.position, std::to_string(c.index).c_str());
    }
    m->SetMatrixSize({3, 2, 2});
    // 40 is clamped to 11, the last of 12 cells. With 6 cells to a layer that is Y = 1 with 5 left
    // over, so Z = 1 and X = 2.
    EXPECT_EQ(m->IndexToV3Index(40), Vector3Int(2, 1, 1));
    EXPECT_EQ(m->MaxCount(), 12);
    EXPECT_EQ(m->_oneLayerCount(), 6);
}

TEST(VisualMatrix, SizesBelowOneAreRefused) {
    auto* m = MakeMatrix<VisualMatrix>({2, 2, 2});
    int errors = 0;
    // The comparison counts as 1 for an error line and as 0 for other levels.
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    m->SetMatrixSize({0, 2, 2});
    m->SetMatrixSize({2, -1, 2});
    listener.Remove();
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(m->MatrixSize(), Vector3Int(2, 2, 2));
    // The refused calls must leave the cell maths alone too: in a 2 by 2 layer, index 3 is X = 1
    // and Z = 1, half a cell from the centre on both axes.
    ExpectNear(m->IndexToPosition(3), Vector3(0.5f, 0.f, 0.5f));
}

TEST(VisualMatrix, OverflowGoesToOnFullOrIsDestroyed) {
    auto* m = MakeMatrix<VisualMatrix>({1, 1, 1});
    GameObject* first = Item("first", Vector3(3.f));
    m->AddObject(first);
    EXPECT_EQ(first->transform()->parent(), m->transform());
    ExpectNear(first->transform()->localPosition(), Vector3(0.f));
    EXPECT_FLOAT_EQ(Quaternions::Angle(first->transform()->localRotation(), Quaternions::identity()), 0.f);
    EXPECT_TRUE(m->IsFull());

    std::vector<GameObject*> full;
    GameObject* second = Item("second", Vector3(3.f));
    // The grid is already full, so this object's index is clamped to the one cell there is, and it
    // is placed there before the callback receives it.
    m->AddObject(second, [&](GameObject* g) { full.push_back(g); });
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0], second);
    ExpectNear(second->transform()->localPosition(), Vector3(0.f));  // placed before it was handed over

    // Without a callback the surplus object is destroyed, which takes effect by the next step. The
    // Ref reads as null after that, where a raw pointer would be left dangling.
    Ref<GameObject> third = Item("third");
    m->AddObject(third.get());
    Engine::Step(0.02f);
    EXPECT_EQ(third.get(), nullptr);
    EXPECT_EQ(m->CurCount(), 1);
}

TEST(VisualMatrix, TakeOutAllAndClear) {
    auto* m = MakeMatrix<VisualMatrix>({2, 1, 1});
    m->AddObjects({Item("a"), Item("b")});
    // Read while b is still a child of the host: local x 0.5 plus the host's 10 gives 10.5. Taking
    // it out removes the parent but must keep this world position.
    const Vector3 worldOfB = m->Objects()[1]->transform()->position();
    const auto taken = m->TakeOutAll();
    EXPECT_EQ(Names(taken), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m->CurCount(), 0);
    EXPECT_EQ(taken[1]->transform()->parent(), nullptr);
    ExpectNear(taken[1]->transform()->position(), worldOfB);

    m->AddObjects({taken[0], taken[1]});
    m->Clear();  // no callback: the objects stay where they are
    EXPECT_EQ(m->CurCount(), 0);
    EXPECT_EQ(taken[0]->transform()->parent(), m->transform());
    std::vector<GameObject*> offered;
    m->AddObjects({taken[0], taken[1]});
    // a is destroyed while the matrix still lists it, so Clear has to skip it and offer b alone.
    Object::DestroyImmediate(taken[0]);
    m->Clear([&](GameObject* g) { offered.push_back(g); });
    EXPECT_EQ(Names(offered), (std::vector<std::string>{"b"}));
}

TEST(TweenMatrix, SingleJumpsReserveCellsAndJoinOnLanding) {
    auto* m = MakeMatrix<TweenMatrix>({2, 1, 2});
    UseJump(m);
    GameObject* a = Item("a", Vector3(10.f, 0.f, 5.f));
    GameObject* b = Item("b", Vector3(10.f, 0.f, 5.f));
    m->AddObject(a);
    m->AddObject(b);
    EXPECT_TRUE(m->IsTweening());
    // An object in the air is not counted until it lands, although its cell is already taken; that
    // is how b gets cell 1 while the count is still 0.
    EXPECT_EQ(m->CurCount(), 0);
    Engine::Step(0.25f);  // half way: on the line and at the top of the arc
    // World (10, 0, 5) seen from the host at x = 10. Cell 0 is at (-0.5, 0, -0.5), so half way
    // along the line plus the full height of 2 gives (-0.25, 2, 2.25).
    const Vector3 start(0.f, 0.f, 5.f);
    ExpectNear(a->transform()->localPosition(), start + (m->IndexToPosition(0) - start) * 0.5f + Vector3(0.f, 2.f, 0.f));
    EXPECT_EQ(m->CurCount(), 0);
    Engine::Step(0.25f);
    EXPECT_EQ(m->CurCount(), 2);
    EXPECT_FALSE(m->IsTweening());
    ExpectNear(a->transform()->localPosition(), m->IndexToPosition(0));
    ExpectNear(b->transform()->localPosition(), m->IndexToPosition(1));
    EXPECT_FLOAT_EQ(Quaternions::Angle(b->transform()->localRotation(), Quaternions::identity()), 0.f);
}

// One of four cells is taken, so 1, 2 and 3 fit while 4 and 5 are surplus. A batch is counted as
// soon as it is added, unlike a single jump, but the surplus reaches the callback when the jumps
// end.
TEST(TweenMatrix, BatchJumpAcceptsAtOnceAndHandsTheSurplusOnLastFirst) {
    auto* m = MakeMatrix<TweenMatrix>({4, 1, 1});
    UseJump(m);
    // Passing false places the object at once, without a jump.
    m->AddObject(Item("stacked"), false);
    std::vector<GameObject*> batch;
    for (const char* n : {"1", "2", "3", "4", "5"}) batch.push_back(Item(n, Vector3(0.f, 0.f, 3.f)));
    std::vector<GameObject*> full;
    m->AddObjects(batch, [&](GameObject* g) { full.push_back(g); });
    EXPECT_EQ(m->CurCount(), 4);
    EXPECT_FALSE(m->IsTweening());  // batch jumps do not count
    Engine::Step(0.25f);
    EXPECT_TRUE(full.empty());
    Engine::Step(0.25f);
    EXPECT_EQ(Names(full), (std::vector<std::string>{"5", "4"}));
    ExpectNear(batch[2]->transform()->localPosition(), m->IndexToPosition(3));
    ExpectNear(batch[4]->transform()->localPosition(), m->IndexToPosition(3));  // flew to the last cell
}

TEST(TweenMatrix, TakeOutAllLandsTheJumpsFirst) {
    auto* m = MakeMatrix<TweenMatrix>({2, 1, 1});
    UseJump(m);
    m->AddObject(Item("placed"), false);
    std::vector<GameObject*> full;
    m->AddObject(Item("flying"), [&](GameObject* g) { full.push_back(g); });
    m->AddObject(Item("too many"), [&](GameObject* g) { full.push_back(g); });
    Engine::Step(0.1f);
    const auto taken = m->TakeOutAll();
    // Jumps land last first, but the one that set off with no free cell is the one handed on.
    EXPECT_EQ(Names(full), (std::vector<std::string>{"too many"}));
    EXPECT_EQ(Names(taken), (std::vector<std::string>{"placed", "flying"}));
    for (auto* g : taken) EXPECT_EQ(g->transform()->parent(), nullptr);
    // The jump was 0.1 s into its 0.5 s, so being exactly at cell 1 shows that it was finished and
    // not cut off in the air.
    ExpectNear(taken[1]->transform()->position(), m->transform()->TransformPoint(m->IndexToPosition(1)));
    EXPECT_FALSE(m->IsTweening());
    EXPECT_EQ(m->CurCount(), 0);
}

TEST(TweenMatrix, ClearStopsTheJumpsBeforeHandingTheObjectsOn) {
    auto* m = MakeMatrix<TweenMatrix>({3, 1, 1});
    UseJump(m);
    std::vector<GameObject*> coins{Item("c1", Vector3(10.f, 0.f, 4.f)), Item("c2", Vector3(10.f, 0.f, 4.f))};
    m->AddObjects(coins);
    Engine::Step(0.1f);
    std::vector<GameObject*> collected;
    // The callback moves the object far away. If its jump were still running, the next step would
    // pull it back towards the grid.
    m->Clear([&](GameObject* g) {
        collected.push_back(g);
        g->transform()->SetParent(nullptr, true);  // as a pool would take it back
        g->transform()->SetPosition(Vector3(-50.f));
    });
    EXPECT_EQ(Names(collected), (std::vector<std::string>{"c1", "c2"}));
    // Two steps of 0.25 s after the first 0.1 s go past the jump's full 0.5 s, so a jump left
    // alive would have had time to move the object.
    Engine::Step(0.25f);
    Engine::Step(0.25f);
    ExpectNear(coins[0]->transform()->position(), Vector3(-50.f));  // no jump moves it any more
    EXPECT_EQ(Tweening::Tweens::TotalPlayingTweens(), 0);
}

// The count is still 0 while the first object flies, so choosing a cell from the count alone would
// put the second one in cell 0 as well. Reserved cells have to be added in, which gives cells 0, 1
// and 2 and leaves 3 as the next.
TEST(TweenMatrix, DirectAndBatchAddsSkipTheCellsOfObjectsInFlight) {
    auto* m = MakeMatrix<TweenMatrix>({4, 1, 1});
    UseJump(m);
    GameObject* flying = Item("flying");
    m->AddObject(flying);                // cell 0, still in the air
    GameObject* placed = Item("placed");
    m->AddObject(placed, false);         // cell 1
    GameObject* batched = Item("batched");
    m->AddObjects({batched});            // cell 2
    ExpectNear(placed->transform()->localPosition(), m->IndexToPosition(1));
    Engine::Step(0.5f);
    ExpectNear(flying->transform()->localPosition(), m->IndexToPosition(0));
    ExpectNear(batched->transform()->localPosition(), m->IndexToPosition(2));
    EXPECT_EQ(m->CurCount(), 3);
    ExpectNear(m->GetNextObjPos(), m->IndexToPosition(3));
}
