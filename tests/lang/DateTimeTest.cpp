/*
 * Pins down dates and durations counted in ticks of 100 nanoseconds: calendar fields, arithmetic,
 * Unix time, zone conversion and text. A date also carries a kind, which steers conversion and ISO
 * text but plays no part in equality, so the kind is checked on lines of its own. Tests that
 * depend on the zone use a fixture, because the zone and the clock hook are shared by the whole
 * process and have to be put back afterwards.
 */
#include "platform/lang/DateTime.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs a test in a chosen time zone (POSIX rules, so no zone database is needed).
class DateTimeZone : public ::testing::Test {
protected:
    // tzset makes the C library read TZ again after the change. The setting holds for the whole
    // process until TearDown undoes it.
    void SetZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // A variable that was not set before is removed again rather than left with some text. The
    // empty provider brings the system clock back, even when a test has stopped early.
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        DateTime::SetUtcNowProvider({});
    }

private:
    // Read while the fixture is being built, so before a test can call SetZone. The text is copied
    // because a later setenv may make the pointer from getenv invalid.
    std::optional<std::string> saved_ =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST(DateTime, CalendarFieldsAndKnownTicks) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The constructor goes down to milliseconds, each 10,000 ticks long, so the last one begins
    // 9999 ticks before the end of the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    const DateTime t(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January and 29 of February make 60.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    // Cutting off the time must keep the kind, which the equality check above cannot see.
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    // Years that divide by 100 are leap years only if they also divide by 400, so 2000 is one and
    // 1900 and 2100 are not.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
}

TEST(DateTime, EveryDayMapsBackToItsFields) {
    // A walk across the whole range catches off-by-one errors at century and leap boundaries.
    for (std::int64_t day = 0; day * TimeSpan::TicksPerDay <= DateTime::MaxTicks; day += 13) {
        // Steps of 13 days keep the walk to about 281,000 dates. The assertion stops at the first
        // bad day instead of reporting all that follow.
        const DateTime d(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << "day " << day;
    }
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().Day(), 31);
}

// Fields and results outside the years 1 to 9999 throw and are not wrapped or clamped.
TEST(DateTime, OutOfRangeValuesAreRefused) {
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    // A single number is read as ticks, which may not be negative.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), ArgumentOutOfRangeException);
    // 1e300 days do not fit in a 64-bit tick count, so the size has to be checked while the value
    // is still a double.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddMonths(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().Add(TimeSpan::MinValue()), ArgumentOutOfRangeException);
    // The lowest TimeSpan has no positive counterpart, so this cannot be worked out by negating it
    // and adding.
    EXPECT_THROW(DateTime::MaxValue().Subtract(TimeSpan::MinValue()), ArgumentOutOfRangeException);
    // This is the first second of the year 10000.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticKeepsTheKindAndIgnoresItInComparisons) {
    const DateTime t(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    // One second is 10,000,000 ticks, so 1.5 s are 15,000,000.
    EXPECT_EQ(t.AddSeconds(1.5).Ticks() - t.Ticks(), 15'000'000);
    EXPECT_EQ(t.AddMilliseconds(0.5).Ticks() - t.Ticks(), 5'000);
    EXPECT_EQ(t.AddSeconds(1e-8).Ticks(), t.Ticks()); // below a tick
    EXPECT_EQ(t.AddDays(-1), DateTime(2024, 1, 30, 10, 0, 0));
    // Ten hours back from 10:00 is midnight on the 31st, and half a minute more falls into the day
    // before.
    EXPECT_EQ(t.AddHours(-10).AddMinutes(-0.5), DateTime(2024, 1, 30, 23, 59, 30));
    // January 31 has no match in February, so the day is held at the last of the month, the 29th
    // in 2024. AddYears treats February 29 the same way.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    // Thirteen months back crosses two turns of the year, from January 2024 to December 2022.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ((t + TimeSpan(1, 0, 0)).Kind(), DateTimeKind::Local);
    // SpecifyKind changes the label without moving the time, so both values still compare as
    // equal.
    const DateTime u = DateTime::SpecifyKind(t, DateTimeKind::Utc);
    EXPECT_EQ(u, t);
    EXPECT_EQ(t - DateTime(2024, 1, 30, 9, 0, 0), TimeSpan(1, 1, 0, 0));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    DateTime m = t;
    m -= TimeSpan(0, 0, 1);
    EXPECT_EQ(m.Second(), 59);
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20).ToUnixTimeSeconds(), 1700000000);
    // Before 1970 whole units round down, not toward zero.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    // One tick after half a second before 1970 is -499.9999 ms, which rounds down to -500 and not
    // toward zero to -499.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).AddTicks(1).ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime::MinValue().ToUnixTimeSeconds(), -62135596800);
}

