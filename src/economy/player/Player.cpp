/*
 * Keeps the item in hand, the selected bag slot and the visible body in step. The pick-up and drop
 * methods change the bag first and then go through HandlePickUpItem or HandleDropItem, which
 * update the hand, tell the body and announce the result. A vehicle change arrives through
 * UpdateVehicle and swaps the body while the item stays held. Awake has to run before Start,
 * because it finds the components that Start connects.
 */
#include "economy/player/Player.h"

#include "core/save/SaveManager.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggSpawner.h"
#include "platform/controls/JoystickInput.h"
#include "economy/events/MsgType.h"
#include "economy/player/PlayerSlot.h"
#include "platform/controls/ThirdPersonController.h"
#include "economy/player/VehicleManager.h"
#include "framework/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/hud/GameMainWindow.h"

#include <glm/gtx/norm.hpp>

#include <array>

namespace GameLogic::Player {

HATCH_REGISTER_COMPONENT(GameLogic::Player::Player);

namespace {
// Keys 1..9 then 0 select slots 0..9.
constexpr std::array<KeyCode, 10> kSlotKeys{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                            KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8,
                                            KeyCode::Alpha9, KeyCode::Alpha0};
} // namespace

void Player::SaveData::Clear() {
    SaveRecord::Clear();
    // The nested bag record goes back to the pool separately from the record that holds it.
    if (bagData != nullptr) Framework::ReferencePool::Release(std::move(bagData));
    bagData.reset();
}

Player::~Player() = default;

void Player::Awake() {
    SingletonMonoBase::Awake();
    _characterController = GetComponent<CharacterController>();
    _thirdPersonController = GetComponent<ThirdPersonController>();
    PlayerSlot* slot = GetComponentInChildren<PlayerSlot>();
    _playerSlot = slot;
    // Linked in Awake because PlayerSlot::Start reads the player to fill in its animation trigger.
    if (slot != nullptr) slot->_player = this;
    SaveManager::RegisterSaveable(this);
}

void Player::Start() {
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) {
        if (record->bagData != nullptr) _bag.SetSaveData(*record->bagData);
        // Loading restores records but puts no object in the hand, so the selection is cleared to
        // match.
        _bag.SelectItem(-1);
    }
    if (GameMainWindow* hud = GameMainWindow::inst) hud->UpdateBagList(_bag.CurSelectedIndex(), _bag.GetItems());
    if (ThirdPersonController* mover = _thirdPersonController.get(); mover != nullptr && playerSlot() != nullptr)
        mover->SetAnimator(playerSlot()->Animator());
    if (GameObject* joystick = GameObject::Find(JoystickObjectName)) _joyStick = joystick->GetComponent<JoystickInput>();
    // Called once directly, since a vehicle set before the listener is added would not be
    // announced to it.
    UpdateVehicle();
    MsgType::ON_VEHICLE_CHANGED += Action<>::Bind(this, &Player::UpdateVehicle);
    _listening = true;
}

void Player::OnDestroy() {
    SingletonMonoBase::OnDestroy();
    SaveManager::UnregisterSaveable(this);
    // The flag is set only at the end of Start, so a player destroyed earlier has nothing to
    // unsubscribe.
    if (_listening) MsgType::ON_VEHICLE_CHANGED -= Action<>::Bind(this, &Player::UpdateVehicle);
    _listening = false;
}

void Player::Update() {
    for (std::size_t i = 0; i < kSlotKeys.size(); ++i)
        if (Input::GetKeyUp(kSlotKeys[i])) PickUpItemFromBag(static_cast<int>(i));
}

bool Player::IsMoving() const {
    const CharacterController* controller = _characterController.get();
    // Squared speed is compared, which works without a root because 1 is its own square. A
    // velocity of (0.6, 0, 0.6) gives 0.72 and counts as standing; (1, 0, 1) gives 2 and counts as
    // moving.
    return controller != nullptr && glm::length2(controller->velocity()) > 1.f;
}

bool Player::IsPlayerCurPickUpEgg() const {
    const GameObject* item = CurPickUpItem();
    return item != nullptr && item->GetComponent<Egg::Egg>() != nullptr;
}

bool Player::IsPlayerCurPickUpSpawner() const {
    const GameObject* item = CurPickUpItem();
    return item != nullptr && item->GetComponent<Egg::EggSpawner>() != nullptr;
}

bool Player::IsPlayerCurPickUpBoxGroup() const {
    const GameObject* item = CurPickUpItem();
    return item != nullptr && item->GetComponent<BoxGroup>() != nullptr;
}

// Decides whether an item has a bag record. A box group fails this test, so it is held and dropped
// without touching the bag.
bool Player::IsEggOrSpawner(const GameObject* item) {
    return item != nullptr && (item->GetComponent<Egg::Egg>() != nullptr || item->GetComponent<Egg::EggSpawner>() != nullptr);
}

PlayerSlot* Player::playerSlot() const { return _playerSlot.get(); }

