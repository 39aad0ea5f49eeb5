#include "EggTestSupport.h"

#include "core/components/TweenMatrix.h"
#include "economy/productionline/Box.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/ConveyerBelt.h"
#include "economy/productionline/EggCollector.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Physics/Collider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace GameLogic;
using GameLogic::Egg::EggFactory;
using GameLogic::Egg::SpawnEgg;

namespace {

class BoxWorld : public eggtest::EggWorld {
protected:
    void SetUp() override {
        EggWorld::SetUp();
        Put("Prefabs/FullBox", R"({"name": "FullBox"})");
    }

    // A group with a box stack of `cells` and a filling box whose egg stack holds `eggCells`.
    BoxGroup* MakeGroup(int cells, int eggCells) {
        const std::string path = "Prefabs/TestBoxGroup" + std::to_string(cells) + "_" + std::to_string(eggCells);
        Put(path, R"({"name": "BoxGroup", "components": [{"type": "GameLogic::BoxGroup", "fields": {"_fullBoxPrefab": {"asset": "Prefabs/FullBox"}}}],
            "children": [{"name": "Boxes", "components": [{"type": "Utility::TweenMatrix", "fields": {"_matrixSize": [)" +
                       std::to_string(cells) + R"(, 1, 1]}}]},
              {"name": "FillingBox", "components": [{"type": "GameLogic::Box"}], "children": [
                {"name": "Eggs", "components": [{"type": "Utility::VisualMatrix", "fields": {"_matrixSize": [)" +
                       std::to_string(eggCells) + R"(, 1, 1]}}]}]}]})");
        GameObject* prefab = Resources::Load<GameObject>(path);
        EXPECT_NE(prefab, nullptr);
        GameObject* obj = prefab != nullptr ? Object::Instantiate(prefab) : nullptr;
        return obj != nullptr ? obj->GetComponent<BoxGroup>() : nullptr;
    }

    static SpawnEgg* NewEgg(int price) {
        return EggFactory::GetSpawnEgg(cfg::EnumEggType::TestEgg, cfg::EnumAddition::None, BigInteger(price), false);
    }
};

} // namespace

// One egg in N stays as a model, the rest go back to the pool; the price of every egg counts.
TEST_F(BoxWorld, BoxKeepsOneEggInN) {
    struct Case { int n; int eggs; int models; int counter; };
    const Case cases[] = {{1, 9, 9, 0}, {3, 9, 3, 0}, {4, 9, 2, 1}};
    for (const Case& c : cases) {
        BoxGroup* group = MakeGroup(5, 20);
        ASSERT_NE(group, nullptr);
        group->SetEggCountPerModel(c.n);
        for (int i = 0; i < c.eggs; ++i) {
            SpawnEgg* egg = NewEgg(i + 1);
            ASSERT_NE(egg, nullptr);
            EXPECT_TRUE(group->PutEgg(egg));
            // Recycled eggs go back to the pool (inactive) at once and may be handed out again.
            const bool kept = (i + 1) % c.n == 0;
            EXPECT_EQ(egg->gameObject()->activeInHierarchy(), kept) << "N=" << c.n << " egg " << i + 1;
        }
        Box* box = group->CurFillingBox();
        EXPECT_EQ(box->EggMatrix()->CurCount(), c.models) << "N=" << c.n;
        EXPECT_EQ(box->ModelCounter(), c.counter) << "N=" << c.n;
        EXPECT_EQ(group->TotalPrice(), BigInteger(c.eggs * (c.eggs + 1) / 2)) << "N=" << c.n;
        Object::DestroyImmediate(group->gameObject());
    }
}

// A box destroyed with its models (a full sale counter drops the box that lands on it) takes them
// along quietly, and the pool goes on handing out eggs.
TEST_F(BoxWorld, DestroyedBoxTakesItsModelsAlong) {
    BoxGroup* group = MakeGroup(5, 20);
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(group->PutEgg(NewEgg(i + 1)));
    ASSERT_EQ(group->CurFillingBox()->EggMatrix()->CurCount(), 3);
    Object::Destroy(group->gameObject());
    Frame();
    EXPECT_EQ(Count(LogLevel::Error, "Cannot change the parent"), 0);
    SpawnEgg* next = NewEgg(4);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject()->activeInHierarchy());
}

// An egg reported twice (a second collider, or after it was boxed) is paid for once.
TEST_F(BoxWorld, EggReportedTwiceCountsOnce) {
    BoxGroup* group = MakeGroup(5, 20);
    SpawnEgg* egg = NewEgg(7);
    EXPECT_TRUE(group->PutEgg(egg));
    EXPECT_FALSE(group->PutEgg(egg));
    EXPECT_EQ(group->TotalPrice(), BigInteger(7));
    EXPECT_EQ(group->CurFillingBox()->EggMatrix()->CurCount(), 1);
}

// A full egg stack becomes one full box; once the box stack is full only Count grows, and a full
// group refuses further eggs without touching them.
TEST_F(BoxWorld, FullBoxesStackUntilCapacity) {
    BoxGroup* group = MakeGroup(2, 1);
    group->SetMaxCount(3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(group->PutEgg(NewEgg(1)));
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(group->BoxMatrix()->CurCount(), 2);
    EXPECT_TRUE(group->IsFull());
    EXPECT_TRUE(group->CurFillingBox()->IsEmpty());
    SpawnEgg* refused = NewEgg(5);
    EXPECT_FALSE(group->PutEgg(refused));
    EXPECT_EQ(group->TotalPrice(), BigInteger(3));
    EXPECT_TRUE(refused->gameObject()->activeInHierarchy());
    EXPECT_TRUE(refused->GetComponent<Collider>()->enabled());
}

// The group takes out its whole stack plus the filling box; with a copy the group keeps filling.
TEST_F(BoxWorld, TakeOutAllBoxes) {
    for (bool copy : {false, true}) {
        BoxGroup* group = MakeGroup(5, 1);
        group->SetEggCountPerModel(1);
        group->PutEgg(NewEgg(2));
        Box* old = group->CurFillingBox();
        std::vector<GameObject*> boxes = group->TakeOutAllBoxes(copy);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(group->CurFillingBox(), nullptr);
        EXPECT_EQ(boxes.back()->transform()->parent(), nullptr);
        EXPECT_EQ(boxes.back() == old->gameObject(), !copy);
        EXPECT_EQ(group->BoxMatrix()->CurCount(), 0);
        group->AddBoxes(boxes, false);
        EXPECT_EQ(group->BoxMatrix()->CurCount(), static_cast<int>(boxes.size()));
    }
}

// Boxes jump in one by one; a group destroyed on the way takes the rest with it.
TEST_F(BoxWorld, AddBoxesRoutineLeavesNoOrphans) {
    BoxGroup* group = MakeGroup(10, 1);
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 4; ++i) boxes.push_back(GameObject::Create("B"));
    std::vector<Ref<GameObject>> refs(boxes.begin(), boxes.end());
    group->AddBoxes(boxes, true);
    EXPECT_EQ(boxes[1]->transform()->parent(), nullptr);
    Object::Destroy(group->gameObject());
    Frame(0.01f);
    Frame(0.01f);
    for (auto& r : refs) EXPECT_EQ(r.get(), nullptr);
}

TEST_F(BoxWorld, SaveDataRestoresModelsUpToTheStack) {
    BoxGroup* group = MakeGroup(20, 1);
    BoxGroup::SaveData data;
    data.totalPrice = BigInteger::Parse("1234567890123456789012345678901234567890");
    data.boxCount = 50;
    data.maxBoxCount = 60;
    group->SetSaveData(data);
    EXPECT_EQ(group->Count(), 50);
    EXPECT_EQ(group->BoxMatrix()->CurCount(), 20);
    EXPECT_FALSE(group->IsEmpty());
    EXPECT_EQ(group->MaxCount(), 60);
    EXPECT_EQ(group->TotalPrice(), data.totalPrice);
    auto back = group->GetSaveData();
    EXPECT_EQ(back->totalPrice, data.totalPrice);
    EXPECT_EQ(back->boxCount, 50);
    Framework::ReferencePool::Release(std::move(back));
}

// The nested group record is written and read back exactly, a 40-digit price included.
TEST_F(BoxWorld, CollectorRecordRoundTrips) {
    EggCollector::SaveData rec;
    rec.FileName = "EggCollector3";
    rec.boxGroupSaveData = std::make_unique<BoxGroup::SaveData>();
    rec.boxGroupSaveData->totalPrice = BigInteger::Parse("1234567890123456789012345678901234567890");
    rec.boxGroupSaveData->boxCount = 4;
    rec.boxGroupSaveData->maxBoxCount = 60;
    const std::string text = JsonUtil::Write(rec.ToJson());
    EXPECT_EQ(text, R"({"boxGroupSaveData":{"totalPrice":1234567890123456789012345678901234567890,"boxCount":4,"maxBoxCount":60},"FileName":"EggCollector3"})");
    EggCollector::SaveData read;
    read.FromJson(JsonUtil::Parse(text));
    ASSERT_NE(read.boxGroupSaveData, nullptr);
    EXPECT_EQ(read.boxGroupSaveData->totalPrice, rec.boxGroupSaveData->totalPrice);
    EXPECT_EQ(read.boxGroupSaveData->maxBoxCount, 60);
    read.Clear();
    EXPECT_EQ(read.boxGroupSaveData, nullptr);
}

// The belt tops bodies up to its speed along its forward axis and never slows or steers them.
TEST_F(BoxWorld, BeltPushRules) {
    struct Case { Vector3 velocity; bool pushed; };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, true}, {{0.f, 0.f, 0.5f}, true}, {{0.f, 0.f, 1.f}, false},
        {{0.f, 0.f, 3.f}, false}, {{0.f, 0.f, -2.f}, true}, {{5.f, 0.f, 0.f}, true}};
    for (const Case& c : cases) {
        Engine::Reset();
        auto* belt = GameObject::Create("Belt")->AddComponent<ConveyerBelt>();
        belt->speed = 1.f;
        belt->acceleration = 2.f;
        belt->layerMask = LayerMask(1 << 13);
        GameObject* obj = GameObject::Create("Body");
        obj->SetLayer(13);
        auto* body = obj->AddComponent<Rigidbody>();
        auto* collider = obj->AddComponent<SphereCollider>();
        belt->OnTriggerEnter(collider);
        ASSERT_EQ(belt->BodiesOnBelt().size(), 1u);
        body->velocity = c.velocity;
        belt->FixedUpdate();
        const Vector3 expected = c.velocity + (c.pushed ? Vector3(0.f, 0.f, Time::fixedDeltaTime() * 2.f) : Vector3(0.f));
        EXPECT_NEAR(body->velocity.x, expected.x, 1e-5f);
        EXPECT_NEAR(body->velocity.z, expected.z, 1e-5f) << "from " << c.velocity.z;
    }
}

TEST_F(BoxWorld, BeltListKeepsOneEntryPerColliderAndPrunes) {
    auto* belt = GameObject::Create("Belt")->AddComponent<ConveyerBelt>();
    belt->layerMask = LayerMask(1 << 13);
    GameObject* obj = GameObject::Create("Body");
    obj->SetLayer(13);
    obj->AddComponent<Rigidbody>();
    auto* a = obj->AddComponent<SphereCollider>();
    auto* b = obj->AddComponent<BoxCollider>();
    GameObject* other = GameObject::Create("OtherLayer");
    other->AddComponent<Rigidbody>();
    belt->OnTriggerEnter(other->AddComponent<SphereCollider>());
    belt->OnTriggerEnter(GameObject::Create("NoBody")->AddComponent<SphereCollider>());
    belt->OnTriggerEnter(a);
    belt->OnTriggerEnter(b);
    EXPECT_EQ(belt->BodiesOnBelt().size(), 2u);
    belt->OnTriggerExit(a);
    EXPECT_EQ(belt->BodiesOnBelt().size(), 1u);
    obj->SetActive(false);
    belt->FixedUpdate();
    EXPECT_TRUE(belt->BodiesOnBelt().empty());
}

// A collector boxes the eggs that roll in; once its group is full it refuses eggs and its state
// (price, dirty flag, full tip) stays as it was. Without its line it warns and keeps N.
TEST_F(BoxWorld, CollectorRefusesEggsOnceFull) {
    Object::DestroyImmediate(MakeGroup(2, 1)->gameObject());
    Put("Prefabs/TestCollector", R"({"name": "Collector", "components": [{"type": "GameLogic::EggCollector", "fields": {
        "_boxGroupPrefab": {"asset": "Prefabs/TestBoxGroup2_1"}, "_initBoxesCount": 1, "_lineId": 42,
        "_valueText": {"ref": 1}, "_maxTip": {"ref": 2}}}],
        "children": [{"name": "Value", "id": 1, "components": [{"type": "TextMesh"}]}, {"name": "MaxTip", "id": 2}]})");
    GameObject* obj = Object::Instantiate(Resources::Load<GameObject>("Prefabs/TestCollector"));
    ASSERT_NE(obj, nullptr);
    auto* collector = obj->GetComponent<EggCollector>();
    Frame();
    // The warning is the line as it stands, nothing appended.
    const std::vector<std::string> warnings = Lines(LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "EggCollector can not find ProductionLine, lineId: 42"),
              warnings.end());
    BoxGroup* group = collector->CurBoxGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->MaxCount(), 1);
    GameObject* tip = obj->transform()->Find("MaxTip")->gameObject();
    TextMesh* value = obj->transform()->Find("Value")->gameObject()->GetComponent<TextMesh>();
    EXPECT_FALSE(tip->activeSelf());

    SpawnEgg* first = NewEgg(5);
    collector->OnTriggerEnter(first->GetComponent<Collider>());
    EXPECT_TRUE(collector->IsDirty());
    EXPECT_EQ(group->Count(), 1);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(value->text, "5");

    collector->SetIsDirty(false);
    SpawnEgg* second = NewEgg(9);
    collector->OnTriggerEnter(second->GetComponent<Collider>());
    EXPECT_FALSE(collector->IsDirty());
    EXPECT_EQ(group->TotalPrice(), BigInteger(5));
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeInHierarchy());

