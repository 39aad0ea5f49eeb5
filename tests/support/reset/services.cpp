// The outside-service layer: its retry count, the vendors' once-per-process flags, the level
// source.
#include "support/ResetBetweenTests.h"

#include "services/LocalUtil.h"
#include "services/ThirdSDK.h"
#include "services/VendorAdapters.h"

namespace {
const testreset::Step kServices(testreset::kStatics, "the service layer", [] {
    LocalUtil::ResetForTests();
    PelicorSDKManager::hasInitCall = false;
    ThirdSDK::fetchGameLv = {};
});
} // namespace
