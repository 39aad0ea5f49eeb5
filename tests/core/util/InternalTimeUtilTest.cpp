/*
 * Checks time conversion and the cached UTC second by feeding hand-set wall and realtime clocks in
 * through injected providers.
 */
#include "core/util/InternalTimeUtil.h"

#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(InternalTimeUtil, UtcSecondRefreshesOncePerSecondAndMillisecondsFloor) {
    double real = 5.0;
    DateTime now(2024, 7, 1, 12, 0, 0, 900, DateTimeKind::Utc);
    DateTime::SetUtcNowProvider([&] { return now; });
    InternalTimeUtil::SetRealtimeClock([&] { return real; });

    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 1719835200u);
    now = DateTime(2024, 7, 1, 12, 0, 1, 500, DateTimeKind::Utc);
    // Only 0.9 s of realtime has passed, so the old second is still returned although the wall
    // clock has moved on.
    real += 0.9;
    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 1719835200u);
    real += 0.2;
    EXPECT_EQ(InternalTimeUtil::UtcSecond(), 1719835201u);

    EXPECT_EQ(InternalTimeUtil::ToUtcMilliSecond(now), 1719835201500.0);
    EXPECT_EQ(InternalTimeUtil::ToUtcMilliSecond(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc)),
              -1.0);
    EXPECT_EQ(InternalTimeUtil::ToUtcSecond("1970-01-02"), 86400u);

    // Both lambdas capture locals, so they are cleared before the test returns.
    InternalTimeUtil::SetRealtimeClock({});
    DateTime::SetUtcNowProvider({});
}

} // namespace
