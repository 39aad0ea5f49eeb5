#include "ui/windows/DailyTaskWindow.h"

#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "platform/lang/Log.h"
#include "tasks/DailyTaskManager.h"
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

DailyTaskWindow::DailyTaskWindow()
    : _onProgress(Action<int>::Bind(this, &DailyTaskWindow::OnTaskProgressChanged)),
      _onCompleted(Action<int>::Bind(this, &DailyTaskWindow::OnTaskCompleted)) {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

void DailyTaskWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIDailyTaskFrame*>(contentPane());
    if (_uiPanel && _uiPanel->btnClose) {
        _onClose = UIKit::EventCallback([this](UIKit::EventContext*) { OnCloseClick(); });
        _uiPanel->btnClose->onClick.Add(_onClose);
    }
    MsgType::ON_DAILY_TASK_PROGRESS_CHANGED += _onProgress;
    MsgType::ON_DAILY_TASK_COMPLETED += _onCompleted;
}

void DailyTaskWindow::Dispose() {
    _alive.reset();
    if (_uiPanel && _uiPanel->btnClose) _uiPanel->btnClose->onClick.Remove(_onClose);
    MsgType::ON_DAILY_TASK_PROGRESS_CHANGED -= _onProgress;
    MsgType::ON_DAILY_TASK_COMPLETED -= _onCompleted;
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void DailyTaskWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    UpdateTaskList();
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

void DailyTaskWindow::OnHide() {
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void DailyTaskWindow::OnUpdate() { OcclusionFullWinExtend::OnUpdate(); }

UI::Game::UIcomTaskPiece* DailyTaskWindow::Row(int index) const {
    if (!_uiPanel || !_uiPanel->lstTask) return nullptr;
    return dynamic_cast<UI::Game::UIcomTaskPiece*>(_uiPanel->lstTask->GetChildAt(index));
}

void DailyTaskWindow::UpdateTaskList() {
    auto& manager = DailyTaskManager::inst();
    _lstTasks.clear();
    for (const auto& task : manager.GetWaitingGetRewardTasks()) _lstTasks.push_back(task);
    for (const auto& task : manager.GetRunningTasks()) _lstTasks.push_back(task);
    for (const auto& task : manager.LstCompletedGroupLastTasks()) _lstTasks.push_back(task);
    Debug::Log("UpdateTaskList: " + std::to_string(_lstTasks.size()));
    if (!_uiPanel || !_uiPanel->lstTask) return;
    _uiPanel->lstTask->SetNumItems(static_cast<int>(_lstTasks.size()));
    std::stable_sort(_lstTasks.begin(), _lstTasks.end(),
                     [](const auto& a, const auto& b) { return a->TaskId() < b->TaskId(); });
    for (int i = 0; i < static_cast<int>(_lstTasks.size()); ++i) SetTask(i, Row(i), _lstTasks[static_cast<std::size_t>(i)]);
}

void DailyTaskWindow::SetTask(int index, UI::Game::UIcomTaskPiece* piece, const std::shared_ptr<BaseTask>& task) {
    if (!piece || !task) return;
    const auto& cleared = DailyTaskManager::inst().LstCompletedGroupLastTasks();
    const bool isClear = std::find(cleared.begin(), cleared.end(), task) != cleared.end();
    if (piece->State) piece->State->SetSelectedPage(isClear ? "Clear" : task->IsCompleted ? "WaitCollect" : "Idle");
    TaskRows::Fill(*piece, *task);
    if (piece->btnCollectDiamond)
        piece->btnCollectDiamond->onClick.Set(
            UIKit::EventCallback([this, index](UIKit::EventContext*) { OnCollectDiamondClick(index); }));
}

void DailyTaskWindow::OnTaskProgressChanged(int taskId) {
    Debug::Log("OnTaskProgressChanged: " + std::to_string(taskId));
    const auto it = std::find_if(_lstTasks.begin(), _lstTasks.end(),
                                 [taskId](const auto& task) { return task->TaskId() == taskId; });
    if (it == _lstTasks.end()) return;
    const int index = static_cast<int>(it - _lstTasks.begin());
    SetTask(index, Row(index), *it);
}

void DailyTaskWindow::OnTaskCompleted(int taskId) { OnTaskProgressChanged(taskId); }

void DailyTaskWindow::OnCollectDiamondClick(int index) {
    if (index < 0 || index >= static_cast<int>(_lstTasks.size())) return;
    UI::Game::UIcomTaskPiece* piece = Row(index);
    if (piece && GameMainWindow::inst) GameMainWindow::inst->PlayDiamondEffect(TaskRows::CentreInRoot(*piece));
    DailyTaskManager::inst().GetReward(_lstTasks[static_cast<std::size_t>(index)]->TaskId());
    if (!piece || !piece->transHide) {
        UpdateTaskList();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    piece->transHide->Play([this, alive, piece] {
        // The window may have been closed while the row faded out.
        if (alive.expired() || !_uiPanel) return;
        UpdateTaskList();
        if (piece->transShow) piece->transShow->Play();
    });
}

void DailyTaskWindow::OnCloseClick() {
    if (!_uiPanel) return;
    if (_uiPanel->btnClose) _uiPanel->btnClose->touchable = false;
    if (!_uiPanel->transHide) {
        WindowManager::Close(WindowId::DAILY_TASK, false);
        return;
    }
    _uiPanel->transHide->Play([] { WindowManager::Close(WindowId::DAILY_TASK, false); });
}

void DailyTaskWindow::ShowUIObject(const std::string& path) { GuideableFrame::Show(_uiPanel, path, true, "DailyTaskWindow"); }
void DailyTaskWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(_uiPanel, path, true); }
UIKit::GObject* DailyTaskWindow::GetUIObject(const std::string& path) { return GuideableFrame::Find(_uiPanel, path, true); }
Vector2 DailyTaskWindow::GetUIObjectPosition(const std::string& path) { return GuideableFrame::Position(_uiPanel, path, true); }
Vector2 DailyTaskWindow::GetUIObjectSize(const std::string& path) { return GuideableFrame::Size(_uiPanel, path, true); }
