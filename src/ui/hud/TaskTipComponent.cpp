/*
 * Listens to three task events from construction to Dispose and plays them on a banner that it
 * does not own. A start fills in the banner and plays its show animation, progress moves the bar,
 * and completion plays the hide animation, whose end schedules the next task. Handlers do nothing
 * while the banner is off stage, so OnHudShown catches up by comparing the running task with the
 * id last shown.
 */
#include "ui/hud/TaskTipComponent.h"

#include "economy/events/MsgType.h"
#include "tasks/TaskManager.h"
#include "ui/hud/GameMainWindow.h"

using GameLogic::MsgType;

namespace {

// On the stage: shown in every ancestor, under a window that is on the root.
bool OnStage(const UIKit::GObject* object) {
    if (!object->visibleInHierarchy()) return false;
    const UIKit::GObject* top = object;
    while (top->parent() != nullptr) top = top->parent();
    const auto* window = dynamic_cast<const UIKit::Window*>(top);
    return window != nullptr && window->isShowing();
}

} // namespace

TaskTipComponent::TaskTipComponent(UI::Game::UIcomTaskTip* uiPanel)
    : _uiPanel(uiPanel),
      _onStarted(Action<int>::Bind(this, &TaskTipComponent::OnTaskStarted)),
      _onProgress(Action<int>::Bind(this, &TaskTipComponent::OnTaskProgressChanged)),
      _onCompleted(Action<int>::Bind(this, &TaskTipComponent::OnTaskCompleted)) {
    // The banner stays transparent until the first task start shows it.
    if (_uiPanel != nullptr) _uiPanel->alpha = 0.f;
    MsgType::ON_TASK_STARTED += _onStarted;
    MsgType::ON_TASK_PROGRESS_CHANGED += _onProgress;
    MsgType::ON_TASK_COMPLETED += _onCompleted;
}

TaskTipComponent::~TaskTipComponent() { Dispose(); }

bool TaskTipComponent::IsUiActive() const {
    // The null check must come first; the handlers use the panel without checking it again once
    // this returns true.
    return !_isDisposed && _uiPanel != nullptr && !_uiPanel->isDisposed() && OnStage(_uiPanel);
}

void TaskTipComponent::OnTaskStarted(int taskId) {
    if (!IsUiActive()) return;
    if (_uiPanel->isComplete) _uiPanel->isComplete->SetSelectedIndex(0);
    BaseTask* task = TaskManager::inst().GetRunningTask(taskId);
    if (task == nullptr) return;
    // A new task can start while the last one is still fading out, and both animations would then
    // play on the same banner.
    if (_uiPanel->transHide && _uiPanel->transHide->playing()) _uiPanel->transHide->Stop();
    if (_uiPanel->transShow) _uiPanel->transShow->Play();
    else _uiPanel->alpha = 1.f;
    if (_uiPanel->imgIcon) _uiPanel->imgIcon->SetURL(TaskManager::GetTaskIconUrl(task->TaskData->Condition.get()));
    if (_uiPanel->txtDesc) _uiPanel->txtDesc->SetText(task->GetDescription().value_or(""));
    _shownTaskId = taskId;
    ShowProgress(taskId);
}

void TaskTipComponent::OnTaskProgressChanged(int taskId) {
    if (!IsUiActive()) return;
    ShowProgress(taskId);
}

void TaskTipComponent::ShowProgress(int taskId) {
    BaseTask* task = TaskManager::inst().GetRunningTask(taskId);
    if (task == nullptr || _uiPanel->progressBar == nullptr) return;
    // Progress comes as a fraction: 0.25 sets the bar to 25.
    _uiPanel->progressBar->SetValue(static_cast<double>(task->GetProgress()) * 100.0);
    if (_uiPanel->progressBar->txtTitle) _uiPanel->progressBar->txtTitle->SetText(task->GetProgressText());
}

void TaskTipComponent::OnTaskCompleted(int) {
    if (!IsUiActive()) return;
    // The money effect starts from the centre of the banner, converted to root coordinates.
    if (GameMainWindow::inst != nullptr)
        GameMainWindow::inst->PlayMoneyEffect(
            _uiPanel->LocalToRoot(Vector2(_uiPanel->width() * 0.5f, _uiPanel->height() * 0.5f)));
    if (_uiPanel->isComplete) _uiPanel->isComplete->SetSelectedIndex(1);
    if (_uiPanel->transShow && _uiPanel->transShow->playing()) _uiPanel->transShow->Stop();
    // No task counts as shown now, so the next OnHudShown does a full start and not just a
    // progress update.
    _shownTaskId = 0;
    // The next task waits for the animation to end, so the completed look can be seen; without an
    // animation it is scheduled at once.
    if (_uiPanel->transHide) _uiPanel->transHide->Play([] { TaskManager::inst().ScheduleFillTaskList(); });
    else TaskManager::inst().ScheduleFillTaskList();
}

void TaskTipComponent::OnHudShown() {
    if (!IsUiActive()) return;
    BaseTask* task = TaskManager::inst().GetCurrentTask();
    if (task == nullptr) return;
    // The same task needs only fresh numbers; a full start would replay the show animation each
    // time the HUD returns.
    if (task->TaskId() == _shownTaskId) ShowProgress(_shownTaskId);
    else OnTaskStarted(task->TaskId());
}

void TaskTipComponent::Dispose() {
    // The owner may call this before the destructor does, so a second call must do nothing.
    if (_isDisposed) return;
    _isDisposed = true;
    // The actions are bound to this object, and an event raised after its destruction would call
    // into freed memory.
    MsgType::ON_TASK_STARTED -= _onStarted;
    MsgType::ON_TASK_PROGRESS_CHANGED -= _onProgress;
    MsgType::ON_TASK_COMPLETED -= _onCompleted;
    if (_uiPanel != nullptr && !_uiPanel->isDisposed()) {
        if (_uiPanel->transShow) _uiPanel->transShow->Stop();
        if (_uiPanel->transHide) _uiPanel->transHide->Stop();
    }
    _uiPanel = nullptr;
}
