#pragma once
// One box of small eggs on a collector: it keeps one egg in N as a visible model and gives the
// others straight back to the pool, and tells its group when its egg stack is full.
#include "core/components/VisualMatrix.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <vector>

class ScaleShaker;

namespace GameLogic {

namespace Egg {
class SpawnEgg;
}

class Box : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _eggScale, _eggCountPerModel)
    ~Box() override;

    // Raised when the egg stack becomes full.
    Action<> OnBoxFull;

    void PutEgg(Egg::SpawnEgg* egg);
    // Hands the kept models over (unparented); an empty list when the box has no egg stack.
    std::vector<GameObject*> GetAllEggs();
    // Gives every kept model back to the pool and empties the stack.
    void Clear();
    bool IsEmpty() const;

    int EggCountPerModel() const { return _eggCountPerModel; }
    void SetEggCountPerModel(int value) { _eggCountPerModel = value; }
    int ModelCounter() const { return _modelCounter; }
    Utility::VisualMatrix* EggMatrix() const { return _eggMatrix.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Utility::VisualMatrix> _eggMatrix;
    float _eggScale = 0.5f;
    Ref<ScaleShaker> _scaleShaker;
    int _eggCountPerModel = 1;
    int _modelCounter = 0;
};

} // namespace GameLogic