    auto record = collector->GetSaveData();
    EXPECT_EQ(record->FileName, "EggCollector1");
    EXPECT_EQ(JsonUtil::Write(record->ToJson()),
              R"({"boxGroupSaveData":{"totalPrice":5,"boxCount":1,"maxBoxCount":1},"FileName":"EggCollector1"})");
}

// A small egg dropped above the belt falls onto its surface, rides it at the belt's speed, rolls off
// its end and lands in a recycler below, solid or a volume, which gives it back to the pool once.
TEST_F(BoxWorld, BeltCarriesAFallingEggIntoARecycler) {
    for (const bool recyclerIsVolume : {false, true}) {
        Engine::Reset();
        GameObject* beltObj = GameObject::Create("Belt");
        auto* belt = beltObj->AddComponent<ConveyerBelt>();
        belt->speed = 1.f;
        belt->layerMask = LayerMask(1 << 13);
        auto* volume = beltObj->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->center = {0.f, 0.5f, 0.f};
        volume->size = {1.f, 1.f, 4.f};
        GameObject* surface = GameObject::Create("Surface");
        surface->transform()->SetParent(beltObj->transform(), false);
        auto* top = surface->AddComponent<BoxCollider>();
        top->center = {0.f, -0.25f, 0.f};
        top->size = {1.f, 0.5f, 4.f}; // top at 0, from z -2 to 2

        GameObject* bin = GameObject::Create("Recycler");
        bin->transform()->SetPosition({0.f, -2.f, 3.5f});
        bin->AddComponent<BoxCollider>()->size = {3.f, 1.f, 3.f};
        bin->GetComponent<BoxCollider>()->isTrigger = recyclerIsVolume;
        bin->AddComponent<SpawnEggRecycler>();

        SpawnEgg* egg = NewEgg(5);
        ASSERT_NE(egg, nullptr);
        egg->transform()->SetPosition({0.f, 1.f, -1.5f});
        auto* body = egg->GetComponent<Rigidbody>();
        const float radius = egg->GetComponent<Collider>()->bounds().extents.y;

        bool landed = false;
        float fastest = 0.f;
        Vector3 last{0.f};
        int frames = 0;
        for (; frames < 400 && egg->gameObject()->activeSelf(); ++frames) {
            Frame();
            if (!egg->gameObject()->activeSelf()) break;
            last = egg->transform()->position();
            fastest = std::max(fastest, body->velocity.z);
            if (std::abs(last.y - radius) < 1e-4f) landed = true;
            // Once on the belt it stays on its top until its centre passes the end.
            if (landed && last.z < 2.f) {
                EXPECT_NEAR(last.y, radius, 1e-4f) << "at z " << last.z;
            }
        }
        const char* kind = recyclerIsVolume ? "volume" : "solid";
        EXPECT_TRUE(landed) << kind;
        EXPECT_FALSE(egg->gameObject()->activeSelf()) << kind << " after " << frames << " frames";
        EXPECT_GT(last.z, 2.f) << kind;
        EXPECT_LT(last.y, 0.f) << kind;
        EXPECT_NEAR(fastest, belt->speed, Time::fixedDeltaTime() + 1e-4f) << kind;
        EXPECT_EQ(Count(LogLevel::Error, "RecycleSpawnEgg"), 0) << kind;
        // Back in the pool: the next small egg is the same one.
        EXPECT_EQ(NewEgg(6), egg) << kind;
    }
}
