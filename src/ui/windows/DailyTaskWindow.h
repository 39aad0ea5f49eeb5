#pragma once
// The daily-task list: the tasks waiting for their reward, those in progress and, for every
// finished one-time group, its last task marked as cleared, in id order. A tap on a finished
// row's diamond button claims it; the manager pays.
#include "platform/lang/Delegate.h"
#include "tasks/BaseTask.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>
#include <vector>

class DailyTaskWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    DailyTaskWindow();

    void Dispose() override;
    void OnUpdate() override;

    void UpdateTaskList();
    void SetTask(int index, UI::Game::UIcomTaskPiece* piece, const std::shared_ptr<BaseTask>& task);
    void OnTaskProgressChanged(int taskId);
    void OnTaskCompleted(int taskId);
    void OnCollectDiamondClick(int index);
    void OnCloseClick();

    // Where the guide finds the window's parts: child names joined by ".", "" for the whole content.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    UI::Game::UIDailyTaskFrame* panel() const { return _uiPanel; }
    const std::vector<std::shared_ptr<BaseTask>>& tasks() const { return _lstTasks; }
    UI::Game::UIcomTaskPiece* Row(int index) const;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    UI::Game::UIDailyTaskFrame* _uiPanel = nullptr;
    std::vector<std::shared_ptr<BaseTask>> _lstTasks;
    // Dropped by Dispose: a row animation that ends later finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    UIKit::EventCallback _onClose;
    Action<int> _onProgress;
    Action<int> _onCompleted;
};
