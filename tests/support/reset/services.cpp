// The outside-service layer's retry count.
#include "support/ResetBetweenTests.h"

#include "services/LocalUtil.h"

namespace {
const testreset::Step kServices(testreset::kStatics, "the service layer", [] { LocalUtil::ResetForTests(); });
} // namespace
