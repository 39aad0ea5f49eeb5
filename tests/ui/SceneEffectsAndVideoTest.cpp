// Scene effects shown inside the UI (the template-effect wrapper and the window-top effect) and
// the video component: scale rules, play ends, replays, the window-top tint, and the video's
// player and textures.
#include "library/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GearsBinder.h"
#include "ui/framework/UITool.h"
#include "ui/widgets/UIVideoPlayer.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using UI::Gears::UITemplateEffectWrapper;
using UI::Gears::WinTopTemplateEffectWrapper;
using VorLabs::TimeManager;

// Plays scene effects and videos inside UI components and checks the engine objects they leave
// behind. The effect tests share one template and one wrapper. They move time on with
// TimeManager::Update or Engine::Step, then look at the live instance through FetchNativeObject
// and at what the holder wraps. The video tests build their own components and compare the player,
// the render texture and the loader's texture with one another. Where bad input is expected, an
// error collector listens to the log while the call is made.
constexpr const char* kEffect = "Effects/InsertAdTurntableLotteryFinish";
constexpr const char* kOtherEffect = "Prefabs/Effects/SpawnerLevelUp";

// Collects error-level log lines for as long as it lives, so a test declares it just before the
// call whose errors it wants to count. The listener holds a pointer to this object, so the object
// must stay where it was made: a copy would collect nothing and would remove the same listener id
// a second time.
class Errors {
public:
    Errors() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            // Guards lines_ in case a line is logged from another thread while the test reads.
            std::lock_guard lock(m_);
            if (level == LogLevel::Error) lines_.push_back(line);
        });
    }
    ~Errors() { Log::RemoveListener(id_); }
    // Returns a copy, so the caller's list stays as it was after the lock is released.
    std::vector<std::string> lines() const {
        std::lock_guard lock(m_);
        return lines_;
    }

private:
    int id_ = 0;
    // Mutable so that the const lines() can lock it.
    mutable std::mutex m_;
    std::vector<std::string> lines_;
};

class SceneEffectTest : public ::testing::Test {
protected:
    // Bindings and the package are in place before CreateInstance is called. A failed ASSERT here
    // keeps the test body from running, so the tests can use effect and wrapper without null
    // checks.
    void SetUp() override {
        UI::Gears::GearsBinder::BindAll();
        UITool::LoadUIPackage("Gears", Action<>(), false, "");
        effect = Resources::Load<GameObject>(kEffect);
        ASSERT_NE(effect, nullptr);
        wrapper = UITemplateEffectWrapper::CreateInstance();
        ASSERT_NE(wrapper, nullptr);
    }
    // The wrapper goes first, while the engine objects it refers to still exist. Pending invokes
    // are cleared next, so that no end callback of this test can run in a later one.
    void TearDown() override {
        wrapper.reset();
        TimeManager::ClearInvoke();
        Engine::Reset();
    }
    // Borrowed from Resources and not deleted here; the wrapper below is owned by the fixture.
    GameObject* effect = nullptr;
    std::unique_ptr<UITemplateEffectWrapper> wrapper;
};

// Each axis is ratio * size / standard size: in the first case x is 100 * 200 / 100 = 200 and y is
// 100 * 50 / 100 = 50, while z takes the value of x. A zero standard size cannot be divided by and
// leaves the plain ratio on all three axes. One wrapper serves every case, so each round also
// replaces the instance of the round before.
TEST_F(SceneEffectTest, TheInstanceIsScaledByTheRatioAndTheComponentsSizeOverTheStandardSize) {
    struct Case {
        Vector2 size, stand;
        float ratio;
        Vector3 scale;
    };
    const Case cases[] = {
        {{200.f, 50.f}, {100.f, 100.f}, 100.f, {200.f, 50.f, 200.f}},
        {{200.f, 50.f}, {0.f, 0.f}, 100.f, {100.f, 100.f, 100.f}},
        {{100.f, 100.f}, {50.f, 200.f}, 50.f, {100.f, 25.f, 100.f}},
    };
    for (const Case& c : cases) {
        wrapper->SetSize(c.size.x, c.size.y);
        wrapper->fixRatio = c.ratio;
        wrapper->Play(effect, Action<>(), -1.f, c.stand, true);
        GameObject* inst = wrapper->FetchNativeObject();
        ASSERT_NE(inst, nullptr);
        const Vector3 s = inst->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x);
        EXPECT_FLOAT_EQ(s.y, c.scale.y);
        EXPECT_FLOAT_EQ(s.z, c.scale.z);
        EXPECT_TRUE(wrapper->visible);
        EXPECT_TRUE(wrapper->gpHolder->visible);
        ASSERT_NE(wrapper->gpHolder->nativeObject(), nullptr);
        EXPECT_EQ(wrapper->gpHolder->nativeObject()->wrapTarget(), inst);
    }
}

