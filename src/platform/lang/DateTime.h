#pragma once
// Calendar values as the game's rules use them: 100-nanosecond ticks from 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59.9999999, with a kind (UTC, local or unspecified). Arithmetic and comparison
// ignore the kind; converting between UTC and local time goes through the C library's time zone
// (TZ), so tests can pick one. UtcNow goes through a replaceable clock so the engine can drive it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Throw ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Fractions are kept to the tick (truncated toward zero); NaN throws ArgumentException,
    // a value beyond the range throws OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Parts of the span, each carrying the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const; // throws OverflowException for MinValue
    TimeSpan Negate() const;   // likewise

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c"/"t"/"T" (as above), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"), or a
    // custom pattern of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, 'quoted' text and
    // \-escaped characters (any other character throws FormatException, as ':' must be escaped).
    std::string ToString(std::string_view format) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan o);
    TimeSpan& operator-=(TimeSpan o);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // Throw ArgumentOutOfRangeException for ticks or calendar fields out of range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // UTC values from Unix time.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Whole seconds / milliseconds from 1970-01-01 to this value's clock reading, rounded toward
    // negative infinity; the kind is ignored, so convert local values with ToUniversalTime first.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // The current time. UtcNow reads the clock hook when one is set, else the system clock.
    static DateTime UtcNow();
    static DateTime Now();   // UtcNow converted to local time
    static DateTime Today(); // the local date at midnight
    // An empty function restores the system clock. The hook may be called from any thread.
    static void SetUtcNowProvider(std::function<DateTime()> provider);

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, 0); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // throws ArgumentOutOfRangeException

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    ::DayOfWeek DayOfWeek() const;
    int DayOfYear() const; // 1..366
    DateTime Date() const; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // All throw ArgumentOutOfRangeException when the result leaves year 1..9999. Fractional
    // amounts are kept to the tick, truncated toward zero.
    DateTime Add(TimeSpan value) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const; // the day is limited to the new month's length
    DateTime AddYears(int years) const;

    // Utc stays; Local and Unspecified are read as local time. Results are clamped to the range.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    // The device zone's offset from UTC at a local time.
    static TimeSpan LocalUtcOffset(const DateTime& localTime);

    // The save records' ISO 8601 text: "yyyy-MM-ddTHH:mm:ss", then "." and up to seven fraction
    // digits without trailing zeros (nothing when the fraction is zero), then "Z" for UTC, the
    // offset "+hh:mm" for local time, nothing for unspecified.
    std::string ToIsoString() const;
    // Reads that text (also a date alone): "Z" gives a UTC value, an offset gives the local time
    // of that instant (kind Local), no zone gives an unspecified value.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    static DateTime ParseIso(std::string_view text); // throws FormatException

    // "MM/dd/yyyy HH:mm:ss", invariant.
    std::string ToString() const;
    // Standard "d", "D", "t", "T", "g", "G", "s", "u", "o"/"O", "M", "y", or a custom pattern of
    // d, dd, ddd, dddd, M, MM, MMM, MMMM, y, yy, yyy, yyyy, h, hh, H, HH, m, mm, s, ss,
    // f..fffffff, F..FFFFFFF, t, tt, K, z, zz, zzz, ':' and '/', 'quoted' text and \-escapes.
    // Invariant culture (English month and day names, AM/PM). Throws FormatException.
    std::string ToString(std::string_view format) const;
    // The same patterns read back, exactly (no extra white space). A parsed zone ("K", "z")
    // gives the local time of that instant; otherwise the result is unspecified.
    static DateTime ParseExact(std::string_view text, std::string_view format); // throws FormatException
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    DateTime operator+(TimeSpan t) const { return Add(t); }
    DateTime operator-(TimeSpan t) const { return Subtract(t); }
    TimeSpan operator-(const DateTime& other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
    DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int /*unchecked*/)
        : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
