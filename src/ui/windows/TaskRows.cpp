/*
 * Copies a task's data into the controls of one row, skipping controls the row lacks, and keeps no
 * state between calls.
 */
#include "ui/windows/TaskRows.h"

#include "economy/wallet/ResourceData.h"
#include "platform/lang/Log.h"
#include "tasks/TaskManager.h"

namespace TaskRows {

void Fill(UI::Game::UIcomTaskPiece& piece, const BaseTask& task) {
    if (piece.loadIcon) piece.loadIcon->SetURL(TaskManager::GetTaskIconUrl(task.TaskData->Condition.get()));
    if (piece.txtDesc) piece.txtDesc->SetText(task.GetDescription().value_or(""));
    if (piece.comProgress) {
        // The bar counts in percent: a progress of 0.25 becomes 25.
        piece.comProgress->SetValue(static_cast<double>(task.GetProgress()) * 100.0);
        if (piece.comProgress->txtTitle) piece.comProgress->txtTitle->SetText(task.GetProgressText());
    }
    if (piece.btnCollectDiamond && piece.btnCollectDiamond->txtCount)
        piece.btnCollectDiamond->txtCount->SetText(RewardText(task));
}

std::string RewardText(const BaseTask& task) {
    // The cast is null for a missing reward as well as for another kind, so both end in the logged
    // error and the empty text.
    if (const auto* diamonds = dynamic_cast<const GameLogic::DiamondResourceData*>(task.TaskData->Reward.get()))
        return std::to_string(diamonds->Count);
    Debug::LogError("Task " + std::to_string(task.TaskId()) + " does not reward diamonds");
    return "";
}

Vector2 CentreInRoot(const UIKit::GObject& piece) {
    // Half the size is the centre in the row's own space: 200 by 80 gives (100, 40) before
    // conversion.
    return piece.LocalToRoot(Vector2(piece.width() * 0.5f, piece.height() * 0.5f));
}

} // namespace TaskRows
