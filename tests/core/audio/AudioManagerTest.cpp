// The audio table: one-shots by type, the background music and the mute switches.
#include "MediaTestSupport.h"

#include "core/audio/AudioManager.h"
#include "core/audio/SoundCache.h"
#include "library/Core.h"
#include "library/SoundTool.h"

#include <functional>
#include <limits>
#include <memory>

namespace {

using Utility::AudioManager;
using Utility::AudioSet;
using Utility::EnumAudioType;
using VorLabs::SoundTool;

// The fixture owns the clips and the manager's table holds raw pointers to them, so the clips have
// to outlive every use of the table.
class AudioManagerTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        GameObject* go = GameObject::Create("AudioManager");
        // Adding the component to an inactive object delays its wake-up until SetActive(true)
        // below, when the table is already filled.
        go->SetActive(false);
        manager = go->AddComponent<AudioManager>();
        // The two BuyEgg entries differ in both clip and volume, so a test can tell from either
        // one which entry was picked.
        manager->_lstAudioSets = {
            AudioSet{EnumAudioType::BuyEgg, buy.get(), 0.5f},
            AudioSet{EnumAudioType::BuyEgg, other.get(), 1.f}, // shadowed by the first
            AudioSet{EnumAudioType::Music_Bg, musicA.get(), 0.8f},
            AudioSet{EnumAudioType::TaskComplete, musicB.get(), 1.f},
        };
        go->SetActive(true);
    }
    void TearDown() override {
        // The base teardown goes first: the table still holds raw pointers to the clips, which
        // must stay valid until the scene is done with them.
        MediaTest::TearDown();
        buy.reset();
        other.reset();
        musicA.reset();
        musicB.reset();
    }

    // Both sources belong to SoundTool rather than to the manager. They are looked up on each
    // call, so no pointer is kept from one test to the next.
    AudioSource* sfx() const { return SoundTool::inst().sfxSource(); }
    AudioSource* music() const { return SoundTool::inst().musicSource(); }

    // Effects last half a second and music ten, so the two-second step in the music test stays
    // well inside the clip.
    std::unique_ptr<AudioClip> buy = AudioClip::Create("buy", 0.5f);
    std::unique_ptr<AudioClip> other = AudioClip::Create("other", 0.5f);
    std::unique_ptr<AudioClip> musicA = AudioClip::Create("musicA", 10.f);
    std::unique_ptr<AudioClip> musicB = AudioClip::Create("musicB", 10.f);
    AudioManager* manager = nullptr;
};

// The gain is the product of the entry's volume and soundVolume: 0.5 * 0.5 = 0.25. The second
// BuyEgg entry would have given 1 * 0.5 = 0.5.
TEST_F(AudioManagerTest, PlaysTheFirstEntryOfATypeAtItsVolume) {
    manager->soundVolume = 0.5f;
    // The second argument has no part in the gain: the scene data test passes 0 here and gets the
    // same 0.25.
    manager->PlayAudio(EnumAudioType::BuyEgg, std::numeric_limits<float>::max(), true, nullptr);
    ASSERT_EQ(sfx()->oneShotHistory().size(), 1u);
    EXPECT_EQ(sfx()->oneShotHistory()[0].clip, "buy");
    EXPECT_FLOAT_EQ(sfx()->oneShotHistory()[0].volumeScale, 0.25f);
    EXPECT_TRUE(logged.empty());

    // None starts nothing, so the history stays at the one shot from above.
    manager->PlayAudio(EnumAudioType::None, 0.f, true, nullptr);
    EXPECT_EQ(sfx()->oneShotHistory().size(), 1u);

    // No engine step has run since the half-second clip started, so the active list can only be
    // empty because StopAudio cleared it.
    manager->StopAudio();
    EXPECT_TRUE(sfx()->activeOneShots().empty());
}

