/*
 * Checks the engine's animation, sound, particle, trail and camera components through the state
 * they expose, with no real output needed. A test sets a component up, moves time on with
 * Engine::Step and reads the state back, so the expected values follow from the step lengths. The
 * fixture resets the engine after each test. Tests that need files write them to a temporary
 * folder and point Resources there, and the last one builds the components from a scene file.
 */
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StandInTest : public ::testing::Test {
protected:
    // The audio test leaves the time scale at 0 and several tests leave objects behind; without
    // this reset they would reach the next test.
    void TearDown() override { Engine::Reset(); }
    template <class T> static T* Make(const char* name) { return GameObject::Create(name)->AddComponent<T>(); }
};

TEST_F(StandInTest, AnimatorKeepsParametersByNameAndIdAndTheStatePlayed) {
    auto* anim = Make<Animator>("Farmer");
    const int raiseHand = Animator::StringToHash("RaiseHand");
    anim->SetBool(raiseHand, true);
    // Set by hash and read by name: both ways lead to the same parameter.
    EXPECT_TRUE(anim->GetBool("RaiseHand"));
    anim->SetFloat("Speed", 2.5f);
    anim->SetInteger("Level", 16777217); // beyond a float's whole numbers
    EXPECT_EQ(anim->GetFloat(Animator::StringToHash("Speed")), 2.5f);
    // 16777217 is 2^24 + 1, which a float would round to 16777216, so integers have to be stored
    // as integers.
    EXPECT_EQ(anim->GetInteger("Level"), 16777217);
    EXPECT_EQ(anim->GetInteger("Speed"), 0) << "read as another kind: the default";
    EXPECT_FALSE(anim->GetBool("Missing"));

    anim->SetTrigger("Jump");
    anim->Play("Idle");
    // Playing a state does not use up the trigger; it stays set until ResetTrigger.
    EXPECT_TRUE(anim->IsTriggerSet("Jump"));
    anim->ResetTrigger("Jump");
    EXPECT_FALSE(anim->IsTriggerSet("Jump"));

    anim->SetSpeed(0.5f);
    Engine::Step(1.f);
    EXPECT_EQ(anim->currentState(), "Idle");
    // State time runs at the animator's speed: 1 s at 0.5 gives 0.5 s. The next Play starts it
    // again from 0.
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);
    anim->Play("Walk");
    EXPECT_EQ(anim->stateTime(), 0.f);
    EXPECT_EQ(anim->playedStates(), (std::vector<std::string>{"Idle", "Walk"}));
}

