/*
 * Turns an amount into a number of models and moves models between a creator and a pile. AddModels
 * spawns them under the pile and registers them with a DespawnTo callback; TakeBackAll empties the
 * pile through the same kind of callback. Nothing is stored here between calls.
 */
#include "economy/piles/PileModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GameLogic::PileModels {

// With perModel 10 and 4 free cells, an amount of 35 gives 3, 90 is capped to 4 and 5 gives 1.
int ModelCount(double amount, double perModel, int freeCells) {
    const double perCell = amount / perModel;
    // A NaN quotient (0 / 0) or anything below one model makes one model.
    const double capped = std::isnan(perCell) ? 0.0 : std::min(perCell, static_cast<double>(freeCells));
    // The cap comes before the cast, so a huge or infinite quotient cannot overflow the int.
    return std::max(1, static_cast<int>(std::max(capped, 0.0)));
}

Utility::VisualMatrix::ObjectCallback DespawnTo(BaseCreator* creator) {
    // A Ref is captured because the callback can outlive the creator.
    return [ref = Ref<BaseCreator>(creator)](GameObject* model) {
        if (BaseCreator* c = ref.get()) c->Despawn(model);
        else Object::Destroy(model);
    };
}

namespace {

GameObject* MakeModel(Utility::TweenMatrix& pile, BaseCreator* creator, const Vector3& position) {
    GameObject* model = nullptr;
    if (creator == nullptr || !creator->TrySpawn(model, nullptr, pile.transform()) || model == nullptr) return nullptr;
    model->transform()->SetPosition(position);
    return model;
}

} // namespace

int AddModels(Utility::TweenMatrix& pile, BaseCreator* creator, int count, const Vector3& position, bool isPlayTween) {
    if (isPlayTween) {
        std::vector<GameObject*> models;
        for (int i = 0; i < count; ++i) {
            GameObject* model = MakeModel(pile, creator, position);
            // A failed spawn ends the batch, but the models made so far are still added.
            if (model == nullptr) break;
            models.push_back(model);
        }
        if (!models.empty()) pile.AddObjects(models, DespawnTo(creator));
        return static_cast<int>(models.size());
    }
    int made = 0;
    do {
        GameObject* model = MakeModel(pile, creator, position);
        if (model == nullptr) break;
        pile.AddObject(model, false, DespawnTo(creator));
        ++made;
    } while (made < count && !pile.IsFull());
    return made;
}

void TakeBackAll(Utility::TweenMatrix& pile, BaseCreator* creator) {
    // Jumps end first, so no tween still moves a model that has been handed back.
    pile.KillAllTweens(true);
    const Utility::VisualMatrix::ObjectCallback despawn = DespawnTo(creator);
    for (GameObject* model : pile.TakeOutAll())
        if (model != nullptr) despawn(model);
}

} // namespace GameLogic::PileModels
