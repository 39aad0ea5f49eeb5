// The simulated outside services and the analytics sink.
#include "support/ResetBetweenTests.h"

#include "platform/services/AnalyticsSink.h"
#include "platform/services/ConsentService.h"
#include "platform/services/FacebookService.h"
#include "platform/services/FirebaseService.h"
#include "platform/services/InstallReferrer.h"
#include "platform/services/RemoteConfigService.h"

namespace {
// Adds one step at order 500 that puts five services and the analytics sink back after each test,
// behind any steps at 100 to 400 that remove windows, engine objects and singletons.
const testreset::Step kServices(testreset::kStatics, "the outside services", [] {
    ConsentService::ResetForTests();
    FirebaseService::ResetForTests();
    RemoteConfigService::ResetForTests();
    FacebookService::ResetForTests();
    InstallReferrer::ResetForTests();
    AnalyticsSink::Clear();
});
} // namespace
