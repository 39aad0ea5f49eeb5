/*
 * Checks loading assets by path and type, either at once or through a coroutine that finishes on a
 * later frame. Each test starts from one text file in the assets folder and collects what the
 * callbacks deliver in a shared list. The asynchronous form of LoadResource needs the core object
 * spawned first, while the routine behind it can also be started on another host. A load that
 * fails still calls back, with null.
 */
#include "AssetTestSupport.h"

#include "library/AssetManager.h"

using VorLabs::AssetManager;

class AssetManagerTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // Loaded below as "Langue/en": resource paths leave out the file extension.
        Write(dir / "assets" / "Langue" / "en.txt", B("hello"));
    }
    std::vector<std::string> got;
    Action<TextAsset*> Keep() {
        return Action<TextAsset*>([this](TextAsset* t) { got.push_back(t ? t->text() : "<none>"); });
    }
};

TEST_F(AssetManagerTest, ASynchronousLoadCallsBackBeforeReturning) {
    AssetManager::LoadResource<TextAsset>("Langue/en", Keep(), false);
    AssetManager::LoadResource<TextAsset>("Langue/fr", Keep(), false);
    // A template path holds no text asset: of another type, so nothing.
    AssetManager::LoadResource<GameObject>("Langue/en", Action<GameObject*>([this](GameObject* g) { got.push_back(g ? "go" : "<none>"); }), false);
    EXPECT_EQ(got, (std::vector<std::string>{"hello", "<none>", "<none>"}));
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Failed to load resource   Langue/fr"), 1);
    // The same path loaded fine as text, so this single warning comes from the request for the
    // wrong type.
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Failed to load resource   Langue/en"), 1);
}

TEST_F(AssetManagerTest, AnAsynchronousLoadCallsBackOnALaterFrame) {
    SpawnCore();
    AssetManager::LoadResource<TextAsset>("Langue/en", Keep(), true);
    AssetManager::LoadResource<TextAsset>("Langue/none", Keep(), true);
    std::string heardUrl;
    // The two-argument callback also receives the path as it was asked for, without folder or
    // extension added.
    AssetManager::LoadResource<TextAsset>("Langue/en", Action<TextAsset*, const std::string&>([&](TextAsset* t, const std::string& url) {
                                              heardUrl = url + (t ? ":ok" : ":none");
                                          }),
                                          true);
    EXPECT_TRUE(got.empty());
    // One step is enough for all three loads, and the two kept results arrive in the order they
    // were requested.
    Engine::Step(0.016f);
    EXPECT_EQ(got, (std::vector<std::string>{"hello", "<none>"}));
    EXPECT_EQ(heardUrl, "Langue/en:ok");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Failed to load resource   Langue/none"), 1);
}

// There is no SpawnCore here, so nothing can run the coroutine. The caller gets null before the
// call returns, plus a logged error, instead of waiting for an answer that would not come.
TEST_F(AssetManagerTest, WithoutCoreAnAsynchronousLoadGivesNothingAtOnce) {
    AssetManager::LoadResource<TextAsset>("Langue/en", Keep(), true);
    EXPECT_EQ(got, (std::vector<std::string>{"<none>"}));
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 1);
}

TEST_F(AssetManagerTest, TheRoutineCanRunOnAHostOfItsOwn) {
    PoolHost* host = GameObject::Create("preload")->AddComponent<PoolHost>();
    // LoadAsyncResource just makes the routine; the host that starts it drives it, so no core
    // object is needed.
    host->StartCoroutine(AssetManager::LoadAsyncResource<TextAsset>("Langue/en", Keep()));
    EXPECT_TRUE(got.empty());
    Engine::Step(0.016f);
    EXPECT_EQ(got, (std::vector<std::string>{"hello"}));
}

// Resource paths name assets inside the assets folder only, whatever lies outside it.
TEST_F(AssetManagerTest, PathsOutsideTheAssetsFolderLoadNothing) {
    Write(dir / "secret.txt", B("outside"));
    // The paths omit ".txt" like ordinary resource paths do, so each would match secret.txt if it
    // were followed. One climbs directly, one goes through an existing folder, and one is
    // absolute.
    const std::string cases[] = {"../secret", "Langue/../../secret", (dir / "secret").string()};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        got.clear();
        AssetManager::LoadResource<TextAsset>(path, Keep(), false);
        EXPECT_EQ(got, (std::vector<std::string>{"<none>"}));
        // A path that leaves the folder gets the same warning as a missing asset, with the path
        // quoted unchanged.
        EXPECT_EQ(CountLogged(LogLevel::Warning, "Failed to load resource   " + path), 1);
    }
}
