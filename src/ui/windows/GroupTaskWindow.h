#pragma once
// What the achievement and daily-task windows share: a full-screen list of task rows in id order,
// each row refreshed in place when its task moves on, a finished row's diamond button claiming it,
// the close button touchable once the show transition has ended.
#include "core/startup/WindowId.h"
#include "platform/lang/Delegate.h"
#include "tasks/BaseTask.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>
#include <vector>

class GroupTaskWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    void Dispose() override;

    void OnCollectDiamondClick(int index);
    void OnCloseClick();

    // Where the guide finds the window's parts: child names joined by ".", "" for the whole content.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    const std::vector<std::shared_ptr<BaseTask>>& tasks() const { return _tasks; }
    UI::Game::UIcomTaskPiece* Row(int index) const;

protected:
    // The names the window logs under: its own, and those of its list rebuild and row refresh.
    struct Names {
        const char* owner;
        const char* update;
        const char* progress;
    };
    // The parts of the content frame the shared code drives.
    struct Frame {
        UIKit::GComponent* root = nullptr;
        UIKit::GButton* close = nullptr;
        UIKit::GList* list = nullptr;
        UIKit::Transition* show = nullptr;
        UIKit::Transition* hide = nullptr;
    };

    GroupTaskWindow(WindowId id, Names names, Action<int>& progressChanged, Action<int>& completed);

    // The window's typed frame, bound from the content pane; called once by OnInit.
    virtual Frame BindFrame() = 0;
    // The tasks to list, unsorted.
    virtual void GatherTasks(std::vector<std::shared_ptr<BaseTask>>& into) const = 0;
    virtual const char* PageOf(const BaseTask& task) const { return task.IsCompleted ? "WaitCollect" : "Idle"; }
    virtual void ClaimReward(int taskId) = 0;

    void UpdateList();
    void SetRow(int index, UI::Game::UIcomTaskPiece* piece, const BaseTask& task);
    void OnRowProgressChanged(int taskId);

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    WindowId _id;
    Names _names;
    Action<int>& _progressEvent;
    Action<int>& _completedEvent;
    Frame _frame;
    std::vector<std::shared_ptr<BaseTask>> _tasks;
    // Dropped by Dispose: a row animation that ends later finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    UIKit::EventCallback _onClose;
    Action<int> _onProgress;
};
