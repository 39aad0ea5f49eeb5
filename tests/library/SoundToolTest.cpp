// The sound tool's mute switches and playback, and the range probes.
#include "library/Core.h"
#include "library/SoundTool.h"
#include "library/VorAudioSourceProbe.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using VorLabs::SoundTool;
using VorLabs::VorAudioSourceProbe;

// Gives each test a reset engine, empty preferences in a folder of its own and the real asset
// root. Tests that need stored flags write them before their first SoundTool::inst() call, because
// the tool reads them when it starts.
class SoundToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "sound" / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::DeleteAll();
        Resources::SetRoot(HATCH_ASSETS_DIR);
        // The lambda captures this, so the listener must be removed before the fixture is
        // destroyed. Only warnings and worse are kept, which lets a test take an empty list to
        // mean that no load failed.
        listener = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener);
        // The clips are members and would otherwise live on until after Engine::Reset; they are
        // released while the engine is still up.
        clipA.reset();
        clipB.reset();
        Engine::Reset();
        Application::ResetForTests();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::vector<std::string> warnings;
    int listener = 0;
    // Built with the fixture, before SetUp runs, so the clips have to survive the Engine::Reset
    // there. Their lengths of 2 and 3 seconds matter to tests that step past the end.
    std::unique_ptr<AudioClip> clipA = AudioClip::Create("a", 2.f);
    std::unique_ptr<AudioClip> clipB = AudioClip::Create("b", 3.f);
};

TEST_F(SoundToolTest, FreshInstallMutesNothingAndWritesTheSoundKeysOnly) {
    SoundTool& tool = SoundTool::inst();
    EXPECT_FALSE(tool.musicMute());
    EXPECT_FALSE(tool.sfxMute());
    EXPECT_FALSE(tool.vibrateMute());
    EXPECT_TRUE(PlayerPrefs::HasKey("sfx_mute"));
    EXPECT_TRUE(PlayerPrefs::HasKey("music_mute"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("vibrate"));

    GameObject* go = tool.soundObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Sound");
    // The order of the components is part of the check: music first, effects second.
    const auto sources = go->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], tool.musicSource());
    EXPECT_EQ(sources[1], tool.sfxSource());
}

TEST_F(SoundToolTest, StoredFlagsAreReadAtStartAndReachTheSources) {
    // Stored by an earlier run.
    PlayerPrefs::SetInt("sfx_mute", 1);
    PlayerPrefs::SetInt("music_mute", 1);
    PlayerPrefs::SetInt("vibrate", 1);
    // Saving and then reloading replaces the values in memory with those on disk, which stands for
    // a new run of the game.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();

    SoundTool& tool = SoundTool::inst();
    EXPECT_TRUE(tool.sfxMute());
    EXPECT_TRUE(tool.musicMute());
    EXPECT_TRUE(tool.vibrateMute());
    EXPECT_TRUE(tool.IsMute());
    EXPECT_TRUE(tool.sfxSource()->mute());
    EXPECT_TRUE(tool.musicSource()->mute());
}

// Only a stored 1 means muted. 7, -1 and 2 all read as not muted, and the two sound keys are then
// normalised to 0 while vibrate keeps its 2.
TEST_F(SoundToolTest, OddStoredValuesReadAsOnAndAreRewrittenAsZero) {
    PlayerPrefs::SetInt("sfx_mute", 7);
    PlayerPrefs::SetInt("music_mute", -1);
    PlayerPrefs::SetInt("vibrate", 2);
    SoundTool& tool = SoundTool::inst();
    EXPECT_FALSE(tool.sfxMute());
    EXPECT_FALSE(tool.musicMute());
    EXPECT_FALSE(tool.vibrateMute());
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 2); // read, never written back
}

TEST_F(SoundToolTest, SettersReachTheSourcesAndPersistAcrossRuns) {
    SoundTool& tool = SoundTool::inst();
    tool.SetSfxMute(true);
    tool.SetMusicMute(true);
    tool.SetVibrateMute(true);
    EXPECT_TRUE(tool.sfxSource()->mute());
    EXPECT_TRUE(tool.musicSource()->mute());
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 1);

    // Each flag is 1 at this point, so one flip must give 0 in the store and unmute the matching
    // source. Vibrate has no source, so only its key is checked.
    tool.SwitchSfxMute();
    tool.SwitchMusixMute();
    tool.SwitchVibrateMute();
    EXPECT_FALSE(tool.sfxSource()->mute());
    EXPECT_FALSE(tool.musicSource()->mute());
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 0);
}

