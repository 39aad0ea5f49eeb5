// The game's foundation: the main-thread pipeline, the toolkit bridge, the window registry's
// once-only flag, the sound cache, the asset key, the language, the save store.
#include "support/ResetBetweenTests.h"

#include "core/audio/SoundCache.h"
#include "core/crypto/AssetDecryptor.h"
#include "core/runtime/CodePipeline.h"
#include "core/save/SaveManager.h"
#include "core/startup/UiToolkitBridge.h"
#include "core/startup/WinTool.h"
#include "core/text/LangueModel.h"

namespace {
const testreset::Step kCore(testreset::kStatics, "the game's foundation", [] {
    CodePipeline::ResetForTests();
    UiToolkitBridge::ResetForTests();
    WinTool::ResetForTests();
    // Its clips went with the engine's assets: loaded again on the next start.
    Utility::SoundCache::_hasInit = false;
    AssetDecryptor::ResetForTests();
    LangueModel::inst().ResetForTests();
});
// After the application's reset, which drops the save's hook at quitting.
const testreset::Step kSaves(testreset::kStatics + 10, "the save store", [] { SaveManager::ResetForTests(); });
} // namespace
