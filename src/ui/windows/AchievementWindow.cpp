#include "ui/windows/AchievementWindow.h"

#include "core/text/GameText.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "platform/lang/Log.h"
#include "tasks/AchievementManager.h"
#include "tasks/TaskManager.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/TaskRows.h"

#include <algorithm>

using GameLogic::MsgType;

namespace {
void SetJoyStick(bool active) {
    if (auto* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
} // namespace

AchievementWindow::AchievementWindow()
    : _onProgress(Action<int>::Bind(this, &AchievementWindow::OnAchievementProgressChanged)),
      _onCompleted(Action<int>::Bind(this, &AchievementWindow::OnAchievementCompleted)) {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

void AchievementWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIAchievementFrame*>(contentPane());
    if (_uiPanel && _uiPanel->btnClose) {
        _onClose = UIKit::EventCallback([this](UIKit::EventContext*) { OnCloseClick(); });
        _uiPanel->btnClose->onClick.Add(_onClose);
    }
    MsgType::ON_ACHIEVEMENT_PROGRESS_CHANGED += _onProgress;
    MsgType::ON_ACHIEVEMENT_COMPLETED += _onCompleted;
}

void AchievementWindow::Dispose() {
    _alive.reset();
    if (_uiPanel && _uiPanel->btnClose) _uiPanel->btnClose->onClick.Remove(_onClose);
    MsgType::ON_ACHIEVEMENT_PROGRESS_CHANGED -= _onProgress;
    MsgType::ON_ACHIEVEMENT_COMPLETED -= _onCompleted;
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void AchievementWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    UpdateAchievementList();
    if (!_uiPanel) return;
    UIKit::GButton* close = _uiPanel->btnClose;
    if (close) close->touchable = false;
    if (_uiPanel->transShow) {
        std::weak_ptr<int> alive = _alive;
        _uiPanel->transShow->Play([alive, close] {
            if (!alive.expired() && close) close->touchable = true;
        });
    } else if (close) {
        close->touchable = true;
    }
}

void AchievementWindow::OnHide() {
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void AchievementWindow::OnUpdate() {
    OcclusionFullWinExtend::OnUpdate();
    UpdateSlideGuideArrow();
}

UI::Game::UIcomTaskPiece* AchievementWindow::Row(int index) const {
    if (!_uiPanel || !_uiPanel->lstAchievementPiece) return nullptr;
    return dynamic_cast<UI::Game::UIcomTaskPiece*>(_uiPanel->lstAchievementPiece->GetChildAt(index));
}

void AchievementWindow::UpdateAchievementList() {
    auto& manager = AchievementManager::inst();
    _lstAchievements.clear();
    for (const auto& task : manager.GetWaitingGetRewardTasks()) _lstAchievements.push_back(task);
    for (const auto& task : manager.GetRunningTasks()) _lstAchievements.push_back(task);
    Debug::Log("UpdateAchievementList: " + std::to_string(_lstAchievements.size()));
    if (!_uiPanel || !_uiPanel->lstAchievementPiece) return;
    _uiPanel->lstAchievementPiece->SetNumItems(static_cast<int>(_lstAchievements.size()));
    std::sort(_lstAchievements.begin(), _lstAchievements.end(),
              [](const auto& a, const auto& b) { return a->TaskId() < b->TaskId(); });
    for (int i = 0; i < static_cast<int>(_lstAchievements.size()); ++i)
        SetAchievement(i, Row(i), *_lstAchievements[static_cast<std::size_t>(i)]);
}

void AchievementWindow::SetAchievement(int index, UI::Game::UIcomTaskPiece* piece, const BaseTask& task) {
    if (!piece) return;
    if (piece->State) piece->State->SetSelectedPage(task.IsCompleted ? "WaitCollect" : "Idle");
    TaskRows::Fill(*piece, task);
    if (piece->btnCollectDiamond)
        piece->btnCollectDiamond->onClick.Set(
            UIKit::EventCallback([this, index](UIKit::EventContext*) { OnCollectDiamondClick(index); }));
}

void AchievementWindow::OnAchievementProgressChanged(int taskId) {
    Debug::Log("OnAchievementProgressChanged: " + std::to_string(taskId));
    const auto it = std::find_if(_lstAchievements.begin(), _lstAchievements.end(),
                                 [taskId](const auto& task) { return task->TaskId() == taskId; });
    if (it == _lstAchievements.end()) return;
    const int index = static_cast<int>(it - _lstAchievements.begin());
    SetAchievement(index, Row(index), **it);
}

void AchievementWindow::OnAchievementCompleted(int taskId) { OnAchievementProgressChanged(taskId); }

void AchievementWindow::OnCollectDiamondClick(int index) {
    if (index < 0 || index >= static_cast<int>(_lstAchievements.size())) return;
    UI::Game::UIcomTaskPiece* piece = Row(index);
    if (piece && GameMainWindow::inst) GameMainWindow::inst->PlayDiamondEffect(TaskRows::CentreInRoot(*piece));
    AchievementManager::inst().GetReward(_lstAchievements[static_cast<std::size_t>(index)]->TaskId());
    if (!piece || !piece->transHide) {
        UpdateAchievementList();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    piece->transHide->Play([this, alive, piece] {
        // The window may have been closed while the row faded out.
        if (alive.expired() || !_uiPanel) return;
        UpdateAchievementList();
        if (piece->transShow) piece->transShow->Play();
    });
}

void AchievementWindow::OnCloseClick() {
    if (!_uiPanel) return;
    if (_uiPanel->btnClose) _uiPanel->btnClose->touchable = false;
    if (!_uiPanel->transHide) {
        WindowManager::Close(WindowId::ACHIEVEMENT, false);
        return;
    }
    _uiPanel->transHide->Play([] { WindowManager::Close(WindowId::ACHIEVEMENT, false); });
}

void AchievementWindow::UpdateSlideGuideArrow() {
    if (!_uiPanel || !_uiPanel->lstAchievementPiece || !_uiPanel->comSlideGuideArrow) return;
    const UIKit::ScrollPane* pane = _uiPanel->lstAchievementPiece->scrollPane();
    UI::Game::UIcomSlideGuideArrow* arrow = _uiPanel->comSlideGuideArrow;
    const float pos = pane ? pane->posY() : 0.f;
    const float view = pane ? pane->viewHeight() : _uiPanel->lstAchievementPiece->height();
    const float content = pane ? pane->contentHeight() : 0.f;
    if (arrow->IsActive) arrow->IsActive->SetSelectedIndex(pos < content - view ? 1 : 0);
    int redPoint = 0;
    for (int i = 0; i < static_cast<int>(_lstAchievements.size()) && redPoint == 0; ++i) {
        const UIKit::GObject* row = Row(i);
        if (!row || !_lstAchievements[static_cast<std::size_t>(i)]->IsCompleted) continue;
        if (row->y() + row->height() > pos + view) redPoint = 1;
    }
    if (arrow->IsRedPoint) arrow->IsRedPoint->SetSelectedIndex(redPoint);
}

void AchievementPieceComponent::SetAchievement(const BaseTask& task) {
    _taskId = task.TaskId();
    if (!_uiPanel) return;
    TaskRows::Fill(*_uiPanel, task);
    if (_uiPanel->txtDesc) _uiPanel->txtDesc->SetText(GameText::_(task.TaskData->DescriptionT));
    if (_uiPanel->btnCollectDiamond) {
        _uiPanel->btnCollectDiamond->touchable = task.IsCompleted;
        _uiPanel->btnCollectDiamond->grayed = !task.IsCompleted;
    }
}

void AchievementWindow::ShowUIObject(const std::string& path) { GuideableFrame::Show(_uiPanel, path, true, "AchievementWindow"); }
void AchievementWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(_uiPanel, path, true); }
UIKit::GObject* AchievementWindow::GetUIObject(const std::string& path) { return GuideableFrame::Find(_uiPanel, path, true); }
Vector2 AchievementWindow::GetUIObjectPosition(const std::string& path) { return GuideableFrame::Position(_uiPanel, path, true); }
Vector2 AchievementWindow::GetUIObjectSize(const std::string& path) { return GuideableFrame::Size(_uiPanel, path, true); }
