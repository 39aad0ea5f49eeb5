/*
 * Keeps a list of task rows in step with two task events. UpdateList gathers and sorts the tasks,
 * and from then on position i in _tasks and child i of the list stand for the same task; the event
 * handler and the claim button both rely on that pairing. OnInit subscribes, OnShown rebuilds the
 * list, and Dispose unsubscribes. Derived windows supply the frame, the tasks and the claim
 * through virtual methods.
 */
#include "ui/windows/GroupTaskWindow.h"

#include "economy/player/Player.h"
#include "platform/lang/Log.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/TaskRows.h"

#include <algorithm>

namespace {
void SetJoyStick(bool active) {
    if (auto* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
} // namespace

// Both events are held by reference, so they have to outlive the window. The bound delegate is
// stored because Dispose must remove the same one that OnInit added.
GroupTaskWindow::GroupTaskWindow(WindowId id, Names names, Action<int>& progressChanged, Action<int>& completed)
    : _id(id), _names(names), _progressEvent(progressChanged), _completedEvent(completed),
      _onProgress(Action<int>::Bind(this, &GroupTaskWindow::OnRowProgressChanged)) {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

void GroupTaskWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _frame = BindFrame();
    if (_frame.close) {
        _onClose = UIKit::EventCallback([this](UIKit::EventContext*) { OnCloseClick(); });
        _frame.close->onClick.Add(_onClose);
    }
    // A completed task is shown like any other change of progress.
    _progressEvent += _onProgress;
    _completedEvent += _onProgress;
}

void GroupTaskWindow::Dispose() {
    // Goes first, so that a transition callback running during or after the teardown finds the
    // token expired and leaves the frame's pointers alone.
    _alive.reset();
    if (_frame.close) _frame.close->onClick.Remove(_onClose);
    _progressEvent -= _onProgress;
    _completedEvent -= _onProgress;
    _frame = {};
    OcclusionFullWinExtend::Dispose();
}

void GroupTaskWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    UpdateList();
    if (!_frame.root) return;
    UIKit::GButton* close = _frame.close;
    if (close) close->touchable = false;
    if (_frame.show) {
        std::weak_ptr<int> alive = _alive;
        _frame.show->Play([alive, close] {
            if (!alive.expired() && close) close->touchable = true;
        });
    } else if (close) {
        close->touchable = true;
    }
}

void GroupTaskWindow::OnHide() {
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

UI::Game::UIcomTaskPiece* GroupTaskWindow::Row(int index) const {
    if (!_frame.list) return nullptr;
    return dynamic_cast<UI::Game::UIcomTaskPiece*>(_frame.list->GetChildAt(index));
}

void GroupTaskWindow::UpdateList() {
    _tasks.clear();
    GatherTasks(_tasks);
    Debug::Log(_names.update + std::to_string(_tasks.size()));
    if (!_frame.list) return;
    // Only the count matters here, so this can precede the sort, but the rows must exist before
    // Row(i) fetches them. With ids 7, 3 and 5 the list gets three rows, which show 3, 5 and 7
    // once sorted.
    _frame.list->SetNumItems(static_cast<int>(_tasks.size()));
    std::stable_sort(_tasks.begin(), _tasks.end(), [](const auto& a, const auto& b) { return a->TaskId() < b->TaskId(); });
    for (int i = 0; i < static_cast<int>(_tasks.size()); ++i) SetRow(i, Row(i), *_tasks[static_cast<std::size_t>(i)]);
}

void GroupTaskWindow::SetRow(int index, UI::Game::UIcomTaskPiece* piece, const BaseTask& task) {
    if (!piece) return;
    if (piece->State) piece->State->SetSelectedPage(PageOf(task));
    TaskRows::Fill(*piece, task);
    // Set replaces the row's earlier handler, so refilling a row does not make one tap claim
    // twice. The handler keeps the index and looks the task up at the time of the tap.
    if (piece->btnCollectDiamond)
        piece->btnCollectDiamond->onClick.Set(
            UIKit::EventCallback([this, index](UIKit::EventContext*) { OnCollectDiamondClick(index); }));
}

void GroupTaskWindow::OnRowProgressChanged(int taskId) {
    Debug::Log(_names.progress + std::to_string(taskId));
    const auto it =
        std::find_if(_tasks.begin(), _tasks.end(), [taskId](const auto& task) { return task->TaskId() == taskId; });
    // An id that is not listed is ignored. With sorted ids 3, 5 and 7, an event for 5 refreshes
    // row 1.
    if (it == _tasks.end()) return;
    const int index = static_cast<int>(it - _tasks.begin());
    SetRow(index, Row(index), **it);
}

void GroupTaskWindow::OnCollectDiamondClick(int index) {
    if (index < 0 || index >= static_cast<int>(_tasks.size())) return;
    UI::Game::UIcomTaskPiece* piece = Row(index);
    if (piece && GameMainWindow::inst) GameMainWindow::inst->PlayDiamondEffect(TaskRows::CentreInRoot(*piece));
    ClaimReward(_tasks[static_cast<std::size_t>(index)]->TaskId());
    // Without a fade the list is rebuilt at once. Otherwise the rebuild waits, so that the row is
    // not refilled with another task while it fades.
    if (!piece || !piece->transHide) {
        UpdateList();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    piece->transHide->Play([this, alive, piece] {
        // The window may have been closed while the row faded out.
        if (alive.expired() || !_frame.root) return;
        UpdateList();
        if (piece->transShow) piece->transShow->Play();
    });
}

void GroupTaskWindow::OnCloseClick() {
    if (!_frame.root) return;
    if (_frame.close) _frame.close->touchable = false;
    // A copy of the id lets the callback close the window without reading any of its members.
    const WindowId id = _id;
    if (!_frame.hide) {
        WindowManager::Close(id, false);
        return;
    }
    _frame.hide->Play([id] { WindowManager::Close(id, false); });
}

void GroupTaskWindow::ShowUIObject(const std::string& path) { GuideableFrame::Show(_frame.root, path, true, _names.owner); }
void GroupTaskWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(_frame.root, path, true); }
UIKit::GObject* GroupTaskWindow::GetUIObject(const std::string& path) { return GuideableFrame::Find(_frame.root, path, true); }
Vector2 GroupTaskWindow::GetUIObjectPosition(const std::string& path) { return GuideableFrame::Position(_frame.root, path, true); }
Vector2 GroupTaskWindow::GetUIObjectSize(const std::string& path) { return GuideableFrame::Size(_frame.root, path, true); }
