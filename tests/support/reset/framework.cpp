// The framework: the manager loop (its managers are singletons, destroyed next), the reference pool.
#include "support/ResetBetweenTests.h"

#include "framework/ManagerMgr.h"
#include "framework/ReferencePool.h"

namespace {
const testreset::Step kManagers(testreset::kSingletons - 1, "the manager loop", [] { Framework::ManagerMgr::ResetForTests(); });
const testreset::Step kPool(testreset::kStatics, "the reference pool", [] { Framework::ReferencePool::ClearAll(); });
} // namespace
