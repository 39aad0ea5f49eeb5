/*
 * Checks how an EffectSetter holds effects on its object and gives them back to the EffectManager.
 * Setting a type again only raises a count; the effect itself leaves when the count reaches zero,
 * either at once or after shrinking. The instances come from the manager's pools, so a test
 * compares pointers and parents to see who has them. The manager has to be awake before the first
 * effect is set, and without one the setter does nothing.
 */
#include "PropsTestSupport.h"

#include "core/audio/EffectManager.h"
#include "core/components/EffectSetter.h"

namespace {

using Utility::EffectManager;
using Utility::EffectSetter;
using Utility::EnumEffectType;

constexpr EnumEffectType kGlow = EnumEffectType::MaxLevelSpawner;
constexpr EnumEffectType kSpark = EnumEffectType::SpawnerLevelUp;

// Sets up a manager with two effect types and one setter on an object of its own.
class EffectSetterTest : public SceneComponentTest {
protected:
    void SetUp() override {
        SceneComponentTest::SetUp();
        GameObject* glow = GameObject::Create("Glow");
        // The templates are inactive, so an effect found active in a test was switched on by being
        // played.
        glow->SetActive(false);
        GameObject* spark = GameObject::Create("Spark");
        spark->SetActive(false);
        GameObject* host = GameObject::Create("Effects");
        host->SetActive(false); // the table is set before the manager wakes
        manager = host->AddComponent<EffectManager>();
        // Only type and prefab are filled in; the other fields keep the defaults of EffectSet.
        manager->_effectSets.resize(2);
        manager->_effectSets[0].type = kGlow;
        manager->_effectSets[0].prefab = glow;
        manager->_effectSets[1].type = kSpark;
        manager->_effectSets[1].prefab = spark;
        host->SetActive(true);
        setter = GameObject::Create("Spawner")->AddComponent<EffectSetter>();
        // Away from the origin, so an effect's position shows that it was placed at the setter.
        setter->transform()->SetPosition(Vector3(3.f, 0.f, 0.f));
    }
    // Back with the manager: idle under its object.
    bool HandedBack(const GameObject* effect) const {
        // An effect in use is a child of the setter, so the parent tells a returned effect from
        // one that was merely switched off.
        return !effect->activeSelf() && effect->transform()->parent() == manager->transform();
    }

    EffectManager* manager = nullptr;
    EffectSetter* setter = nullptr;
};

const EffectSetter::OutContext kImmediate{EffectSetter::OutType::Immediate, 0.f};
// Half a second, which the fade test runs through in two equal parts.
const EffectSetter::OutContext kFade{EffectSetter::OutType::Tween, 0.5f};

} // namespace

TEST_F(EffectSetterTest, EffectsAreCountedPerType) {
    setter->RemoveEffect(kGlow, kImmediate); // never set: nothing
    EXPECT_TRUE(setter->Effects().empty());

    // Two sets bring the count to 2. The first removal leaves 1 and the effect active, and the
    // second drops the entry and hands the effect back.
    setter->SetEffect(kGlow);
    setter->SetEffect(kGlow);
    setter->SetEffect(kSpark);
    ASSERT_EQ(setter->Effects().size(), 2u);
    const EffectSetter::EffectInfo* glow = setter->Find(kGlow);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->count, 2);
    // Kept apart from the entry, which goes away with the last removal while the pooled instance
    // lives on. For the same reason Find is called anew after each removal.
    GameObject* effect = glow->effect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), setter->transform());
    EXPECT_EQ(effect->transform()->position(), Vector3(3.f, 0.f, 0.f));

    setter->RemoveEffect(kGlow, kImmediate);
    ASSERT_NE(setter->Find(kGlow), nullptr);
    EXPECT_EQ(setter->Find(kGlow)->count, 1);
    EXPECT_TRUE(effect->activeSelf());

    setter->RemoveEffect(kGlow, kImmediate);
    EXPECT_EQ(setter->Find(kGlow), nullptr);
    EXPECT_TRUE(HandedBack(effect));
    setter->RemoveEffect(kGlow, kImmediate); // gone already: nothing
    EXPECT_EQ(setter->Effects().size(), 1u);

    // Has to be fetched before ClearEffects, which drops the entry that leads to it.
    GameObject* spark = setter->Find(kSpark)->effect.get();
    setter->ClearEffects();
    EXPECT_TRUE(setter->Effects().empty());
    EXPECT_TRUE(HandedBack(spark));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(EffectSetterTest, FadeOutShrinksTheEffectThenHandsItBack) {
    setter->SetEffect(kGlow);
    GameObject* effect = setter->Find(kGlow)->effect.get();
    setter->RemoveEffect(kGlow, kFade);
    // The entry goes as soon as the fade starts, so the type already counts as removed while its
    // effect is still shrinking.
    EXPECT_EQ(setter->Find(kGlow), nullptr);
    Run(0.25f);
    EXPECT_GT(effect->transform()->localScale().x, 0.f);
    EXPECT_LT(effect->transform()->localScale().x, 1.f);
    EXPECT_FALSE(HandedBack(effect));
    Run(0.25f);
    EXPECT_TRUE(HandedBack(effect));
    // Without this reset the next user of the pooled instance would get it shrunk to nothing.
    EXPECT_EQ(effect->transform()->localScale(), Vector3(1.f)); // the template's scale again
}

TEST_F(EffectSetterTest, DestroyedDuringFadeOutStillHandsEverythingBack) {
    setter->SetEffect(kGlow);
    setter->SetEffect(kSpark);
    GameObject* glow = setter->Find(kGlow)->effect.get();
    GameObject* spark = setter->Find(kSpark)->effect.get();
    setter->RemoveEffect(kGlow, kFade);
    Run(0.125f);
    // Destroys just the component. By the next step 0.1875 s of the 0.5 s fade have passed, so
    // glow can only be back because of the destruction; spark was never removed and has to come
    // back too.
    Object::Destroy(setter);
    Engine::Step(0.0625f);
    EXPECT_TRUE(HandedBack(glow));
    EXPECT_TRUE(HandedBack(spark));
    // Runs past the end of the interrupted fade. If it were still going it would recycle glow a
    // second time, which the manager logs as an error.
    Run(1.f);
    EXPECT_TRUE(logged.empty()) << logged.front();

    // Both can be played again by another setter.
    auto* other = GameObject::Create("Other")->AddComponent<EffectSetter>();
    other->SetEffect(kGlow);
    // The same instance as before, so it really was idle in the pool and no new one had to be
    // made.
    EXPECT_EQ(other->Find(kGlow)->effect.get(), glow);
}

TEST_F(EffectSetterTest, NothingWithoutAnEffectManager) {
    Object::Destroy(manager->gameObject());
    // Lets the destruction take effect before the setter looks for a manager.
    Engine::Step(0.0625f);
    // A missing manager is no error: no entry is made and nothing is logged, and clearing the
    // empty list is fine as well.
    setter->SetEffect(kGlow);
    EXPECT_TRUE(setter->Effects().empty());
    setter->ClearEffects();
    EXPECT_TRUE(logged.empty()) << logged.front();
}
