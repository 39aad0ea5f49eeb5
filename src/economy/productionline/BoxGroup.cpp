/*
 * Runs one open box that eggs go into and a stack of full-box models beside it. PutEgg adds the
 * egg's price and passes the egg to the open box. When that box raises its full event, the group
 * counts it, stacks a model, empties the same box and moves it to the next free slot. The count
 * decides when the group is full, while the models only show it. Awake has to find the matrix and
 * the open box first, because the other methods skip whichever of the two is missing.
 */
#include "economy/productionline/BoxGroup.h"

#include "economy/productionline/Box.h"
#include "economy/egg/SpawnEgg.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/lang/Log.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::BoxGroup);

namespace {
constexpr float kBoxJumpInterval = 0.05f;
}

BoxGroup::~BoxGroup() = default;

void BoxGroup::Awake() {
    _boxMatrix = gameObject()->GetComponentInChildren<Utility::TweenMatrix>(true);
    BindFillingBox(gameObject()->GetComponentInChildren<Box>(true));
}

void BoxGroup::Start() {
    if (Box* box = _curFillingBox.get()) box->SetEggCountPerModel(_eggCountPerModel);
}

void BoxGroup::OnDestroy() {
    if (Box* box = _curFillingBox.get()) box->OnBoxFull -= Action<>::Bind(this, &BoxGroup::OnBoxFull);
    // Boxes still waiting to jump in would otherwise stay in the world unparented for good.
    for (Ref<GameObject>& pending : _pendingBoxes)
        if (GameObject* obj = pending.get()) Object::Destroy(obj);
    _pendingBoxes.clear();
}

// Unhooks the old box before hooking the new one, so the group listens to one box at most. Passing
// null leaves the group without a filling box.
void BoxGroup::BindFillingBox(Box* box) {
    if (Box* old = _curFillingBox.get()) old->OnBoxFull -= Action<>::Bind(this, &BoxGroup::OnBoxFull);
    _curFillingBox = box;
    if (box != nullptr) box->OnBoxFull += Action<>::Bind(this, &BoxGroup::OnBoxFull);
}

bool BoxGroup::PutEgg(Egg::SpawnEgg* egg) {
    if (egg == nullptr || IsFull()) return false;
    GameObject* obj = egg->gameObject();
    Collider* collider = obj->GetComponentInChildren<Collider>(true);
    // An egg reported again (another of its colliders, or after it went back to the pool) was
    // already paid for.
    if (!obj->activeInHierarchy() || (collider != nullptr && !collider->enabled())) return false;
    // The disabled collider marks the egg as boxed, which the check above reads when the same egg
    // is reported again.
    if (collider != nullptr) collider->SetEnabled(false);
    // The price is read before the hand-over, because the box may give the egg straight back to
    // the pool.
    _totalPrice += egg->Price();
    if (Box* box = _curFillingBox.get()) box->PutEgg(egg);
    return true;
}

void BoxGroup::OnBoxFull() {
    // The count rises even when the matrix has no room or the template is not set. With a maximum
    // of 30, the 30th full box makes IsFull true and PutEgg refuses from then on.
    ++_count;
    Utility::TweenMatrix* matrix = _boxMatrix.get();
    if (matrix != nullptr && !matrix->IsFull()) {
        if (GameObject* prefab = _fullBoxPrefab.get()) {
            if (GameObject* model = Object::Instantiate(prefab)) matrix->AddObject(model, false);
        } else {
            Debug::LogError("BoxGroup has no full box template");
        }
    }
    ResetCurFillingBox();
}

// Reuses the same box instead of making a new one. It must run after a model is stacked, so that
// the next free position, turned from the matrix's local space into world space, lies past that
// model.
void BoxGroup::ResetCurFillingBox() {
    Box* box = _curFillingBox.get();
    if (box == nullptr) return;
    box->Clear();
    if (Utility::TweenMatrix* matrix = _boxMatrix.get())
        box->transform()->SetPosition(matrix->transform()->TransformPoint(matrix->GetNextObjPos()));
}

