/*
 * Prepares the loaders and window registrations, then opens the first windows. Awake queues
 * LoadUIPack on CodePipeline, which Update pumps each frame, and the windows follow from the
 * load's completion callback.
 */
#include "core/startup/PreloadInit.h"

#include "core/runtime/CodePipeline.h"
#include "core/startup/WinTool.h"
#include "library/LoaderCluster.h"
#include "ui/framework/UIABandleProxy.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"

HATCH_REGISTER_COMPONENT(PreloadInit);

void PreloadInit::Awake() {
    InitLoader();
    UITool::UI_DIR = "UI/";
    UIABandleProxy::inst().Init();
    WinTool::RegisterWindows();
    // Awake hands over its own thread's id, the thread on which Update later pumps the queue.
    CodePipeline::Init(CodePipeline::CurrentManagedThreadId());
    CodePipeline::Push4Invoke([this] { LoadUIPack(); });
}

void PreloadInit::Update() { CodePipeline::OnMainThreadUpdate(); }

void PreloadInit::InitLoader() { VorLabs::LoaderCluster::inst().Init(this, {}, {}); }

void PreloadInit::LoadUIPack() {
    if (!UITool::HasLoaded("Preload"))
        UITool::LoadUIPackage("Preload", Action<>::Bind(this, &PreloadInit::OnUIPreladComplete), false, "");
}

// Opens the windows only now because the "Preload" package has to be loaded first.
void PreloadInit::OnUIPreladComplete() {
    WindowManager::Open(WindowId::FULL_ROOT);
    WindowManager::Open(WindowId::PRELOAD);
}