TEST_F(DateTimeZone, UtcAndLocalConversionsFollowTheZone) {
    // In POSIX rules the sign is turned round: "CST-8" is a zone eight hours ahead of UTC.
    SetZone("CST-8");
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value that is already local is not moved again, and the same holds for UTC in the line
    // below.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(DateTime::LocalUtcOffset(local), TimeSpan(8, 0, 0));
    // Unspecified reads as UTC going to local, and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 1, 1).ToLocalTime(), DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime(), DateTime(2023, 12, 31, 16, 0, 0));
    // The ends of the range clamp instead of failing.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc).ToLocalTime(),
              DateTime::MaxValue());
    // Read as local time, the first moment would fall eight hours before the start of the range,
    // so it stays where it is.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());

    // Five hours behind UTC, and four from the second Sunday in March to the first Sunday in
    // November.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 1, 1, 7, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 7, 1, 12, 0, 0));
    // Every instant around the spring change maps to local time and back.
    for (int minute = -90; minute <= 90; minute += 15) {
        // 07:00 UTC is 02:00 in this zone, the moment at which the clocks jump to 03:00. The loop
        // covers an hour and a half on both sides in quarter hours, so both offsets are used.
        const DateTime u = DateTime(2024, 3, 10, 7, 0, 0, DateTimeKind::Utc).AddMinutes(minute);
        EXPECT_EQ(u.ToLocalTime().ToUniversalTime(), u) << minute;
    }
}

TEST_F(DateTimeZone, IsoTextOfSaveRecords) {
    // A zone three and a half hours behind UTC, so the minutes of the offset have to be right as
    // well.
    SetZone("NST+3:30");
    struct Row {
        DateTime value;
        const char* text;
    };
    // The ending shows the kind: Z for UTC, an offset for local time and nothing for unspecified.
    // The fraction loses its closing zeros, so 120 ms is written as .12, and without a fraction
    // there is no point either.
    const Row rows[] = {
        {DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc), "2024-01-02T03:04:05Z"},
        {DateTime(2024, 1, 2, 3, 4, 5, 120, DateTimeKind::Utc), "2024-01-02T03:04:05.12Z"},
        {DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc).AddTicks(1), "2024-01-02T03:04:05.0000001Z"},
        {DateTime(2024, 1, 2, 3, 4, 5), "2024-01-02T03:04:05"},
        {DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Local), "2024-01-02T03:04:05-03:30"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.value.ToIsoString(), r.text);
        const auto back = DateTime::TryParseIso(r.text);
        ASSERT_TRUE(back.has_value()) << r.text;
        // Ticks and kind are compared one by one, because a plain comparison of dates would let a
        // lost kind pass.
        EXPECT_EQ(back->Ticks(), r.value.Ticks()) << r.text;
        EXPECT_EQ(back->Kind(), r.value.Kind()) << r.text;
    }
    SetZone("CST-8");
    EXPECT_EQ(DateTime(2024, 6, 1, 0, 0, 0, DateTimeKind::Local).ToIsoString(), "2024-06-01T00:00:00+08:00");
}

