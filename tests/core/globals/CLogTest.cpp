#include "core/globals/CLog.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(CLog, WritesOnlyWhileSwitchedOn) {
    LogCapture log;
    CLog::Log("hidden");
    EXPECT_EQ(log.Count(LogLevel::Debug, "hidden"), 0);
    CLog::FireLog = true;
    CLog::Log("shown");
    CLog::FireLog = false;
    EXPECT_EQ(log.Count(LogLevel::Debug, "shown"), 1);
}

} // namespace
