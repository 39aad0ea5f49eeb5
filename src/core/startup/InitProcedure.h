#pragma once
// The first procedure: hooks the manager loop in, starts the first managers and loads the scene
// "Game" while the loading screen shows the progress; then hands over to GameProcedure.
#include "framework/ProcedureBase.h"
#include "platform/engine/SceneManager.h"

#include <memory>
#include <string>

class PreloadWindow;

class InitProcedure : public Framework::ProcedureBase {
public:
    static constexpr const char* GameSceneName = "Game";

    void OnEnter(Machine* fsm) override;
    void OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) override;

    // The open loading screen found on entry, while it is still open; else none.
    PreloadWindow* preloadWindow() const;
    const std::shared_ptr<AsyncOperation>& operation() const { return _operation; }

private:
    void OnSceneLoaded(AsyncOperation* op);
    static void StartTasks();

    std::string _preloadWindowUuid;
    std::shared_ptr<AsyncOperation> _operation;
};