bool Player::PickUpItem(GameObject* item) {
    // Nothing to take is not a pick-up: saying yes would have callers believe the hand is full.
    if (item == nullptr) return false;
    if (IsEggOrSpawner(item)) {
        // The bag is asked before the hand changes, so a refused item leaves the hand as it was.
        const int index = _bag.TryAddItem(item);
        if (index == -1) return false;
        _bag.SelectItem(index);
    }
    HandlePickUpItem(item);
    _isDirty = true;
    return true;
}

GameObject* Player::DropCurPickUpItem() {
    GameObject* item = CurPickUpItem();
    if (item == nullptr) return nullptr;
    if (IsEggOrSpawner(item)) {
        // The record is removed while the selection still points at it; clearing the selection
        // first would lose the slot to empty.
        _bag.RemoveItem(_bag.CurSelectedIndex());
        _bag.SelectItem(-1);
    }
    HandleDropItem(item);
    _isDirty = true;
    return item;
}

void Player::PickUpItemFromBag(int index) {
    GameObject* held = CurPickUpItem();
    // A box group has no record to be made again from, so a slot change must not replace it.
    if (held != nullptr && !IsEggOrSpawner(held)) return;
    // With slot 2 selected, index 2 gives -1 and empties the hand, while index 5 moves the
    // selection to 5.
    _bag.SelectItem(index == _bag.CurSelectedIndex() ? -1 : index);
    Framework::Entity* made = _bag.GetItem(_bag.CurSelectedIndex());
    if (made != nullptr) {
        // The old object can go because its record stays in the bag, and selecting its slot again
        // makes a new one.
        if (held != nullptr) Object::Destroy(held);
        HandlePickUpItem(made->gameObject());
    } else {
        // The hand is emptied before its object goes, so nothing keeps a handle to it.
        HandleDropItem(held);
        if (held != nullptr) Object::Destroy(held);
    }
}

int Player::TryAddEggToBag(cfg::EnumEggType type, cfg::EnumAddition addition, int orderId) {
    // Only a record is added here; the item in hand is not replaced.
    const int index = _bag.TryAddEgg(type, addition, orderId);
    _isDirty = true;
    return index;
}

int Player::TryAddSpawnerToBag(cfg::EnumEggType type, cfg::EnumAddition addition, int level, int orderId) {
    const int index = _bag.TryAddSpawner(type, addition, level, orderId);
    _isDirty = true;
    return index;
}

void Player::SetActiveJoyStick(bool active) {
    JoystickInput* joystick = _joyStick.get();
    // There is no joystick until Start has found one, or when the scene has no object of that
    // name.
    if (joystick == nullptr) return;
    joystick->SetEnabled(active);
    joystick->gameObject()->SetActive(active);
}

void Player::UpdateVehicle() {
    const cfg::VehicleData* vehicle = VehicleManager::inst().CurVehicleData();
    // Without a vehicle the body and the speed stay as they are.
    if (vehicle == nullptr) return;
    ChangeSlot(vehicle->SlotType);
    if (ThirdPersonController* mover = _thirdPersonController.get()) mover->MoveSpeed = vehicle->MoveSpeed;
}

void Player::ChangeSlot(cfg::EnumPlayerSlot slotType) {
    PlayerSlot* slot = PlayerSlotFactory::CreatePlayerSlot(slotType, transform());
    // Without a new body the old one stays: a player without a body could hold nothing.
    if (slot == nullptr) return;
    PlayerSlot* old = _playerSlot.get();
    _playerSlot = slot;
    slot->_player = this;
    // The held item moves to the new body before the old one is destroyed below. Left under the
    // old item point, it would be destroyed along with it.
    slot->PickUpItem(CurPickUpItem());
    if (ThirdPersonController* mover = _thirdPersonController.get()) mover->SetAnimator(slot->Animator());
    if (old != nullptr) Object::Destroy(old->gameObject());
}

void Player::HandlePickUpItem(GameObject* item) {
    if (item == nullptr) return;
    _curPickUpItem = item;
    if (PlayerSlot* slot = playerSlot()) slot->PickUpItem(item);
    // Announced last, so a listener that asks for CurPickUpItem already gets the new item.
    MsgType::PLAYER_PICK_UP_ITEM.SafeInvoke(item);
}

void Player::HandleDropItem(GameObject* item) {
    _curPickUpItem.reset();
    // Detached with its world pose kept, so the item stays where the hand held it and no longer
    // follows the body.
    if (item != nullptr) item->transform()->SetParent(nullptr, true);
    if (PlayerSlot* slot = playerSlot()) slot->PickUpItem(nullptr);
    // The item can be null: choosing an empty slot with an empty hand also ends here, so listeners
    // have to accept null.
    MsgType::PLAYER_DROP_ITEM.SafeInvoke(item);
}

std::unique_ptr<SaveDataBase> Player::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    // The same key that Start loads by; the two must stay equal for the bag to come back.
    data->FileName = SaveKey;
    data->bagData = _bag.GetSaveData();
    return data;
}

} // namespace GameLogic::Player