void BoxGroup::AddBoxes(const std::vector<GameObject*>& boxes, bool playTween) {
    Utility::TweenMatrix* matrix = _boxMatrix.get();
    if (matrix == nullptr) {
        Debug::LogError("BoxGroup has no box matrix");
        return;
    }
    if (!playTween) {
        for (GameObject* box : boxes)
            if (box != nullptr) matrix->AddObject(box, false);
        return;
    }
    // Held as Refs, because a box may be destroyed while the routine waits between jumps.
    std::vector<Ref<GameObject>> refs;
    for (GameObject* box : boxes)
        if (box != nullptr) refs.emplace_back(box);
    _pendingBoxes.insert(_pendingBoxes.end(), refs.begin(), refs.end());
    StartCoroutine(AddBoxesRoutine(std::move(refs)));
}

Coroutine BoxGroup::AddBoxesRoutine(std::vector<Ref<GameObject>> boxes) {
    for (Ref<GameObject>& ref : boxes) {
        GameObject* box = ref.get();
        // Taken off the pending list before stacking, so OnDestroy no longer destroys it
        // separately.
        std::erase(_pendingBoxes, ref);
        if (box != nullptr) {
            if (Utility::TweenMatrix* matrix = _boxMatrix.get()) matrix->AddObject(box, true);
        }
        co_await WaitForSeconds{kBoxJumpInterval};
    }
}

// Leaves _count and _totalPrice as they were, so a caller can still read the price after the boxes
// are gone.
std::vector<GameObject*> BoxGroup::TakeOutAllBoxes(bool isCreateNewCurFillingBox) {
    std::vector<GameObject*> list;
    if (Utility::TweenMatrix* matrix = _boxMatrix.get()) list = matrix->TakeOutAll();
    if (isCreateNewCurFillingBox) {
        if (Box* old = _curFillingBox.get()) {
            GameObject* copy = Object::Instantiate(old->gameObject(), old->transform()->parent());
            Box* box = copy != nullptr ? copy->GetComponent<Box>() : nullptr;
            // The old box is no longer used: its models go back to the pool now rather than while
            // the group is being destroyed (the copy shows them as plain children).
            old->Clear();
            BindFillingBox(box);
            if (box != nullptr) box->SetEggCountPerModel(_eggCountPerModel);
            ResetCurFillingBox();
        }
    }
    // This is the copy if one was made above, otherwise the original box. Either way the group
    // ends up without a filling box.
    if (Box* box = _curFillingBox.get()) {
        box->transform()->SetParent(nullptr, true);
        list.push_back(box->gameObject());
        BindFillingBox(nullptr);
    }
    return list;
}

void BoxGroup::SetCurFillingBoxActive(bool isActive) {
    if (Box* box = _curFillingBox.get()) box->gameObject()->SetActive(isActive);
}

std::vector<GameObject*> BoxGroup::GetCurFillingBoxEggs() {
    if (Box* box = _curFillingBox.get()) return box->GetAllEggs();
    return {};
}

void BoxGroup::SetEggCountPerModel(int value) {
    _eggCountPerModel = value;
    if (Box* box = _curFillingBox.get()) box->SetEggCountPerModel(value);
}

// A partly filled box already makes the group non-empty, so it can be collected before its first
// box is full.
bool BoxGroup::IsEmpty() const {
    const Box* box = _curFillingBox.get();
    return _count == 0 && (box == nullptr || box->IsEmpty());
}

std::unique_ptr<BoxGroup::SaveData> BoxGroup::GetSaveData() const {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->totalPrice = _totalPrice;
    data->boxCount = _count;
    data->maxBoxCount = _maxCount;
    return data;
}

void BoxGroup::SetSaveData(const SaveData& saveData) {
    _totalPrice = saveData.totalPrice;
    _count = saveData.boxCount;
    _maxCount = saveData.maxBoxCount;
    if (_totalPrice < 0 || _count < 0 || _maxCount < 0) {
        Debug::LogError("BoxGroup save data has negative values; they are read as 0");
        if (_totalPrice < 0) _totalPrice = 0;
        if (_count < 0) _count = 0;
        if (_maxCount < 0) _maxCount = 0;
    }
    Utility::TweenMatrix* matrix = _boxMatrix.get();
    GameObject* prefab = _fullBoxPrefab.get();
    if (_count > 0 && matrix != nullptr && prefab != nullptr) {
        // Models stop at the matrix's capacity but the count does not: a saved count of 25 with
        // room for 20 shows 20 models and stays 25.
        for (int i = 0; i < _count && !matrix->IsFull(); ++i)
            if (GameObject* model = Object::Instantiate(prefab)) matrix->AddObject(model, false);
    }
    ResetCurFillingBox();
}

} // namespace GameLogic