TEST_F(StandInTest, AudioSourceFollowsPlaybackInRealTime) {
    auto* source = Make<AudioSource>("Sound");
    auto song = AudioClip::Create("song", 2.f);
    auto click = AudioClip::Create("click", 0.25f);
    // The source gets a raw pointer while the local variable goes on owning the clip, so the clip
    // must live as long as the source plays it.
    source->SetClip(song.get());

    Time::SetTimeScale(0.f); // sound does not stop with game time
    source->Play();
    Engine::Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Pause();
    Engine::Step(1.f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    // 0.5 s already played plus 1.6 s passes the 2 s length; the source stops and its position
    // returns to the start.
    Engine::Step(1.6f);
    EXPECT_FALSE(source->isPlaying()) << "a clip that is not looping ends";
    EXPECT_EQ(source->time(), 0.f);

    source->SetLoop(true);
    source->SetTime(1.5f);
    source->Play();
    Engine::Step(1.f);
    EXPECT_TRUE(source->isPlaying());
    // 1.5 + 1.0 = 2.5 s, and a looping 2 s clip wraps that to 0.5 s.
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);

    // Stops the looping clip first, so that isPlaying() below can be true only because of the
    // one-shot sound.
    source->Stop();
    source->SetMute(true);
    source->PlayOneShot(click.get(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(source->oneShotHistory().size(), 1u);
    EXPECT_EQ(source->oneShotHistory()[0].clip, "click");
    // Muting does not suppress the one-shot: it still runs and is recorded, with the mute state
    // noted beside it.
    EXPECT_TRUE(source->oneShotHistory()[0].muted);
    // 0.3 s is longer than the 0.25 s click, so nothing is left playing.
    Engine::Step(0.3f);
    EXPECT_FALSE(source->isPlaying());

    std::vector<std::string> warnings;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    // A disabled source refuses to play and says so in one warning.
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(warnings.size(), 1u);
    listener.Remove();
}

TEST_F(StandInTest, AudioClipLengthComesFromTheWaveHeader) {
    // The process id in the folder name keeps test programs running at the same time out of each
    // other's files.
    const fs::path root = fs::path(HATCH_TEST_BINARY_DIR) / "tmp" / ("clips_" + std::to_string(::getpid()));
    fs::create_directories(root / "Sound");
    {
        // 8 kHz, mono, 16-bit: 16000 bytes per second; 4000 bytes of silence is 0.25 s.
        std::ofstream wav(root / "Sound" / "beep.wav", std::ios::binary);
        // Wave files store numbers with the low byte first, so the bytes are written one by one
        // and do not depend on the machine. The shift binds tighter than the mask.
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.put(static_cast<char>(v >> (8 * i) & 0xFF)); };
        auto u16 = [&](std::uint16_t v) { wav.put(static_cast<char>(v & 0xFF)); wav.put(static_cast<char>(v >> 8)); };
        // The size field counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8
        // for the data header make 36, plus the 4000 bytes of samples.
        wav.write("RIFF", 4); u32(36 + 4000); wav.write("WAVE", 4);
        wav.write("fmt ", 4); u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
        wav.write("data", 4); u32(4000);
        wav << std::string(4000, '\0');
    }
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Sound" / "broken.wav") << "not a wave";
    Resources::SetRoot(root);
    const AudioClip* beep = Resources::Load<AudioClip>("Sound/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_FLOAT_EQ(beep->length(), 0.25f);
    const AudioClip* broken = Resources::Load<AudioClip>("Sound/broken");
    // An unreadable header still gives a clip, with length 0, so callers must be ready for that;
    // null is the answer for a missing file.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->length(), 0.f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/missing"), nullptr);
    fs::remove_all(root);
}

TEST_F(StandInTest, ParticlesAreEmittedAgedAndEditable) {
    GameObject* fx = GameObject::Create("Fx");
    // Switched off before the component is added, because the system plays on enable and would
    // otherwise start with its default settings.
    fx->SetActive(false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = 2.f;
    ps->main.maxParticles = 8;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts.push_back({});
    // This is a copy of the stored burst, so the changed count takes effect only through SetBurst.
    ParticleSystem::Burst burst = ps->emission.GetBurst(0);
    burst.count = 20;
    ps->emission.SetBurst(0, burst);
    fx->transform()->SetPosition(Vector3(1.f, 0.f, 0.f));
    fx->SetActive(true); // plays on enable

    EXPECT_TRUE(ps->isPlaying());
    ASSERT_EQ(ps->particleCount(), 8) << "the burst is capped by maxParticles";

    std::vector<ParticleSystem::Particle> buffer(static_cast<std::size_t>(ps->main.maxParticles));
    Engine::Step(0.1f);
    int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 8);
    // A speed of 2 over 0.1 s moves a particle 0.2 along z, and its lifetime falls from 0.5 to
    // 0.4.
    EXPECT_NEAR(buffer[0].position.z, 0.2f, 1e-5f);
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.4f, 1e-5f);
    buffer[0].position = Vector3(5.f);
    // A particle written back with no lifetime left is dropped, which takes the count from 8 to 7.
    buffer[1].remainingLifetime = 0.f;
    ps->SetParticles(buffer.data(), n);
    EXPECT_EQ(ps->particleCount(), 7);
    ps->GetParticles(buffer);
    EXPECT_EQ(buffer[0].position, Vector3(5.f));

    Engine::Step(0.5f);
    // The remaining 0.4 s are used up by this 0.5 s step. The run itself is at 0.6 s of its 1 s
    // duration and ends with the next step, at 1.1 s.
    EXPECT_EQ(ps->particleCount(), 0);
    Engine::Step(0.5f);
    EXPECT_FALSE(ps->isPlaying()) << "a run that does not loop ends when its particles are gone";

    ps->Play();
    ps->Emit(3);
    // The new run's burst has already filled all 8 places, so Emit(3) finds no room.
    EXPECT_EQ(ps->particleCount(), 8);
    fx->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

// A trail keeps the places its object passed for `time` seconds, a new one each minVertexDistance.
TEST_F(StandInTest, TrailsKeepTheRecentPathOfTheirObject) {
    GameObject* go = GameObject::Create("Comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 5; ++i) {
        go->transform()->SetPosition(Vector3(0.2f * static_cast<float>(i), 0.f, 0.f));
        Engine::Step(0.1f);
    }
    // At x 0, 0.2, 0.4, 0.6, 0.8: only 0 and 0.6 are far enough from the last point kept.
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_NEAR(trail->points().back().position.x, 0.6f, 1e-5f);
    // The points were taken at 0.1 s and 0.4 s. At 0.85 s they are 0.75 and 0.45 s old, so only
    // the second is within the 0.5 s limit.
    Engine::Step(0.35f);
    ASSERT_EQ(trail->points().size(), 1u) << "the first point is older than the trail's time";
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
    EXPECT_EQ(trail->clearCount(), 1);
    trail->emitting = false;
    go->transform()->SetPosition(Vector3(5.f));
    Engine::Step(0.1f);
    EXPECT_TRUE(trail->points().empty()) << "a trail that does not emit adds no point";
    Object::Destroy(go);
    Engine::Step(0.1f); // a trail destroyed in a frame is no longer sampled
}

TEST_F(StandInTest, MainCameraProjectsOverTheScreen) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* side = GameObject::Create("Side");
    // An enabled camera without the tag; it must not be taken for the main one, neither here nor
    // when the tagged camera is disabled at the end.
    side->AddComponent<Camera>();
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);

    go->transform()->SetPosition(Vector3(0.f, 10.f, -10.f));
    go->transform()->LookAt(Vector3(0.f));
    const Vector3 ahead = cam->WorldToScreenPoint(Vector3(0.f));
    EXPECT_NEAR(ahead.x, Screen::width() / 2.f, 1e-3f);
    EXPECT_NEAR(ahead.y, Screen::height() / 2.f, 1e-3f);
    // The z of a screen point is its distance in front of the camera: 10 up and 10 back give
    // sqrt(200), about 14.14.
    EXPECT_NEAR(ahead.z, std::sqrt(200.f), 1e-4f);

    const Vector3 world(3.f, 1.f, 2.f);
    // The way back works only because the screen point keeps its depth in z; x and y alone would
    // describe a whole ray.
    const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
    EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f);
    const Vector3 corner = cam->ViewportToWorldPoint(Vector3(1.f, 1.f, 5.f));
    EXPECT_NEAR(cam->WorldToViewportPoint(corner).x, 1.f, 1e-4f);

    EXPECT_TRUE(cam->IntersectsBox(Vector3(0.f), Vector3(0.5f)));
    // The camera at (0, 10, -10) looks down towards the origin, and this box lies on the same line
    // in the opposite direction.
    EXPECT_FALSE(cam->IntersectsBox(Vector3(0.f, 20.f, -20.f), Vector3(0.5f))) << "behind the camera";
    EXPECT_FALSE(cam->IntersectsBox(Vector3(500.f, 0.f, 0.f), Vector3(0.5f))) << "far to the side";

    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace

