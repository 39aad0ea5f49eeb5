#include "library/TimeUtils.h"

#include "platform/engine/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using VorLabs::TimeUtils;

namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// Berlin time (with daylight saving), a settable UTC clock, and engine time from zero.
class TimeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        oldTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        Engine::Reset();
        TimeUtils::ResetCache();
        DateTime::SetUtcNowProvider([this] { return now_; });
    }
    void TearDown() override {
        DateTime::SetUtcNowProvider({});
        TimeUtils::ResetCache();
        if (hadTz_) {
            ::setenv("TZ", oldTz_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    DateTime now_ = Utc(2024, 7, 1, 12);
    std::string oldTz_;
    bool hadTz_ = false;
};

TEST_F(TimeUtilsTest, UtcSecondIsCachedForATenthOfASecondOfRealTime) {
    now_ = Utc(2024, 7, 1, 12, 0, 0, 950);
    const std::uint32_t first = TimeUtils::UtcSecond();
    EXPECT_EQ(first, 1719835200u);

    // 50 ms later the wall clock has crossed into the next second, the cache has not.
    Engine::Step(0.05f);
    now_ = Utc(2024, 7, 1, 12, 0, 1, 0);
    EXPECT_EQ(TimeUtils::UtcSecond(), first);
    EXPECT_EQ(TimeUtils::FetchCurUtcInSecond(), first);

    // 150 ms after the fill it is read again.
    Engine::Step(0.1f);
    EXPECT_EQ(TimeUtils::UtcSecond(), first + 1);

    // Game time scale does not stretch the cache: it runs on real time.
    Time::SetTimeScale(0.f);
    now_ = Utc(2024, 7, 1, 12, 0, 5);
    Engine::Step(0.2f);
    EXPECT_EQ(TimeUtils::UtcSecond(), first + 5);
    Time::SetTimeScale(1.f);
}

TEST_F(TimeUtilsTest, EpochConversions) {
    EXPECT_EQ(TimeUtils::ToEpochSeconds(Utc(1970, 1, 1, 0, 0, 1, 999)), 1.0);
    EXPECT_EQ(TimeUtils::ToEpochSeconds(Utc(1969, 12, 31, 23, 59, 59, 500)), -1.0); // floor
    EXPECT_EQ(TimeUtils::SecondsSinceEpoch(), 1719835200.0);
    EXPECT_EQ(TimeUtils::ToUtcSecond(Utc(2024, 7, 1, 12, 0, 0, 999)), 1719835200u);

    // Local time of Berlin: one hour ahead in 1970, two in summer 2024.
    const DateTime local = TimeUtils::FromEpochSeconds(0);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 1);
    const DateTime summer = TimeUtils::GetDatetimeFromUtcsecond(1719835200);
    EXPECT_EQ(summer.Hour(), 14);
    EXPECT_EQ(summer.Day(), 1);
}

TEST_F(TimeUtilsTest, DateTextsAreReadExactly) {
    EXPECT_EQ(TimeUtils::FromStrTimeDec(""), TimeUtils::Epoch);
    const DateTime d = TimeUtils::FromStrTimeDec("2024-03-05");
    EXPECT_EQ(d, DateTime(2024, 3, 5));
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    // The parsed date has no zone, so its UTC second is that of midnight read as UTC.
    EXPECT_EQ(TimeUtils::ToUtcSecond("2024-03-05"), 1709596800u);
    EXPECT_EQ(TimeUtils::ToUtcSecond(""), 0u);
    for (const char* bad : {"2024-3-5", "2024-03-05 10:00", "05.03.2024", "2024-02-30", " 2024-03-05"})
        EXPECT_THROW(TimeUtils::FromStrTimeDec(bad), FormatException) << bad;
}

TEST_F(TimeUtilsTest, TodayInRange) {
    // Now: 2024-07-01 14:00 in Berlin.
    struct Case {
        const char* begin;
        const char* end;
        bool inRange;
    };
    const Case cases[] = {
        {"", "", false},
        {"2024-06-01", "", false}, // an empty end has always passed
        {"", "2099-01-01", true},
        {"2024-07-01", "2024-07-02", true},  // from midnight of the first day
        {"2024-06-01", "2024-07-01", false}, // the end is midnight at the start of that day
        {"2024-07-02", "2024-08-01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::TodayInRange(c.begin, c.end), c.inRange) << c.begin << ".." << c.end;

    // The calendar form compares today's date with exclusive bounds.
    EXPECT_TRUE(TimeUtils::TodayInRange(DateTime(2024, 6, 30), DateTime(2024, 7, 2)));
    EXPECT_FALSE(TimeUtils::TodayInRange(DateTime(2024, 7, 1), DateTime(2024, 7, 2)));
    EXPECT_FALSE(TimeUtils::TodayInRange(DateTime(2024, 6, 30), DateTime(2024, 7, 1)));
}

TEST_F(TimeUtilsTest, GetDayBeginIsLocalMidnightAcrossDaylightSaving) {
    struct Case {
        std::uint32_t timestamp;
        std::uint32_t dayBegin;
    };
    const Case cases[] = {
        {1705312800u, 1705273200u}, // 2024-01-15 11:00 CET -> 00:00 CET
        {1719835200u, 1719784800u}, // 2024-07-01 14:00 CEST -> 00:00 CEST (22:00 UTC the day before)
        {1711886400u, 1711839600u}, // 2024-03-31, the day the clocks go forward, at 14:00
        {1711920600u, 1711839600u}, // the same day at 23:30
        {1730030400u, 1729980000u}, // 2024-10-27, the day the clocks go back, at 13:00
        {1730068200u, 1729980000u}, // the same day at 23:30
        {1719784800u, 1719784800u}, // midnight itself
        {1719784799u, 1719698400u}, // one second before: the day before
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::GetDayBegin(c.timestamp), c.dayBegin) << c.timestamp;
    // 0 means today.
    EXPECT_EQ(TimeUtils::GetDayBegin(0), 1719784800u);
}

TEST_F(TimeUtilsTest, DayWeekAndMonthTests) {
    // 2024-07-07 is a Sunday; 2024-07-01 the Monday before it.
    EXPECT_TRUE(TimeUtils::IsSameWeek(DateTime(2024, 7, 7, 23, 0, 0), DateTime(2024, 7, 1, 0, 30, 0)));
    EXPECT_TRUE(TimeUtils::IsSameWeek(DateTime(2024, 7, 1), DateTime(2024, 7, 7)));
    EXPECT_FALSE(
        TimeUtils::IsSameWeek(DateTime(2024, 7, 8), DateTime(2024, 7, 7))); // Monday and the Sunday before
    EXPECT_FALSE(TimeUtils::IsSameWeek(DateTime(2024, 7, 1), DateTime(2024, 7, 8)));
    EXPECT_TRUE(TimeUtils::IsSameWeek(DateTime(2024, 7, 3, 9, 0, 0), DateTime(2024, 7, 3, 8, 0, 0)));
    EXPECT_FALSE(
        TimeUtils::IsSameWeek(DateTime(2024, 7, 3), DateTime(2024, 6, 26))); // a week apart, same weekday
    EXPECT_TRUE(TimeUtils::IsSameWeek(DateTime(2024, 12, 30), DateTime(2025, 1, 5))); // across the year

    EXPECT_TRUE(TimeUtils::IsSameDay(DateTime(2024, 7, 1, 0, 0, 0), DateTime(2024, 7, 1, 23, 59, 59)));
    EXPECT_FALSE(TimeUtils::IsSameDay(DateTime(2024, 7, 1), DateTime(2023, 7, 1)));
    EXPECT_TRUE(TimeUtils::IsSameMonth(DateTime(2024, 2, 1), DateTime(2024, 2, 29)));
    EXPECT_FALSE(TimeUtils::IsSameMonth(DateTime(2024, 2, 1), DateTime(2023, 2, 1)));

    EXPECT_EQ(TimeUtils::GetTimeSpanDays(DateTime(2024, 7, 1, 23, 59, 0), DateTime(2024, 7, 2, 0, 1, 0)), 1);
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(DateTime(2024, 7, 2, 0, 1, 0), DateTime(2024, 7, 1, 23, 59, 0)), 1);
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(DateTime(2024, 7, 1, 1, 0, 0), DateTime(2024, 7, 1, 23, 0, 0)), 0);
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(DateTime(2023, 12, 31), DateTime(2024, 3, 1)), 61);

    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 2), 29);
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2023, 2), 28);
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 4), 30);
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 12), 31);
}

} // namespace
