#pragma once
// Scene pieces for the piles, pickers and pay triggers: a creator that counts, a trigger volume, a
// player that can pace back and forth inside it, and a stage table whose coin model is worth 100.
#include "WalletTestSupport.h"

#include "config/ConfigManager.h"
#include "core/components/BaseCreator.h"
#include "core/components/MutualTrigger.h"

#include <optional>
#include <string>

namespace wallettest {

constexpr int kPlayerLayer = 8;
constexpr float kStep = 0.02f;

// Makes plain objects and counts what comes back.
class CountingCreator : public BaseCreator {
public:
    int spawned = 0;
    int despawned = 0;
    bool TrySpawn(GameObject*& clone, GameObject*, Transform* parent) override {
        clone = GameObject::Create("Model");
        if (parent != nullptr) clone->transform()->SetParent(parent, false);
        ++spawned;
        return true;
    }
    void Despawn(GameObject* clone) override {
        ++despawned;
        Object::Destroy(clone);
    }
};

class OpenTrigger : public MutualTrigger {
public:
    void Configure() {
        _triggerLayer = LayerMask(1 << kPlayerLayer);
        _collider = GetComponent<Collider>();
    }
};

// Paces along x by `speed` each physics step, turning every step, so it stays where it is.
class Pacer : public MonoBehaviour {
public:
    float speed = 0.f;
    void FixedUpdate() override {
        _sign = -_sign;
        GetComponent<CharacterController>()->Move(Vector3(_sign * speed * Time::deltaTime(), 0.f, 0.f));
    }

private:
    float _sign = 1.f;
};

class SceneFixture : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        Time::SetFixedDeltaTime(kStep);
        // One coin model is worth 100 once a bench is unlocked.
        cfg::ConfigManager::SetTextLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tbstage")
                return R"([{"init_money": {"value": "0"}, "init_diamond": 0, "lst_money_per_model": [{"value": "100"}],
                          "lst_egg_count_per_model": [1]}])";
            return cfg::ConfigManager::ReadTextFromAssets(name);
        });
        totals.unlockedBenches = 1;
    }
    void TearDown() override {
        cfg::ConfigManager::SetTextLoader(nullptr);
        WalletFixture::TearDown();
    }

    // A trigger volume of 4 units at `at`, with `T` (a MutualTrigger) on it.
    template <class T> T* MakeVolume(const char* name, const Vector3& at = Vector3(0.f)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4.f);
        return go->AddComponent<T>();
    }

    // The player far away from every volume; Walk() brings it to a place.
    GameLogic::Player::Player* MakeWalkingPlayer() {
        GameLogic::Player::Player* player = MakePlayer();
        player->gameObject()->SetLayer(kPlayerLayer);
        player->transform()->SetPosition(Vector3(-50.f, 0.f, 0.f));
        pacer = player->gameObject()->AddComponent<Pacer>();
        return player;
    }
    void Walk(GameLogic::Player::Player* player, const Vector3& to) { player->transform()->SetPosition(to); }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(kStep);
    }

    Pacer* pacer = nullptr;
};

} // namespace wallettest