TEST_F(DateTimeZone, IsoTextFromElsewhereReadsAsLocalTimeOfThatInstant) {
    SetZone("CST-8");
    const DateTime t = DateTime::ParseIso("2024-01-02T03:04:05.1234567+02:00");
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    // 03:04:05 at +02:00 is 01:04:05 UTC and so 09:04:05 in a zone at +08:00. The seven digits of
    // the fraction are ticks, 1234567 of them.
    EXPECT_EQ(t, DateTime(2024, 1, 2, 9, 4, 5).AddTicks(1234567));
    // An offset may come without its colon. The hour and a half is added to reach UTC, which gives
    // 04:34:05.
    EXPECT_EQ(DateTime::ParseIso("2024-01-02T03:04:05-0130").ToUniversalTime(),
              DateTime(2024, 1, 2, 4, 34, 5));
    EXPECT_EQ(DateTime::ParseIso("2024-01-02"), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime::ParseIso("2024-01-02T03:04Z"), DateTime(2024, 1, 2, 3, 4, 0));
    // Digits after the seventh are cut off. Rounding would give 1234568 ticks.
    EXPECT_EQ(DateTime::ParseIso("2024-01-02T03:04:05.123456789Z").Ticks(),
              DateTime(2024, 1, 2, 3, 4, 5).Ticks() + 1234567);

    // The last entry but one is well formed, yet its instant lies an hour before the start of the
    // range. It has to come back as a format error like the others and not as a range error.
    const char* bad[] = {"",
                         "2024-1-02T03:04:05Z",
                         "2024-02-30T00:00:00",
                         "2024-01-02T24:00:00",
                         "2024-01-02 03:04:05",
                         "2024-01-02T03:04:05.Z",
                         "2024-01-02T03:04:05X",
                         "0000-01-01T00:00:00",
                         "2024-01-02T03:04:05+25:00",
                         "2024-01-02T03:04:05Z ",
                         "0001-01-01T00:00:00+01:00",
                         "２０２４-01-02"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::TryParseIso(text).has_value()) << text;
        EXPECT_THROW(DateTime::ParseIso(text), FormatException) << text;
    }
}

TEST(DateTime, CustomAndStandardTextForms) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-05 14:07:09.045");
    // Single letters write no leading zeros, and h counts to twelve, so 14 becomes 2 with PM.
    EXPECT_EQ(t.ToString("d/M/yy h:m:s tt"), "5/3/24 2:7:9 PM");
    EXPECT_EQ(t.ToString("dddd, MMMM dd"), "Tuesday, March 05");
    EXPECT_EQ(t.ToString("ddd MMM"), "Tue Mar");
    EXPECT_EQ(t.ToString("yyyy年MM月dd日"), "2024年03月05日");
    // Text in quotes and a character after a backslash are copied as they stand, even where they
    // are pattern letters.
    EXPECT_EQ(t.ToString("'HH' HH \\h"), "HH 14 h");
    // A pattern of one letter names a standard form, which is why "Q" below throws and is not
    // copied as text.
    EXPECT_EQ(t.ToString("o"), "2024-03-05T14:07:09.0450000");
    EXPECT_EQ(t.ToString("s"), "2024-03-05T14:07:09");
    EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
    // FFF leaves out closing zeros, and when no digit remains the point before it goes too.
    EXPECT_EQ(t.Date().ToString("ss.FFF"), "00");
    // On the twelve-hour clock the hour after midnight is written as 12, not 00.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0).ToString("hh:mm tt"), "12:30 AM");
    EXPECT_THROW(t.ToString("yyyy'open"), FormatException);
    EXPECT_THROW(t.ToString("Q"), FormatException);
}

