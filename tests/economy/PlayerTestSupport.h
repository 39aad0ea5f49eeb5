#pragma once
// The player's world for tests: the egg world of EggTestSupport.h plus the shipped body
// templates, a joystick object and a player with its controllers, and recorders of the hand's
// announcements.
#include "EggTestSupport.h"

#include "core/SaveTestSupport.h"
#include "core/globals/CLog.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "platform/controls/JoystickInput.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "economy/player/PlayerSlot.h"
#include "platform/controls/ThirdPersonController.h"
#include "platform/engine/Engine.h"

#include <string>
#include <vector>

namespace playertest {

using GameLogic::Player::Player;
using GameLogic::Player::PlayerSlot;
using cfg::EnumAddition;
using cfg::EnumEggType;

class PlayerWorld : public eggtest::EggWorld {
protected:
    void SetUp() override {
        EggWorld::SetUp();
        for (const char* slot : {"Walk", "BalanceCar"}) {
            const std::string path = std::string("Prefabs/Player/PlayerSlot_") + slot;
            Put(path, savetest::ReadFile(std::string(HATCH_ASSETS_DIR) + "/" + path + ".json"));
        }
        GameLogic::MsgType::PLAYER_PICK_UP_ITEM += pickListener_;
        GameLogic::MsgType::PLAYER_DROP_ITEM += dropListener_;
        // The ad rules' debug lines show which interstitials the game asked for.
        CLog::FireLog = true;
    }
    void TearDown() override {
        CLog::FireLog = false;
        GameLogic::MsgType::PLAYER_PICK_UP_ITEM -= pickListener_;
        GameLogic::MsgType::PLAYER_DROP_ITEM -= dropListener_;
        EggWorld::TearDown();
    }

    // The joystick object, then the player (woken; it starts at the next frame).
    Player* MakePlayer() {
        GameObject* joystick = GameObject::Create(Player::JoystickObjectName);
        joystickInput = joystick->AddComponent<GameLogic::Player::JoystickInput>();
        GameObject* go = GameObject::Create("Player");
        go->SetTag("Player");
        go->AddComponent<CharacterController>();
        mover = go->AddComponent<GameLogic::Player::ThirdPersonController>();
        return go->AddComponent<Player>();
    }
    Player* StartPlayer() {
        Player* player = MakePlayer();
        Frame();
        return player;
    }

    // A key pressed in one frame and released in the next, where it counts.
    static void PressKey(KeyCode key) {
        Input::SetKey(key, true);
        Frame();
        Input::SetKey(key, false);
        Frame();
    }

    static GameObject* MakeEgg(int id, EnumAddition addition = EnumAddition::None) {
        return GameLogic::Egg::EggFactory::CreateEgg(EnumEggType::TestEgg, addition, id)->gameObject();
    }
    static GameObject* MakeSpawner(int id, int level) {
        auto* spawner = GameLogic::Egg::EggSpawnerFactory::CreateEggSpawner(EnumEggType::TestEgg, EnumAddition::None, id);
        spawner->SetLevel(level);
        return spawner->gameObject();
    }

    static bool RaisedHand(const Player* player) {
        return player->playerSlot()->Animator()->GetBool("RaiseHand");
    }

    GameLogic::Player::JoystickInput* joystickInput = nullptr;
    GameLogic::Player::ThirdPersonController* mover = nullptr;
    std::vector<Ref<GameObject>> picked;
    std::vector<Ref<GameObject>> dropped;

private:
    Action<GameObject*> pickListener_{[this](GameObject* item) { picked.emplace_back(item); }};
    Action<GameObject*> dropListener_{[this](GameObject* item) { dropped.emplace_back(item); }};
};

} // namespace playertest