TEST_F(SoundToolTest, SwitchMuteFlipsEachFlagOnItsOwn) {
    struct Row {
        bool music, sfx, musicAfter, sfxAfter;
    };
    SoundTool& tool = SoundTool::inst();
    for (const Row row : {Row{false, false, true, true}, Row{true, false, false, true}, Row{true, true, false, false},
                          Row{false, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << row.music << row.sfx);
        tool.SetMusicMute(row.music);
        tool.SetSfxMute(row.sfx);
        // Each flag is inverted on its own, so a mixed state stays mixed: music muted and effects
        // on becomes music on and effects muted. IsMute is true only when both are muted, so it
        // stays false there.
        tool.SwitchMute();
        EXPECT_EQ(tool.musicMute(), row.musicAfter);
        EXPECT_EQ(tool.sfxMute(), row.sfxAfter);
        EXPECT_EQ(tool.IsMute(), row.musicAfter && row.sfxAfter);
    }
}

TEST_F(SoundToolTest, MutedEffectsLoadNothingButRegisteredSoundsPlayOnTheMutedSource) {
    SoundTool& tool = SoundTool::inst();
    // Registered before muting, so the clip is already in hand when PlaySound is called below.
    const std::int32_t id = tool.LoadSound("Sound/buy_egg");
    tool.SetSfxMute(true);

    // The path is one that does not exist on purpose: trying to load it would log a warning, so an
    // empty list shows that the call stopped earlier.
    tool.PlaySoundEffect("Sound/no_such_clip", false);
    EXPECT_TRUE(warnings.empty()) << "a muted path is not even loaded";
    tool.PlayOneShot(clipA.get(), 1.f);
    tool.PlaySoundEffect(clipA.get(), true);
    EXPECT_TRUE(tool.sfxSource()->oneShotHistory().empty());
    EXPECT_FALSE(tool.sfxSource()->isPlaying());

    // PlaySound by id does not check the mute flag. The shot is started and recorded, and it is
    // the source's own mute that keeps it silent.
    tool.PlaySound(id);
    ASSERT_EQ(tool.sfxSource()->oneShotHistory().size(), 1u);
    EXPECT_EQ(tool.sfxSource()->oneShotHistory()[0].clip, "buy_egg");
    EXPECT_TRUE(tool.sfxSource()->oneShotHistory()[0].muted);
}

TEST_F(SoundToolTest, EffectsPlayAsOneShotsOrLoopsAndStopTogether) {
    SoundTool& tool = SoundTool::inst();
    tool.PlaySoundEffect("Sound/button_click", false);
    tool.PlayOneShot(clipA.get(), 0.25f);
    AudioSource* sfx = tool.sfxSource();
    // The history records the one-shots that were started and keeps them after a stop;
    // activeOneShots is the list that StopSoundEffect empties.
    ASSERT_EQ(sfx->oneShotHistory().size(), 2u);
    EXPECT_EQ(sfx->oneShotHistory()[0].clip, "button_click");
    EXPECT_FLOAT_EQ(sfx->oneShotHistory()[1].volumeScale, 0.25f);

    // A looping effect takes over the source's clip instead of starting a one-shot, so the history
    // still holds two entries at the end.
    tool.PlaySoundEffect(clipB.get(), true);
    EXPECT_EQ(sfx->clip(), clipB.get());
    EXPECT_TRUE(sfx->loop());
    EXPECT_TRUE(tool.SoundPlaying());

    tool.StopSoundEffect();
    EXPECT_FALSE(tool.SoundPlaying());
    EXPECT_TRUE(sfx->activeOneShots().empty());

    tool.PlaySoundEffect("Sound/no_such_clip", false);
    // Whole lines are compared, so the three spaces in the message count. The failed load must
    // warn once and add no shot.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Failed to load resource   Sound/no_such_clip"), 1);
    EXPECT_EQ(sfx->oneShotHistory().size(), 2u);
}

TEST_F(SoundToolTest, BgmReplacesTheMusicAndLoops) {
    SoundTool& tool = SoundTool::inst();
    AudioSource* music = tool.musicSource();
    tool.PlayBGM(clipA.get(), 0.5f);
    // Moves the play position away from zero, or the later check that new music starts at its
    // beginning would prove nothing.
    Engine::Step(0.5f);
    EXPECT_GT(music->time(), 0.f);

    tool.PlayBGM(clipB.get(), 0.8f);
    EXPECT_EQ(music->clip(), clipB.get());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.f) << "the new music starts from its beginning";
    // 3.5 seconds is longer than the 3-second clip, so it can only still be playing if it looped.
    Engine::Step(3.5f);
    EXPECT_TRUE(music->isPlaying()) << "looping";

    // Muted music keeps running, silently.
    tool.SetMusicMute(true);
    tool.PlayBGM("Sound/music_bg", 1.f, false);
    EXPECT_EQ(music->clip()->name(), "music_bg");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());

    // A path without a clip changes nothing; an absent clip in hand leaves the music stopped.
    tool.PlayBGM("Sound/no_such_clip", 1.f, false);
    EXPECT_EQ(music->clip()->name(), "music_bg");
    tool.PlayBGM(nullptr, 1.f);
    EXPECT_FALSE(music->isPlaying());

    // The music is still muted from above; isPlaying follows play, pause and stop alone, not the
    // mute flag.
    tool.PlayBGM(clipA.get(), 1.f);
    tool.PauseBGM();
    EXPECT_FALSE(music->isPlaying());
    tool.UnPauseBGM();
    EXPECT_TRUE(music->isPlaying());
    tool.StopBGM();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundToolTest, SoundRegistry) {
    SoundTool& tool = SoundTool::inst();
    const std::int32_t click = tool.LoadSound("Sound/button_click");
    EXPECT_EQ(tool.LoadSound("Sound/button_click"), click) << "the id is stable";
    // A path without a clip still gets an id of its own, which can be played without effect and
    // must be unloaded like the others.
    const std::int32_t missing = tool.LoadSound("Sound/no_such_clip");
    EXPECT_NE(missing, click);

    tool.PlaySound(click, 0.2f, 0.6f, 1, true, 2.f);
    // Neither of these two calls may add a shot or throw, so the history holds only the first one.
    tool.PlaySound(missing);
    tool.PlaySound(click + 1);
    const auto& shots = tool.sfxSource()->oneShotHistory();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.4f);

    // Unloading hands the clip back to the engine: the loaded asset is gone and a later load of
    // the path reads it anew.
    const Ref<AudioClip> loaded = Resources::Load<AudioClip>("Sound/button_click");
    ASSERT_NE(loaded.get(), nullptr);
    tool.UnloadSound(click);
    EXPECT_EQ(loaded.get(), nullptr);
    // A different instance id shows that a new object was made, not that the old one was handed
    // out again.
    AudioClip* again = Resources::Load<AudioClip>("Sound/button_click");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), loaded.id());
    // An unloaded id is ignored by PlaySound but makes UnloadSound throw. shots is a reference to
    // the live history, so its size would show any new entry.
    tool.PlaySound(click);
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_THROW(tool.UnloadSound(click), KeyNotFoundException);
    EXPECT_NO_THROW(tool.UnloadSound(missing)) << "an id without a clip is only forgotten";
    EXPECT_THROW(tool.UnloadSound(missing), KeyNotFoundException);
}

