#pragma once
// The service layer's twin of the clock part of TimeUtils: the same conversions, a UTC second
// refreshed at most once per second of real time, and UTC milliseconds. Safe from any thread
// (service callbacks read it on their own threads).
#include "platform/lang/DateTime.h"

#include <cstdint>
#include <functional>
#include <string_view>

class InternalTimeUtil {
public:
    static const DateTime Epoch; // 1970-01-01 00:00:00 UTC
    static constexpr double CacheSeconds = 1.0;

    static double SecondsSinceEpoch();
    static double ToEpochSeconds(const DateTime& timestamp);
    // Floor of the milliseconds from Epoch to the value, the kind ignored.
    static double ToUtcMilliSecond(const DateTime& timestamp);

    // The current UTC second, recomputed at most once per second of real time.
    static std::uint32_t UtcSecond();

    static DateTime FromEpochSeconds(double totalSeconds);
    static std::uint32_t ToUtcSecond(const DateTime& timestamp);
    static std::uint32_t ToUtcSecond(std::string_view timeDec);
    static DateTime FromStrTimeDec(std::string_view timeDec);
    static bool TodayInRange(const DateTime& begin, const DateTime& end);
    static bool TodayInRange(std::string_view strBegin, std::string_view strEnd);

    // The real-time clock of the refresh (a steady clock, readable from any thread, unless a
    // test gives another; empty restores it). Also forgets the cached second.
    static void SetRealtimeClock(std::function<double()> clock);
};
