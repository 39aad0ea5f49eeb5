/*
 * Forwards the date conversions to the library and keeps one cached UTC second of its own.
 * UtcSecond asks a real-time clock whether the cached value is still fresh, and SetRealtimeClock
 * swaps that clock and drops the cache. Both hold the same mutex, because they share the clock and
 * the cache.
 */
#include "core/util/InternalTimeUtil.h"

#include "library/MainThreadQueue.h"
#include "library/TimeUtils.h"

#include <mutex>

const DateTime InternalTimeUtil::Epoch = DateTime::UnixEpoch();

namespace {

// Guards the three variables below. It is not recursive, and g_clock runs while it is held, so a
// clock must not call back into UtcSecond or SetRealtimeClock.
std::mutex g_lock;
std::function<double()> g_clock;
std::uint32_t g_cacheUtcSecond = 0;
double g_lastCheckSec = 0.0;

double RealNow() {
    return g_clock ? g_clock() : VorLabs::MainThreadQueue::RealSeconds();
}

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero: for -1
// and 10 the quotient is 0 and the remainder -1, so the result is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b < 0) --q;
    return q;
}

} // namespace

// The conversions are the library's; only the cache differs.
double InternalTimeUtil::SecondsSinceEpoch() {
    return VorLabs::TimeUtils::SecondsSinceEpoch();
}
double InternalTimeUtil::ToEpochSeconds(const DateTime& timestamp) {
    return VorLabs::TimeUtils::ToEpochSeconds(timestamp);
}

double InternalTimeUtil::ToUtcMilliSecond(const DateTime& timestamp) {
    return static_cast<double>(FloorDiv(timestamp.Ticks() - Epoch.Ticks(), TimeSpan::TicksPerMillisecond));
}

std::uint32_t InternalTimeUtil::UtcSecond() {
    std::lock_guard lock(g_lock);
    const double now = RealNow();
    // Zero means nothing is cached yet. A clock that has gone backwards also forces a refresh,
    // otherwise the old second could stay in use until the clock caught up.
    if (g_cacheUtcSecond != 0 && now >= g_lastCheckSec && now - g_lastCheckSec <= CacheSeconds)
        return g_cacheUtcSecond;
    g_cacheUtcSecond = ToUtcSecond(DateTime::UtcNow());
    g_lastCheckSec = now;
    return g_cacheUtcSecond;
}

DateTime InternalTimeUtil::FromEpochSeconds(double totalSeconds) {
    return VorLabs::TimeUtils::FromEpochSeconds(totalSeconds);
}
std::uint32_t InternalTimeUtil::ToUtcSecond(const DateTime& timestamp) {
    return VorLabs::TimeUtils::ToUtcSecond(timestamp);
}
std::uint32_t InternalTimeUtil::ToUtcSecond(std::string_view timeDec) {
    return VorLabs::TimeUtils::ToUtcSecond(timeDec);
}
DateTime InternalTimeUtil::FromStrTimeDec(std::string_view timeDec) {
    return VorLabs::TimeUtils::FromStrTimeDec(timeDec);
}
bool InternalTimeUtil::TodayInRange(const DateTime& begin, const DateTime& end) {
    return VorLabs::TimeUtils::TodayInRange(begin, end);
}
bool InternalTimeUtil::TodayInRange(std::string_view strBegin, std::string_view strEnd) {
    return VorLabs::TimeUtils::TodayInRange(strBegin, strEnd);
}

void InternalTimeUtil::SetRealtimeClock(std::function<double()> clock) {
    std::lock_guard lock(g_lock);
    g_clock = std::move(clock);
    g_cacheUtcSecond = 0;
    g_lastCheckSec = 0.0;
}