TEST_F(SoundToolTest, LoopSoundAndCloseSound) {
    GameObject::Create("Core")->AddComponent<VorLabs::Core>();
    SoundTool& tool = SoundTool::inst();
    AudioSource* sfx = tool.LoopSound("Sound/windflower");
    EXPECT_EQ(sfx, tool.sfxSource());
    EXPECT_FALSE(sfx->isPlaying()) << "the clip arrives a frame later";
    // LoopSound returns the source before the clip is there, so frames have to pass before clip,
    // loop flag and playback can be checked.
    Engine::Step(0.016f);
    Engine::Step(0.016f);
    ASSERT_NE(sfx->clip(), nullptr);
    EXPECT_EQ(sfx->clip()->name(), "windflower");
    EXPECT_TRUE(sfx->loop());
    EXPECT_TRUE(sfx->isPlaying());
    // CloseSound clears the loop flag as well as stopping, so the shared effects source is not
    // left looping.
    tool.CloseSound();
    EXPECT_FALSE(sfx->loop());
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(SoundToolTest, MixersPitchAndSpatialBlend) {
    SoundTool& tool = SoundTool::inst();
    AudioMixer mixer("Main", {"Music", "Sfx"});
    tool.SetMusicMixer(mixer.FindGroup("Music"));
    tool.SetSfxMixer(mixer.FindGroup("Sfx"));
    EXPECT_EQ(tool.musicMixer()->name(), "Music");
    EXPECT_EQ(tool.sfxMixer()->name(), "Sfx");
    // The time scale becomes the pitch of both sources, whereas the spatial blend below reaches
    // the music source only and leaves effects at 0.
    tool.SetTimeScale(0.5f);
    tool.SetSpatialBlend(1.f);
    EXPECT_FLOAT_EQ(tool.musicSource()->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(tool.sfxSource()->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(tool.musicSource()->spatialBlend(), 1.f);
    EXPECT_FLOAT_EQ(tool.sfxSource()->spatialBlend(), 0.f);
}

// Probes: a listener (the main camera) and sources that play only near it.
class ProbeTest : public SoundToolTest {
protected:
    // The base SetUp has to come first, because it resets the engine and the camera made here must
    // outlast that reset.
    void SetUp() override {
        SoundToolTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        listenerTf = cam->transform();
    }

    // The object stays inactive until the clip, loop flag and distance are set, so the components
    // wake with their final settings. playOnAwake is off so that any playback seen in a test was
    // started by the probe. The result is always a TestProbe, which is why a caller may
    // static_cast it.
    VorAudioSourceProbe* MakeProbe(const Vector3& at, float distance) {
        GameObject* go = GameObject::Create("Probe");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->SetClip(clipB.get());
        source->SetLoop(true);
        auto* probe = go->AddComponent<TestProbe>();
        probe->SetDistance(distance);
        go->SetActive(true);
        return probe;
    }

    // Opens up the probe's protected distance and stored play position. MakeProbe can use this
    // class above its declaration because member function bodies are compiled as if the whole
    // class were known.
    class TestProbe : public VorAudioSourceProbe {
    public:
        void SetDistance(float d) { _minActiveDistance = d; }
        float begin() const { return _begin; }
    };

    Transform* listenerTf = nullptr;
};

TEST_F(ProbeTest, PlaysOnlyWhileTheListenerIsStrictlyNearerThanItsDistance) {
    // The listener stands at the origin, so the distance is sqrt(16 + 9) = 5, equal to the limit
    // and therefore out of range.
    auto* probe = static_cast<TestProbe*>(MakeProbe(Vector3(4.f, 0.f, 3.f), 5.f)); // 5 units away
    AudioSource* source = probe->GetComponent<AudioSource>();
    Engine::Step(0.016f);
    EXPECT_FALSE(probe->isAudioActive()) << "exactly at the distance is out of range";
    EXPECT_FALSE(source->enabled());

    // Now the offset is (3, 0, 3), about 4.24 units, which is inside the limit of 5.
    listenerTf->SetPosition(Vector3(1.f, 0.f, 0.f));
    Engine::Step(0.016f);
    EXPECT_TRUE(probe->isAudioActive());
    EXPECT_TRUE(source->enabled());
    EXPECT_TRUE(source->isPlaying());

    Engine::Step(1.f);
    const float played = source->time();
    EXPECT_GT(played, 0.9f);

    // Leaving stores the position; coming back resumes from it.
    listenerTf->SetPosition(Vector3(100.f, 0.f, 0.f));
    Engine::Step(0.016f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->enabled());
    EXPECT_NEAR(probe->begin(), played, 0.05f);

    // Just 0.1 units from the probe. Playback resumes at the stored position and moves on by at
    // most one short frame, which the tolerance of 0.05 covers.
    listenerTf->SetPosition(Vector3(4.f, 0.f, 3.f) + Vector3(0.f, 0.f, 0.1f));
    Engine::Step(0.016f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), probe->begin(), 0.05f);
}

TEST_F(ProbeTest, MusicMuteReachesEveryProbeAndLaterProbesTakeIt) {
    auto* near = MakeProbe(Vector3(0.f), 5.f);
    Engine::Step(0.016f);
    EXPECT_FALSE(near->GetComponent<AudioSource>()->mute());

    // The mute must reach the probe's own source within this call; no frame is stepped before the
    // check.
    SoundTool::inst().SetMusicMute(true);
    EXPECT_TRUE(near->GetComponent<AudioSource>()->mute());

    // At 50 units this probe is out of range, so it has to take the current mute without ever
    // becoming active.
    auto* later = MakeProbe(Vector3(50.f, 0.f, 0.f), 5.f);
    Engine::Step(0.016f);
    EXPECT_TRUE(later->GetComponent<AudioSource>()->mute());
    EXPECT_EQ(VorAudioSourceProbe::probeCount(), 2u);

    // Destroy takes effect at the end of the frame, so the count drops only after the Step.
    Object::Destroy(later->gameObject());
    Engine::Step(0.016f);
    EXPECT_EQ(VorAudioSourceProbe::probeCount(), 1u);
    SoundTool::inst().SetMusicMute(false);
    EXPECT_FALSE(near->GetComponent<AudioSource>()->mute());
}

TEST_F(ProbeTest, SilentProbesWakeTheirSourceWithoutPlaying) {
    GameObject* go = GameObject::Create("Silent");
    // Inactive until the fields have been read, so the probe does not wake with its default
    // settings.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetClip(clipB.get());
    // Scene settings come from data, as the game's scenes give them.
    auto* probe = go->AddComponent<VorAudioSourceProbe>();
    Json fields = Json::object();
    fields["_minActiveDistance"] = 5.f;
    fields["_silenceOnActive"] = true;
    // The two fields hold no object references, so resolving to null is enough. BadField fails the
    // test if the reader rejects a field.
    struct NoRefs : FieldReadContext {
        Object* ResolveRef(const Json&) override { return nullptr; }
        void BadField(std::string_view, std::string_view) override { ADD_FAILURE(); }
    } ctx;
    probe->type().read(*probe, fields, ctx);
    go->SetActive(true);
    // Probe and listener are both at the origin, so the probe is in range: the source gets
    // enabled, but the silence flag keeps it from being started.
    Engine::Step(0.016f);
    EXPECT_TRUE(probe->isAudioActive());
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