TEST(DateTime, ParseExactReadsThePatternExactly) {
    const DateTime d = DateTime::ParseExact("2024-03-05", "yyyy-MM-dd");
    EXPECT_EQ(d, DateTime(2024, 3, 5));
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    // Each pattern writes the date and reads it back. The second holds only a twelve-hour figure,
    // so the PM mark is needed to get from 2 back to 14.
    for (const char* pattern :
         {"yyyy-MM-dd HH:mm:ss.fff", "d/M/yyyy h:mm:ss.FFF tt", "dddd dd MMMM yyyy HH:mm:ss.fff"})
        EXPECT_EQ(DateTime::ParseExact(t.ToString(pattern), pattern), t) << pattern;
    // Digits missing from a padded field, blanks at either end, other separators and days that do
    // not exist are all refused, with no trimming first.
    for (const char* text :
         {"2024-3-05", "2024-03-05 ", " 2024-03-05", "24-03-05", "2024-02-30", "", "2024/03/05"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyy-MM-dd").has_value()) << text;
        EXPECT_THROW(DateTime::ParseExact(text, "yyyy-MM-dd"), FormatException) << text;
    }
}

TEST(TimeSpan, PartsTotalsAndText) {
    // Five numbers are days, hours, minutes, seconds and milliseconds. Three are hours, minutes
    // and seconds.
    const TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
    EXPECT_EQ(s.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString(), "00:00:05");
    const TimeSpan n = TimeSpan::FromSeconds(-1.5);
    // Each part of a negative span carries the sign, so -1.5 s splits into -1 s and -500 ms, which
    // add up to the whole.
    EXPECT_EQ(n.Seconds(), -1);
    EXPECT_EQ(n.Milliseconds(), -500);
    EXPECT_EQ(n.ToString(), "-00:00:01.5000000");
    EXPECT_EQ(n.Duration(), TimeSpan::FromMilliseconds(1500));
    // Separators in a span pattern have to be escaped or quoted. A bare colon, which a date
    // pattern accepts, throws a few lines below.
    EXPECT_EQ(TimeSpan(0, 3, 4).ToString("mm\\:ss"), "03:04");
    EXPECT_EQ(TimeSpan(0, 3, 4).ToString("h'h 'm'm'"), "0h 3m");
    EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString("g"), "1:02:03");
    EXPECT_EQ(s.ToString("dd\\.hh"), "01.02");
    EXPECT_THROW(TimeSpan(0, 3, 4).ToString("mm:ss"), FormatException);
    // The magnitude of this value does not fit in a signed 64-bit number, so the text cannot be
    // made by simply turning the sign.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, ConversionsFromDoublesAndOverflow) {
    EXPECT_EQ(TimeSpan::FromSeconds(1e-8).Ticks(), 0);
    // 0.1 has no exact binary form, and the result must still be exactly a million ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(-0.25), -TimeSpan(0, 15, 0));
    // NaN is a bad argument, while a finite value that is too large is an overflow, and the two
    // throw different types.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Negate(), OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
}

TEST_F(DateTimeZone, UtcNowGoesThroughTheClockHook) {
    SetZone("CST-8");
    // The hook gives a time without a kind, and UtcNow takes it as UTC and labels it so.
    DateTime::SetUtcNowProvider([] { return DateTime(2030, 1, 1, 23, 30, 0); });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 1, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // Eight hours after 23:30 is 07:30 on the next day, so Today must follow the local date and
    // not the UTC one.
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 1, 2, 7, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 1, 2));
    // A local reading from the hook is converted, not relabelled.
    DateTime::SetUtcNowProvider([] { return DateTime(2030, 1, 2, 8, 0, 0, DateTimeKind::Local); });
    // 08:00 local time in this zone is midnight UTC.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 2, 0, 0, 0));
    DateTime::SetUtcNowProvider({});
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GE(DateTime::UtcNow().Year(), 2024);
    const std::int64_t system = static_cast<std::int64_t>(std::time(nullptr));
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_LE(std::llabs(DateTime::UtcNow().ToUnixTimeSeconds() - system), 5);
}

} // namespace
