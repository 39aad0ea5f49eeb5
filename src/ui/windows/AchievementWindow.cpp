/*
 * Fills the shared task window with achievements: it names the messages to follow, binds the
 * panel's parts, gathers the tasks and passes claims to AchievementManager. GroupTaskWindow drives
 * these hooks and owns the rows. What this window adds is a guide arrow, worked out anew on every
 * update from the scroll position.
 */
#include "ui/windows/AchievementWindow.h"

#include "core/text/GameText.h"
#include "economy/events/MsgType.h"
#include "tasks/AchievementManager.h"
#include "ui/windows/TaskRows.h"

using GameLogic::MsgType;

AchievementWindow::AchievementWindow()
    : GroupTaskWindow(WindowId::ACHIEVEMENT,
                      {"AchievementWindow", "UpdateAchievementList: ", "OnAchievementProgressChanged: "},
                      MsgType::ON_ACHIEVEMENT_PROGRESS_CHANGED, MsgType::ON_ACHIEVEMENT_COMPLETED) {}

GroupTaskWindow::Frame AchievementWindow::BindFrame() {
    // A content pane of another type leaves _uiPanel null and yields an empty frame; the arrow
    // update then returns early.
    _uiPanel = dynamic_cast<UI::Game::UIAchievementFrame*>(contentPane());
    if (!_uiPanel) return {};
    return {_uiPanel, _uiPanel->btnClose, _uiPanel->lstAchievementPiece, _uiPanel->transShow, _uiPanel->transHide};
}

void AchievementWindow::Dispose() {
    _uiPanel = nullptr;
    GroupTaskWindow::Dispose();
}

void AchievementWindow::OnUpdate() {
    GroupTaskWindow::OnUpdate();
    UpdateSlideGuideArrow();
}

void AchievementWindow::GatherTasks(std::vector<std::shared_ptr<BaseTask>>& into) const {
    auto& manager = AchievementManager::inst();
    for (const auto& task : manager.GetWaitingGetRewardTasks()) into.push_back(task);
    for (const auto& task : manager.GetRunningTasks()) into.push_back(task);
}

void AchievementWindow::ClaimReward(int taskId) { AchievementManager::inst().GetReward(taskId); }

// With pos 100, view 400 and content 800, 100 < 400 shows the arrow. A completed row at y 450, 100
// high, ends at 550, below the visible edge at 500, and sets the red point. Without a scroll pane
// content counts as 0, so the arrow stays on page 0.
void AchievementWindow::UpdateSlideGuideArrow() {
    if (!_uiPanel || !_uiPanel->lstAchievementPiece || !_uiPanel->comSlideGuideArrow) return;
    const UIKit::ScrollPane* pane = _uiPanel->lstAchievementPiece->scrollPane();
    UI::Game::UIcomSlideGuideArrow* arrow = _uiPanel->comSlideGuideArrow;
    const float pos = pane ? pane->posY() : 0.f;
    const float view = pane ? pane->viewHeight() : _uiPanel->lstAchievementPiece->height();
    const float content = pane ? pane->contentHeight() : 0.f;
    if (arrow->IsActive) arrow->IsActive->SetSelectedIndex(pos < content - view ? 1 : 0);
    int redPoint = 0;
    for (int i = 0; i < static_cast<int>(tasks().size()) && redPoint == 0; ++i) {
        // Relies on row i showing tasks()[i]; the loop stops at the first hit.
        const UIKit::GObject* row = Row(i);
        if (!row || !tasks()[static_cast<std::size_t>(i)]->IsCompleted) continue;
        if (row->y() + row->height() > pos + view) redPoint = 1;
    }
    if (arrow->IsRedPoint) arrow->IsRedPoint->SetSelectedIndex(redPoint);
}

void AchievementPieceComponent::SetAchievement(const BaseTask& task) {
    // The id is kept even when there is no panel to fill.
    _taskId = task.TaskId();
    if (!_uiPanel) return;
    TaskRows::Fill(*_uiPanel, task);
    if (_uiPanel->txtDesc) _uiPanel->txtDesc->SetText(GameText::_(task.TaskData->DescriptionT));
    if (_uiPanel->btnCollectDiamond) {
        _uiPanel->btnCollectDiamond->touchable = task.IsCompleted;
        _uiPanel->btnCollectDiamond->grayed = !task.IsCompleted;
    }
}
