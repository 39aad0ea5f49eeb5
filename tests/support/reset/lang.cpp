// The language runtime: log listeners and file, the UTC clock's provider.
#include "support/ResetBetweenTests.h"

#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"

namespace {
const testreset::Step kClock(testreset::kStatics, "the UTC clock", [] { DateTime::SetUtcNowProvider({}); });
const testreset::Step kListeners(testreset::kCallbacks, "the log's listeners", [] { Log::ResetForTests(); });
const testreset::Step kLog(testreset::kLog, "the log", [] { Log::ResetForTests(); });
} // namespace
