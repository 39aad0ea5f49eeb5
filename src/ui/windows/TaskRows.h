#pragma once
// What the achievement and daily-task windows share: filling one task row and reading its reward.
#include "tasks/BaseTask.h"
#include "ui/bindings/GameBinder.h"

#include <string>

namespace TaskRows {

// The row's icon, description, progress bar and reward; the page is the caller's.
void Fill(UI::Game::UIcomTaskPiece& piece, const BaseTask& task);
// The reward's diamonds in decimal; a reward of another kind is a table error, logged, shown empty.
std::string RewardText(const BaseTask& task);
// The row's centre in UI root coordinates.
Vector2 CentreInRoot(const UIKit::GObject& piece);

} // namespace TaskRows
