#pragma once
// Wall-clock questions: the current UTC second (cached for 0.1 s of real time), conversions
// between Unix seconds and calendar values, "yyyy-MM-dd" dates, and day, week and month tests.
// Local time is the device's zone (TZ). Main thread.
#include "platform/lang/DateTime.h"

#include <cstdint>
#include <string_view>

namespace VorLabs {

class TimeUtils {
public:
    static const DateTime Epoch; // 1970-01-01 00:00:00 UTC

    // Seconds of real time a cached UtcSecond stays valid.
    static constexpr float CacheSeconds = 0.1f;

    // Whole seconds from Epoch to now (UTC), as a double.
    static double SecondsSinceEpoch();
    // Whole seconds (floor) from Epoch to the value; the kind is ignored.
    static double ToEpochSeconds(const DateTime& timestamp);

    // The current UTC second, recomputed at most every 0.1 s of real time (engine time since
    // start-up, unaffected by the time scale).
    static std::uint32_t UtcSecond();
    static std::uint32_t FetchCurUtcInSecond() { return UtcSecond(); }

    // Epoch plus the seconds, as local time.
    static DateTime FromEpochSeconds(double totalSeconds);
    static DateTime GetDatetimeFromUtcsecond(double utcSeconds) { return FromEpochSeconds(utcSeconds); }

    // Whole seconds (floor) from Epoch to the value, the kind ignored; modulo 2^32 outside
    // 1970..2106.
    static std::uint32_t ToUtcSecond(const DateTime& timestamp);
    static std::uint32_t ToUtcSecond(std::string_view timeDec);

    // Epoch for an empty text; else the text read exactly as "yyyy-MM-dd" (midnight, kind
    // unspecified). Throws FormatException for any other form.
    static DateTime FromStrTimeDec(std::string_view timeDec);

    // begin < today's local date < end.
    static bool TodayInRange(const DateTime& begin, const DateTime& end);
    // False when both are empty; else FromStrTimeDec(begin) <= local now <= FromStrTimeDec(end)
    // (an empty end is 1970-01-01, so the range is over).
    static bool TodayInRange(std::string_view strBegin, std::string_view strEnd);

    // The UTC second of local midnight at the start of the day holding `timestamp` (a UTC
    // second), or of today for 0. Right across daylight-saving changes.
    static std::uint32_t GetDayBegin(std::uint32_t timestamp);

    static bool IsSameDay(const DateTime& dt1, const DateTime& dt2);
    // Weeks run Monday to Sunday.
    static bool IsSameWeek(const DateTime& dt1, const DateTime& dt2);
    static bool IsSameMonth(const DateTime& dt1, const DateTime& dt2);
    // Calendar days between the two dates (times of day dropped), never negative.
    static int GetTimeSpanDays(const DateTime& dt1, const DateTime& dt2);
    static int GetMonthNumberDay(int year, int month);

    // Forgets the cached second (tests).
    static void ResetCache();

    static std::uint32_t _CacheUtcSecond;
    static float _lastCheckSec;
};

} // namespace VorLabs
