/*
 * Brings up the managers, then loads the game scene and passes control on when it is done. OnEnter
 * starts the load, OnUpdate feeds its progress to the loading screen, and OnSceneLoaded swaps the
 * windows, starts the timers and changes the state. The loading screen is remembered by its uuid,
 * not by pointer.
 */
#include "core/startup/InitProcedure.h"

#include "core/startup/GameProcedure.h"
#include "core/save/HeartTimeManager.h"
#include "core/save/SaveManager.h"
#include "core/audio/AudioManager.h"
#include "economy/buff/BuffManager.h"
#include "economy/features/FeatureManager.h"
#include "framework/ManagerMgr.h"
#include "library/TimeManager.h"
#include "platform/lang/Log.h"
#include "tasks/AchievementManager.h"
#include "tasks/DailyTaskManager.h"
#include "tasks/TaskManager.h"
#include "ui/framework/WindowManager.h"
#include "ui/preload/PreloadWindow.h"

void InitProcedure::OnEnter(Machine* fsm) {
    ProcedureBase::OnEnter(fsm);
    Framework::ManagerMgr::Init();
    HeartTimeManager::inst().Init();
    GameLogic::BuffManager::inst().Init();
    if (auto* window = WindowManager::GetWindow<PreloadWindow>(WindowId::PRELOAD)) _preloadWindowUuid = window->uuid;
    _operation = SceneManager::LoadSceneAsync(GameSceneName, LoadSceneMode::Single);
    // OnSceneLoaded is the only way on to GameProcedure, so without an operation the state machine
    // stays in this procedure.
    if (_operation) _operation->completed += Action<AsyncOperation*>::Bind(this, &InitProcedure::OnSceneLoaded);
    else Debug::LogError("InitProcedure: the scene \"Game\" cannot be loaded");
}

// Looks the window up afresh on each call, so one that has closed in the meantime gives null
// instead of a dangling pointer.
PreloadWindow* InitProcedure::preloadWindow() const {
    if (_preloadWindowUuid.empty()) return nullptr;
    return dynamic_cast<PreloadWindow*>(WindowManager::GetWindow(_preloadWindowUuid));
}

void InitProcedure::OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) {
    ProcedureBase::OnUpdate(fsm, deltaTime, realDeltaTime);
    if (_operation && !_operation->isDone())
        if (PreloadWindow* window = preloadWindow()) window->SetLoadProgress(_operation->progress());
}

void InitProcedure::OnSceneLoaded(AsyncOperation*) {
    GameLogic::FeatureManager::inst().UnlockFeature(GameLogic::FeatureEnum::Workbench_0);
    WindowManager::Open(WindowId::GAME_MAIN);
    WindowManager::Close(WindowId::PRELOAD, false);
    if (Utility::AudioManager* audio = Utility::AudioManager::inst()) audio->PlayMusic(Utility::EnumAudioType::Music_Bg, 0.f);
    else Debug::LogWarning("InitProcedure: no AudioManager, the music does not start");
    // The last argument tells the timers apart: StartTasks runs once after a second, while the
    // save pass repeats every second.
    VorLabs::TimeManager::Add(1.f, Action<>(&InitProcedure::StartTasks), false);
    VorLabs::TimeManager::Add(1.f, Action<>(&SaveManager::Save), true);
    // The load callback brings no state machine with it, so the one held by the procedure is used.
    ChangeState<GameProcedure>(FSM());
}

// Static because it fires a second after the change to GameProcedure and needs nothing from this
// object.
void InitProcedure::StartTasks() {
    TaskManager::inst().StartShowTask();
    AchievementManager::inst().Init();
    DailyTaskManager::inst().Init();
}