TEST_F(AudioManagerTest, MutedEffectsPlayNothingAndLogNothing) {
    // BuyEgg has an entry, so the silence below comes from the mute and not from a failed lookup.
    manager->SetIsSoundMute(true);
    manager->PlayAudio(EnumAudioType::BuyEgg, std::numeric_limits<float>::max(), true, nullptr);
    EXPECT_TRUE(sfx()->oneShotHistory().empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(AudioManagerTest, ATypeWithoutAnEntryIsLoggedAndPlaysNothing) {
    manager->PlayAudio(EnumAudioType::SellBox, 1.f, true, nullptr);
    // One PlayAudio call leaves this message twice, while the single GetAudioSet and PlayMusic
    // calls below leave theirs once. The counts are exact, so adding or dropping a log on either
    // path changes this test.
    EXPECT_EQ(Count(LogLevel::Error, "AudioType SellBox not found"), 2);
    // A value without an enum name is reported by its number, and the lookup returns null instead
    // of a default entry.
    EXPECT_EQ(manager->GetAudioSet(static_cast<EnumAudioType>(42)), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "AudioType 42 not found"), 1);
    manager->PlayMusic(EnumAudioType::PutEgg, 0.f);
    EXPECT_EQ(Count(LogLevel::Error, "AudioType PutEgg not found"), 1);
    EXPECT_TRUE(sfx()->oneShotHistory().empty());
    EXPECT_FALSE(music()->isPlaying());
}

TEST_F(AudioManagerTest, MusicReplacesTheCurrentMusicAtOnceWhateverTheFade) {
    manager->musicVolume = 0.5f;
    manager->PlayMusic(EnumAudioType::Music_Bg, 0.f);
    EXPECT_EQ(music()->clip(), musicA.get());
    // Music uses the same product as effects: the entry's 0.8 * musicVolume 0.5 = 0.4.
    EXPECT_FLOAT_EQ(music()->volume(), 0.4f);
    EXPECT_TRUE(music()->loop());
    // Moves playback to about two seconds, so that the time of 0 checked after the next PlayMusic
    // proves a restart.
    Engine::Step(2.f);
    EXPECT_GT(music()->time(), 1.9f);

    // No fade: the new music starts from its beginning at its own volume in the same call.
    manager->PlayMusic(EnumAudioType::TaskComplete, 3.f);
    EXPECT_EQ(music()->clip(), musicB.get());
    // The entry's volume 1 * musicVolume 0.5. Reaching the full value with no step in between
    // shows that the 3 passed as fade has no effect.
    EXPECT_FLOAT_EQ(music()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(music()->time(), 0.f);
    EXPECT_TRUE(music()->isPlaying());

    // Muted music still plays, on the muted source.
    manager->SetIsMusicMute(true);
    // This differs from effects, where a muted PlayAudio starts nothing at all.
    manager->PlayMusic(EnumAudioType::Music_Bg, 0.f);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_TRUE(music()->mute());
}

TEST_F(AudioManagerTest, MuteSwitchesChangeOnlyOnADifferentValue) {
    // Reduces a switch to its stored key, getter and setter, so the three switches go through the
    // same steps.
    struct Row {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    // A lambda can capture a local variable by name but not a member, hence this copy of the
    // pointer.
    AudioManager* m = manager;
    const Row rows[] = {
        {"music_mute", [m] { return m->IsMusicMute(); }, [m](bool v) { m->SetIsMusicMute(v); }},
        {"sfx_mute", [m] { return m->IsSoundMute(); }, [m](bool v) { m->SetIsSoundMute(v); }},
        {"vibrate", [m] { return m->IsVibrateMute(); }, [m](bool v) { m->SetIsVibrateMute(v); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // With nothing set yet, a switch reads as not muted.
        EXPECT_FALSE(row.get());
        // Setting true twice tells a setter from a toggle, which would be back at false after the
        // second call.
        row.set(true);
        row.set(true); // the same value again switches nothing
        EXPECT_TRUE(row.get());
        // The state is also stored under the row's key, as 1 for muted and 0 for not muted.
        EXPECT_EQ(PlayerPrefs::GetInt(row.key), 1);
        row.set(false);
        EXPECT_FALSE(row.get());
        EXPECT_EQ(PlayerPrefs::GetInt(row.key), 0);
    }
    // The loop leaves the switches off, so these two are set again to see that they reach the
    // audio sources and not just the stored values.
    manager->SetIsMusicMute(true);
    manager->SetIsSoundMute(true);
    EXPECT_TRUE(music()->mute());
    EXPECT_TRUE(sfx()->mute());
}

TEST_F(AudioManagerTest, ASecondManagerLeavesAndTheFirstPersists) {
    // A Ref reads as null once its object is destroyed, so it can still be checked after the step,
    // where a raw pointer would dangle.
    Ref<GameObject> second = GameObject::Create("AudioManager2");
    second->AddComponent<AudioManager>();
    Engine::Step(0.016f);
    EXPECT_EQ(AudioManager::inst(), manager);
    EXPECT_EQ(second.get(), nullptr);
}

TEST_F(AudioManagerTest, ShieldListKeepsOneEntryPerRemoval) {
    // The list keeps duplicates. From BuyEgg, BuyEgg, PutEgg the removal takes out one BuyEgg and
    // ignores SellBox, which is not there, leaving BuyEgg, PutEgg in their order. A type shielded
    // twice must therefore be removed twice.
    const EnumAudioType add[] = {EnumAudioType::BuyEgg, EnumAudioType::BuyEgg, EnumAudioType::PutEgg};
    manager->AddShieldAudioType(add);
    const EnumAudioType remove[] = {EnumAudioType::BuyEgg, EnumAudioType::SellBox};
    manager->RemoveShieldAudioType(remove);
    EXPECT_EQ(manager->shieldAudioTypes(), (std::vector<EnumAudioType>{EnumAudioType::BuyEgg, EnumAudioType::PutEgg}));
    manager->ClearShieldAudioType();
    EXPECT_TRUE(manager->shieldAudioTypes().empty());
}

TEST_F(MediaTest, TheAudioTableIsReadFromSceneData) {
    UseScratchAssets();
    std::filesystem::create_directories(dir / "assets" / "Sound");
    // The copy gets a new name, so the clip name "buy" checked below can only come from this
    // scratch folder.
    std::filesystem::copy_file(std::filesystem::path(HATCH_ASSETS_DIR) / "Sound" / "buy_egg.wav", dir / "assets" / "Sound" / "buy.wav");
    // Enum fields are given as numbers, type 1 being BuyEgg, and the clip as a path below the
    // assets root without its extension.
    WriteAsset("Prefabs/Audio.json", R"({"name": "Audio", "components": [{"type": "Utility::AudioManager", "fields": {
        "_lstAudioSets": [{"type": 1, "clip": {"asset": "Sound/buy"}, "volume": 0.5}],
        "soundVolume": 0.5}}]})");
    auto* prefab = Resources::Load<GameObject>("Prefabs/Audio");
    ASSERT_NE(prefab, nullptr);
    GameObject* go = Object::Instantiate(prefab);
    ASSERT_NE(go, nullptr);
    AudioManager* manager = AudioManager::inst();
    ASSERT_NE(manager, nullptr);
    manager->PlayAudio(EnumAudioType::BuyEgg, 0.f, true, nullptr);
    const auto& shots = SoundTool::inst().sfxSource()->oneShotHistory();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "buy");
    // 0.5 from the entry times 0.5 from soundVolume, so both fields must have been read from the
    // JSON.
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.25f);
}

