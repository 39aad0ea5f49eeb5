/*
 * Passes each class listed by ForEach to SetExtension, one instantiation apiece.
 */
#include "ui/bindings/GameBinder.h"

namespace UI::Game {

void GameBinder::BindAll() {
    ForEach([]<class T>(std::type_identity<T>) { SetExtension<T>(); });
}

} // namespace UI::Game
