#pragma once
// The HUD's banner for the running main-line task: its icon, description and progress, and a
// completed look. It follows the task strip only through the strip's three events; the end of its
// hide animation is what asks the strip for the next task.
#include "platform/lang/Delegate.h"
#include "ui/bindings/GameBinder.h"

class TaskTipComponent {
public:
    explicit TaskTipComponent(UI::Game::UIcomTaskTip* uiPanel);
    ~TaskTipComponent();
    TaskTipComponent(const TaskTipComponent&) = delete;
    TaskTipComponent& operator=(const TaskTipComponent&) = delete;

    void OnTaskStarted(int taskId);
    void OnTaskProgressChanged(int taskId);
    void OnTaskCompleted(int taskId);
    // Not disposed, and the banner exists, is not disposed and is on the stage.
    bool IsUiActive() const;
    // The HUD came back on stage: events it missed meanwhile were dropped, so show the running task.
    void OnHudShown();
    void Dispose();

    int shownTaskId() const { return _shownTaskId; }

private:
    void ShowProgress(int taskId);

    UI::Game::UIcomTaskTip* _uiPanel;
    bool _isDisposed = false;
    int _shownTaskId = 0;
    Action<int> _onStarted;
    Action<int> _onProgress;
    Action<int> _onCompleted;
};