namespace {

TEST_F(StandInTest, StandInsAreSetUpFromSceneData) {
    const fs::path root = fs::path(HATCH_TEST_BINARY_DIR) / "tmp" / ("scene_" + std::to_string(::getpid()));
    fs::create_directories(root / "Scenes");
    fs::create_directories(root / "Sound");
    fs::create_directories(root / "Audio");
    // The content is not real audio; the scene must still load with no warning and give a clip of
    // this name.
    std::ofstream(root / "Sound" / "bgm.ogg") << "ogg";
    std::ofstream(root / "Audio" / "Main.mixer") << R"({"groups": ["Music", "Sfx"]})";
    std::ofstream(root / "Scenes" / "Rig.json") << R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 40}},
            {"type": "AudioSource", "fields": {"clip": {"asset": "Sound/bgm"}, "loop": true, "volume": 0.5,
                "outputAudioMixerGroup": {"asset": "Audio/Main", "group": "Music"}}}]},
        {"name": "Fx", "components": [
            {"type": "ParticleSystem", "fields": {"main": {"loop": false, "maxParticles": 4},
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 9}]}}},
            {"type": "Animator", "fields": {"defaultState": "Idle", "speed": 0}},
            {"type": "TrailRenderer"}]}]})";
    Resources::SetRoot(root);
    std::vector<std::string> problems;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        // Takes in errors as well as warnings, since the levels are ordered by severity.
        if (level >= LogLevel::Warning) problems.push_back(line);
    });
    SceneManager::LoadScene("Rig");
    listener.Remove();
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->fieldOfView, 40.f);
    auto* music = cam->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "bgm");
    EXPECT_TRUE(music->isPlaying()) << "plays on awake";
    ASSERT_NE(music->outputAudioMixerGroup(), nullptr);
    // A mixer file holds several groups, and the "group" key beside the asset path picks one by
    // name.
    EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");
    EXPECT_EQ(music->volume(), 0.5f);

    GameObject* fx = GameObject::Find("Fx");
    ASSERT_NE(fx, nullptr);
    // No frame has been stepped: the burst of 9 went off during the load and was cut to the 4
    // particles allowed. The animator below has likewise entered its default state without a Play
    // call.
    EXPECT_EQ(fx->GetComponent<ParticleSystem>()->particleCount(), 4);
    EXPECT_EQ(fx->GetComponent<Animator>()->currentState(), "Idle");
    EXPECT_NE(fx->GetComponent<TrailRenderer>(), nullptr);

    // A copy plays through the same assets.
    GameObject* copy = Object::Instantiate(cam->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    // Comparing addresses shows that the copy shares the clip and the mixer group and does not get
    // duplicates of them.
    EXPECT_EQ(copied->clip(), music->clip());
    EXPECT_EQ(copied->outputAudioMixerGroup(), music->outputAudioMixerGroup());
    fs::remove_all(root);
}

} // namespace
