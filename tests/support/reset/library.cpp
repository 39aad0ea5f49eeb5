// The in-house library: every plain singleton, its message slots, timers, the device and bridge
// answers, the asset loaders' hooks and queues.
#include "support/ResetBetweenTests.h"

#include "library/AssetFileUtil.h"
#include "library/AsyncABLoader.h"
#include "library/DeviceInfo.h"
#include "library/LoaderCluster.h"
#include "library/MsgType.h"
#include "library/NativeBridge.h"
#include "library/SingletonReset.h"
#include "library/TimeManager.h"
#include "library/VorExectionQueue.h"

namespace {
// Registers four steps through static Step objects, so linking this file into a test program is
// enough to have them run after each test. By order they empty the message slots (0), destroy the
// singletons (400), put the library's static state back (500) and empty the slots again (600).
const testreset::Step kSingletons(testreset::kSingletons, "the singletons",
                                  [] { VorLabs::SingletonReset::DestroyAllForTests(); });
// Comes after the singletons, 500 after 400, so anything their destruction leaves in these statics
// is wiped as well.
const testreset::Step kStatics(testreset::kStatics, "the library", [] {
    VorLabs::TimeManager::ResetForTests();
    DeviceInfo::ResetForTests();
    NativeBridge::ResetForTests();
    VorLabs::VorExectionQueue::ResetForTests();
    VorLabs::AssetFileUtil::b2bSer = {};
    VorLabs::AsyncABLoader::AnalysticError = {};
    VorLabs::AsyncABLoader::_dictLoaders.clear();
    VorLabs::AsyncABLoader::_lstWait4Loading.clear();
    VorLabs::AsyncABLoader::_cntLoading = 0;
    // Both limits are plain statics a test can change; they are set to fixed values here, not to
    // remembered ones.
    VorLabs::AsyncABLoader::MaxLoadingCnt = 2;
    VorLabs::AsyncABLoader::MaxRetryCnt = 3;
    VorLabs::LoaderCluster::_loaderTicker = {};
    VorLabs::LoaderCluster::_calleeUrl2Headers = {};
    VorLabs::LoaderCluster::_calleeRequireHeaders = {};
});
const testreset::Step kCallbacks(testreset::kCallbacks, "the library's message slots", [] { VorLabs::MsgType::ResetForTests(); });
const testreset::Step kSlots(testreset::kSlots, "the library's message slots", [] { VorLabs::MsgType::ResetForTests(); });
} // namespace