TEST_F(SceneEffectTest, APlayWithoutEndStaysUntilStoppedAndAReplayShowsOnlyTheNewInstance) {
    wrapper->Play(effect);
    // A Ref reads as null once its object is destroyed, which is what the checks below rely on; a
    // raw pointer would only dangle.
    Ref<GameObject> first = wrapper->FetchNativeObject();
    TimeManager::Update(1000.f);
    EXPECT_NE(first.get(), nullptr);
    EXPECT_TRUE(wrapper->visible);

    wrapper->Play(effect);
    Ref<GameObject> second = wrapper->FetchNativeObject();
    // The old instance is looked for after a frame has passed, not straight after the replay.
    Engine::Step(0.02f);
    EXPECT_EQ(first.get(), nullptr) << "the old instance went with its wrapper";
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(wrapper->gpHolder->nativeObject()->wrapTarget(), second.get());
    EXPECT_NE(wrapper->GetComponentFromNative<ParticleSystem>(), nullptr);

    wrapper->Stop(true);
    Engine::Step(0.02f);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_FALSE(wrapper->visible);
    EXPECT_EQ(wrapper->GetComponentFromNative<ParticleSystem>(), nullptr);
}

// The first play would end at 1.0 s and the second, started at 0.5 s, ends at 1.5 s. At 1.1 s only
// the dropped end has come due, so nothing may be reported; at 1.6 s the second has ended.
TEST_F(SceneEffectTest, OnlyTheLatestPlaysEndStopsAndReportsIt) {
    std::vector<int> ended;
    wrapper->Play(effect, Action<>([&] { ended.push_back(1); }), 1.f, Vector2(0.f), true);
    TimeManager::Update(0.5f);
    wrapper->Play(effect, Action<>([&] { ended.push_back(2); }), 1.f, Vector2(0.f), true);
    TimeManager::Update(0.6f);
    EXPECT_TRUE(ended.empty()) << "the first play's end was dropped with it";
    EXPECT_TRUE(wrapper->visible);
    TimeManager::Update(0.5f);
    EXPECT_EQ(ended, std::vector<int>{2});
    EXPECT_FALSE(wrapper->visible) << "auto-remove hides it";
    EXPECT_EQ(wrapper->FetchNativeObject(), nullptr);
    // Five more seconds show that the end is reported once and not repeated.
    TimeManager::Update(5.f);
    EXPECT_EQ(ended, std::vector<int>{2});
}

// The wrapper already holds a template from the first play, so the path play has to replace it.
// The instance's name tells which template was used, since Instantiate adds "(Clone)" to the name
// of its source.
TEST_F(SceneEffectTest, APathPlayAfterATemplatePlayShowsThePathsTemplate) {
    GameObject* other = Resources::Load<GameObject>(kOtherEffect);
    ASSERT_NE(other, nullptr);
    wrapper->Play(effect);
    wrapper->Play(kOtherEffect, Action<>(), -1.f, Vector2(0.f), false);
    ASSERT_NE(wrapper->FetchNativeObject(), nullptr);
    EXPECT_EQ(wrapper->FetchNativeObject()->name(), other->name() + "(Clone)");

    // Declared after the good plays, so the single line counted belongs to the unknown path, which
    // also leaves no instance behind.
    Errors errors;
    wrapper->Play("Effects/NoSuchEffect", Action<>(), 1.f, Vector2(0.f), true);
    EXPECT_EQ(wrapper->FetchNativeObject(), nullptr);
    EXPECT_EQ(errors.lines().size(), 1u);
}

// The object handed over is shown itself and not cloned, hence the comparison by pointer. With a
// zero standard size its scale is the plain ratio, here the wrapper's default of 100.
TEST_F(SceneEffectTest, ShowingANativeObjectWrapsThatVeryObject) {
    GameObject* own = Object::Instantiate(effect);
    wrapper->ShowNativeObj(own, Vector2(0.f), true);
    EXPECT_EQ(wrapper->FetchNativeObject(), own);
    EXPECT_EQ(wrapper->gpHolder->nativeObject()->wrapTarget(), own);
    EXPECT_FLOAT_EQ(own->transform()->localScale().x, 100.f);
}

// The window is offset by (100, 200), so a global point used as it came would put the effect at
// (400, 600) instead of (300, 400). That makes the conversion back to the window's own space
// visible.
TEST_F(SceneEffectTest, TheWindowTopEffectSitsAtThePointTintsItsParticlesAndRemovesItself) {
    UIKit::GComponent win;
    win.SetSize(1080.f, 1920.f);
    win.SetXY(100.f, 200.f);
    const Vector4 tint{1.f, 0.5f, 0.25f, 1.f};
    WinTopTemplateEffectWrapper::Play(&win, win.LocalToGlobal(Vector2(300.f, 400.f)), effect, 1.f, tint);
    ASSERT_EQ(win.numChildren(), 1);
    auto* made = dynamic_cast<UITemplateEffectWrapper*>(win.GetChildAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->x(), 300.f, 1e-3f);
    EXPECT_NEAR(made->y(), 400.f, 1e-3f);
    auto* particles = made->GetComponentFromNative<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->main.startColor, tint);
    // The effect lasts 1 s and leaves the window in this update, so made and particles are not
    // read after it.
    TimeManager::Update(1.1f);
    EXPECT_EQ(win.numChildren(), 0);

    Errors errors;
    GameObject* plain = GameObject::Create("Plain");
    WinTopTemplateEffectWrapper::Play(&win, Vector2(0.f), plain, 1.f, tint);
    EXPECT_EQ(errors.lines().size(), 1u) << "a template without particles is reported, not followed";
    // No check follows: the call passes by returning with a null window.
    WinTopTemplateEffectWrapper::Play(nullptr, Vector2(0.f), effect, 1.f, tint);
}

class VideoTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }
};

TEST_F(VideoTest, PlayingTwiceKeepsThePlayerAndTexturesAndOnlyRestartsWithTheNewAddress) {
    auto video = std::make_unique<UIVideoPlayer>();
    // The fractions show that texture sizes are cut down and not rounded: 320.7 gives 320, where
    // rounding would give 321.
    video->SetSize(320.7f, 180.2f);
    video->ConstructFromXML(nullptr);
    ASSERT_NE(video->imgVideo, nullptr);
    video->PlayVideo("Videos/intro.mp4");
    // Borrowed from the video and kept across the second play, so the comparisons below can show
    // that the same player and texture are reused.
    UIVideoPlayerWrapper* w = video->wrapper();
    VideoPlayer* player = w->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject(), video->displayObject());
    EXPECT_EQ(player->audioOutputMode, VideoAudioOutputMode::None);
    EXPECT_EQ(player->renderMode, VideoRenderMode::RenderTexture);
    EXPECT_EQ(player->aspectRatio, VideoAspectRatio::FitInside);
    EXPECT_TRUE(player->isLooping);
    EXPECT_TRUE(player->isPlaying());
    RenderTexture* rt = w->renderTexture();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->width(), 320);
    EXPECT_EQ(rt->height(), 180);
    EXPECT_EQ(rt->depth(), 0);
    EXPECT_EQ(player->targetTexture, rt);
    // The picture, the player and the wrapper must all refer to one texture, or the video would
    // play without being seen.
    EXPECT_EQ(video->imgVideo->texture.get(), w->texture());
    EXPECT_EQ(w->texture()->nativeTexture(), rt);

    video->PlayVideo("Videos/loop.mp4");
    EXPECT_EQ(w->player(), player);
    EXPECT_EQ(w->renderTexture(), rt);
    EXPECT_EQ(player->url, "Videos/loop.mp4");
    EXPECT_EQ(player->playCount(), 2);
    video->Stop();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoTest, WhileFollowingASizeChangeMakesNewTexturesAndTheVideoPlaysOn) {
    UIKit::GComponent holder;
    holder.SetSize(100.f, 100.f);
    UIKit::GLoader loader;
    // Declared after the loader and the holder, so it is destroyed before the two components it
    // was given.
    UIVideoPlayerWrapper w;
    w.InitWrapper(&loader, &holder);
    w.PlayVideo("a.mp4");
    // From here the wrapper follows the holder's size: the change to 640 x 360 makes a new
    // texture, which both the player and the loader must take over while playback goes on.
    w.InitControl();
    holder.SetSize(640.f, 360.f);
    ASSERT_NE(w.renderTexture(), nullptr);
    EXPECT_EQ(w.renderTexture()->width(), 640);
    EXPECT_EQ(w.renderTexture()->height(), 360);
    EXPECT_EQ(w.player()->targetTexture, w.renderTexture());
    EXPECT_EQ(loader.texture.get(), w.texture());
    EXPECT_TRUE(w.player()->isPlaying());
    // After the release a size change is ignored, so the width stays 640 although the holder is
    // now 50 wide.
    w.releaseControl();
    holder.SetSize(50.f, 50.f);
    EXPECT_EQ(w.renderTexture()->width(), 640);
    // Dispose also takes the texture off the loader, which lives on and would otherwise keep
    // showing it.
    w.Dispose();
    EXPECT_EQ(loader.texture, nullptr);
    EXPECT_EQ(w.renderTexture(), nullptr);
}

// With a null loader there is nowhere to show the picture, yet the player and a texture of the
// holder's size are still made.
TEST_F(VideoTest, AWrapperWithoutALoaderStillPlaysIntoItsTexture) {
    UIKit::GComponent holder;
    holder.SetSize(64.f, 32.f);
    UIVideoPlayerWrapper w;
    w.InitWrapper(nullptr, &holder);
    w.PlayVideo("a.mp4");
    ASSERT_NE(w.player(), nullptr);
    EXPECT_TRUE(w.player()->isPlaying());
    EXPECT_EQ(w.renderTexture()->width(), 64);
}

} // namespace
