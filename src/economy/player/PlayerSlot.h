#pragma once
// The player's exchangeable body: the point where a held item sits and the animator that raises
// the hand. One template per slot type: "Prefabs/Player/PlayerSlot_" + the type's name.
#include "config/Enums.h"
#include "core/components/AnimTriggerEvent.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace GameLogic::Player {

class Player;

class PlayerSlot : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _itemPoint)
    ~PlayerSlot() override;

    Transform* ItemPoint() const { return _itemPoint.get(); }
    ::Animator* Animator() const { return _animator.get(); }

    void Awake() override;
    void Start() override;

    // Holds the item at the item point (none lowers the hand).
    void PickUpItem(GameObject* item);
    void RegisterPlayer(Player* player);

private:
    friend class Player;

    Ref<Transform> _itemPoint;
    Ref<::Animator> _animator;
    Ref<Player> _player;
    Ref<AnimTriggerEvent> _animTrigger;
    int _animIDRaiseHand = ::Animator::StringToHash("RaiseHand");
};

class PlayerSlotFactory {
public:
    static constexpr const char* PLAYER_SLOT_PREFAB_PATH = "Prefabs/Player/PlayerSlot_";

    // A new body under parent, or none (with an error) when the template or its slot is missing.
    static PlayerSlot* CreatePlayerSlot(cfg::EnumPlayerSlot slotType, Transform* parent);
};

} // namespace GameLogic::Player
