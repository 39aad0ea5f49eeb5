#pragma once
// The player's character in the factory world, reachable as its single instance. It walks under
// the joystick, holds at most one item in its raised hand (an egg, a spawner or a box group),
// keeps the ten-slot bag and wears the body of its current vehicle. An egg or spawner in hand
// always has its record in the selected bag slot; a box group never does. Saved under "Player":
// the bag's records only, so a reload starts with nothing selected and an empty hand.
#include "config/Enums.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/bag/Bag.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/engine/Transform.h"

#include <memory>

namespace GameLogic::Player {

class JoystickInput;
class PlayerSlot;
class ThirdPersonController;

class Player : public VorLabs::SingletonMonoBase<Player>, public ISaveable {
public:
    static constexpr const char* SaveKey = "Player";
    // The scene object whose joystick input moves the player.
    static constexpr const char* JoystickObjectName = "UI_Joysticks";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::unique_ptr<Bag::Bag::SaveData> bagData;
        template <class V> void Fields(V& v) { v("bagData", bagData); }
        void Clear() override;
    };

    HATCH_FIELDS(MonoBehaviour, showTipPos)
    ~Player() override;

    // The character's speed is above 1 unit per second.
    bool IsMoving() const;
    bool IsBagFull() const { return _bag.IsFull(); }
    bool IsPlayerCurPickUpItem() const { return CurPickUpItem() != nullptr; }
    bool IsPlayerCurPickUpEgg() const;
    bool IsPlayerCurPickUpSpawner() const;
    bool IsPlayerCurPickUpBoxGroup() const;
    // The item in hand, or none.
    GameObject* CurPickUpItem() const { return _curPickUpItem.get(); }

    // Takes the item into hand; an egg or spawner also goes into the bag and its slot is selected.
    // False, with nothing changed, for none or when the bag has no room for it.
    bool PickUpItem(GameObject* item);
    // Lets go of the item in hand (an egg's or spawner's record leaves the bag) and returns it.
    GameObject* DropCurPickUpItem();
    // Selects the slot (the selected one again clears the selection) and holds a new object made
    // from its record; nothing while a box group is held.
    void PickUpItemFromBag(int index);
    // The slot index of the new record, or -1 when the bag is full.
    int TryAddEggToBag(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId);
    int TryAddSpawnerToBag(cfg::EnumEggType type, cfg::EnumAddition addition, int level, int orderId);

    // Switches the joystick's input and its object on or off.
    void SetActiveJoyStick(bool active);
    // Wears the current vehicle's body and takes its speed.
    void UpdateVehicle();
    // A new body of that type, even when it is the type already worn.
    void ChangeSlot(cfg::EnumPlayerSlot slotType);

    void HandlePickUpItem(GameObject* item);
    void HandleDropItem(GameObject* item);

    const Bag::Bag& bag() const { return _bag; }
    PlayerSlot* playerSlot() const;

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Anchor of the floating "+" tips of the wallet; set on the scene object.
    Ref<Transform> showTipPos;

private:
    static bool IsEggOrSpawner(const GameObject* item);

    Ref<PlayerSlot> _playerSlot;
    Ref<JoystickInput> _joyStick;
    Ref<ThirdPersonController> _thirdPersonController;
    Ref<GameObject> _curPickUpItem;
    Ref<CharacterController> _characterController;
    Bag::Bag _bag;
    bool _isDirty = false;
    bool _listening = false;
};

} // namespace GameLogic::Player
