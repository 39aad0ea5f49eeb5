/*
 * Seats a held item on the body and builds new bodies from templates. Awake finds the animator and
 * the trigger, and Start hands the trigger the player's object, so the player link has to be set
 * before Start runs.
 */
#include "economy/player/PlayerSlot.h"

#include "economy/player/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

namespace GameLogic::Player {

HATCH_REGISTER_COMPONENT(GameLogic::Player::PlayerSlot);

PlayerSlot::~PlayerSlot() = default;

void PlayerSlot::Awake() {
    _animator = GetComponentInChildren<::Animator>();
    _animTrigger = GetComponentInChildren<AnimTriggerEvent>();
}

void PlayerSlot::Start() {
    AnimTriggerEvent* trigger = _animTrigger.get();
    const Player* player = _player.get();
    if (trigger != nullptr && player != nullptr) trigger->obj = player->gameObject();
}

void PlayerSlot::PickUpItem(GameObject* item) {
    if (item != nullptr) {
        Transform* t = item->transform();
        // The item gives up its world pose and sits exactly on the point; its local scale is not
        // set here.
        t->SetParent(_itemPoint.get(), false);
        t->SetLocalPosition(Vector3(0.f));
        t->SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    // A null item only lowers the hand. Detaching the previous item is left to the caller, as
    // Player::HandleDropItem does.
    if (::Animator* animator = _animator.get()) animator->SetBool(_animIDRaiseHand, item != nullptr);
}

void PlayerSlot::RegisterPlayer(Player* player) { _player = player; }

PlayerSlot* PlayerSlotFactory::CreatePlayerSlot(cfg::EnumPlayerSlot slotType, Transform* parent) {
    // The enum value's name is part of the path, so renaming a value means renaming its template
    // too.
    const std::string path = PLAYER_SLOT_PREFAB_PATH + EnumToString(slotType);
    const GameObject* prefab = Resources::Load<GameObject>(path);
    if (prefab == nullptr) {
        Debug::LogError("PlayerSlotFactory.CreatePlayerSlot: no template " + path);
        return nullptr;
    }
    GameObject* go = Object::Instantiate(prefab, parent);
    PlayerSlot* slot = go != nullptr ? go->GetComponent<PlayerSlot>() : nullptr;
    if (slot == nullptr && go != nullptr) {
        Debug::LogError("PlayerSlotFactory.CreatePlayerSlot: template " + path + " has no PlayerSlot");
        // Destroyed so that a failed call leaves no stray object under the parent.
        Object::Destroy(go);
    }
    return slot;
}

} // namespace GameLogic::Player