TEST_F(MediaTest, SoundCacheLoadsItsClipsOnceAndLeavesMissingOnesEmpty) {
    GameObject::Create("Core")->AddComponent<VorLabs::Core>();
    using Utility::SoundCache;
    SoundCache::Init();
    SoundCache::InitInGameSound();
    // The clips are checked only after two steps, as Init is not expected to have them ready when
    // it returns.
    Engine::Step(0.016f);
    Engine::Step(0.016f);
    ASSERT_NE(SoundCache::clock.get(), nullptr);
    EXPECT_EQ(SoundCache::clock->name(), "one_min_passed");
    EXPECT_NE(SoundCache::fly0.get(), nullptr);
    EXPECT_NE(SoundCache::fly3.get(), nullptr);
    // Stays empty even with the regular assets, so code that uses the cache has to cope with a
    // null clip.
    EXPECT_EQ(SoundCache::vip.get(), nullptr);

    SoundCache::Play(SoundCache::clock.get());
    // A null clip is ignored: two Play calls, one entry in the history.
    SoundCache::Play(nullptr);
    EXPECT_EQ(VorLabs::SoundTool::inst().sfxSource()->oneShotHistory().size(), 1u);

    // From an assets root without the clips: the loader's warning, and the clip stays empty.
    SoundCache::clock.reset();
    // The cache is static and outlives a test's scene. Without clearing both the clip and this
    // flag, Init would do nothing and clock would keep the clip loaded above.
    SoundCache::_hasInit = false;
    UseScratchAssets();
    // Drops what was loaded from the previous root, so the clip cannot be served from memory.
    Resources::UnloadUnusedAssets();
    SoundCache::Init();
    SoundCache::Init(); // once per process
    Engine::Step(0.016f);
    Engine::Step(0.016f);
    EXPECT_EQ(SoundCache::clock.get(), nullptr);
    // Exactly one warning for two Init calls shows that the second one did not try to load again.
    EXPECT_EQ(Count(LogLevel::Warning, "Failed to load resource   Sound/one_min_passed"), 1);
}

} // namespace
