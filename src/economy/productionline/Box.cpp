/*
 * Takes in eggs one by one and shows only some of them as stacked models. Eggs leave again through
 * GetAllEggs, which hands them to the caller, or through Clear, which recycles them.
 */
#include "economy/productionline/Box.h"

#include "core/components/ScaleShaker.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/SpawnEgg.h"
#include "platform/engine/Physics/Collider.h"

namespace GameLogic {

HATCH_REGISTER_COMPONENT(GameLogic::Box);

Box::~Box() = default;

void Box::Awake() {
    _eggMatrix = gameObject()->GetComponentInChildren<Utility::VisualMatrix>(true);
    _scaleShaker = GetComponent<ScaleShaker>();
}

void Box::PutEgg(Egg::SpawnEgg* egg) {
    if (egg == nullptr) return;
    if (_eggMatrix.get() == nullptr) {
        Debug::LogError("EggMatrix is null");
        return;
    }
    if (ScaleShaker* shaker = _scaleShaker.get()) shaker->Shake(true);
    ++_modelCounter;
    // With _eggCountPerModel at 3, the first two eggs are recycled and the third is stacked, then
    // the count restarts. At 1 or less every egg is stacked.
    if (_modelCounter < _eggCountPerModel) {
        Egg::EggFactory::RecycleSpawnEgg(egg);
        return;
    }
    _modelCounter = 0;
    // Frozen so that physics cannot push the egg out of its place in the stack.
    if (Rigidbody* body = egg->GetComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeAll;
    Transform* t = egg->transform();
    t->SetLocalScale(t->localScale() * _eggScale);
    _eggMatrix->AddObject(egg->gameObject());
    // Raised after the egg is stacked, so a listener that calls GetAllEggs receives this egg too.
    if (_eggMatrix->IsFull()) OnBoxFull.SafeInvoke();
}

std::vector<GameObject*> Box::GetAllEggs() {
    if (_eggMatrix.get() == nullptr) return {};
    return _eggMatrix->TakeOutAll();
}

void Box::Clear() {
    if (_eggMatrix.get() == nullptr) return;
    _eggMatrix->Clear([](GameObject* obj) {
        if (obj == nullptr) return;
        if (auto* egg = obj->GetComponent<Egg::SpawnEgg>()) Egg::EggFactory::RecycleSpawnEgg(egg);
    });
}

bool Box::IsEmpty() const {
    const Utility::VisualMatrix* matrix = _eggMatrix.get();
    // Only stacked models count: a box whose eggs were all recycled so far still reads as empty.
    return matrix == nullptr || matrix->CurCount() == 0;
}

void Box::OnDestroy() {
    // The models are the box's children and are being destroyed with it: the pool cannot take
    // them back now (they could not leave the box), so they only leave the stack.
    if (Utility::VisualMatrix* matrix = _eggMatrix.get()) matrix->Clear([](GameObject*) {});
}

} // namespace GameLogic
