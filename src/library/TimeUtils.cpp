/*
 * Converts between DateTime values, whole seconds since the Unix epoch and date strings, and
 * compares dates by calendar day, week and month. Conversions to seconds share FloorSeconds, and
 * UtcSecond puts a short cache, timed by the engine's clock, in front of the system time. The
 * comparisons use the dates as given, without zone conversion, so both arguments should be in the
 * same zone.
 */
#include "library/TimeUtils.h"

#include "platform/engine/Time.h"

#include <cstdlib>

namespace VorLabs {

const DateTime TimeUtils::Epoch = DateTime::UnixEpoch();
// Zero means nothing is cached yet.
std::uint32_t TimeUtils::_CacheUtcSecond = 0;
float TimeUtils::_lastCheckSec = 0.f;

namespace {

// Floor of whole seconds between two tick counts, in integers so that no double rounding
// creeps in near a second boundary.
std::int64_t FloorSeconds(std::int64_t ticks) {
    std::int64_t s = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so half a second before the epoch would give 0; this step
    // makes it -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --s;
    return s;
}

} // namespace

double TimeUtils::ToEpochSeconds(const DateTime& timestamp) {
    return static_cast<double>(FloorSeconds(timestamp.Ticks() - Epoch.Ticks()));
}

double TimeUtils::SecondsSinceEpoch() {
    return ToEpochSeconds(DateTime::UtcNow());
}

std::uint32_t TimeUtils::UtcSecond() {
    const float now = Time::realtimeSinceStartup();
    // A clock that went back (a restarted engine) refreshes too.
    if (_CacheUtcSecond != 0 && now >= _lastCheckSec && now - _lastCheckSec <= CacheSeconds)
        return _CacheUtcSecond;
    _CacheUtcSecond = ToUtcSecond(DateTime::UtcNow());
    _lastCheckSec = now;
    return _CacheUtcSecond;
}

DateTime TimeUtils::FromEpochSeconds(double totalSeconds) {
    return Epoch.AddSeconds(totalSeconds).ToLocalTime();
}

std::uint32_t TimeUtils::ToUtcSecond(const DateTime& timestamp) {
    // Ticks are used without zone conversion, so the argument must already be in UTC.
    return static_cast<std::uint32_t>(FloorSeconds(timestamp.Ticks() - Epoch.Ticks()));
}

std::uint32_t TimeUtils::ToUtcSecond(std::string_view timeDec) {
    return ToUtcSecond(FromStrTimeDec(timeDec));
}

DateTime TimeUtils::FromStrTimeDec(std::string_view timeDec) {
    // Empty text reads as the epoch, not as an error.
    if (timeDec.empty()) return Epoch;
    return DateTime::ParseExact(timeDec, "yyyy-MM-dd");
}

bool TimeUtils::TodayInRange(const DateTime& begin, const DateTime& end) {
    const DateTime today = DateTime::Today();
    // Both ends are exclusive and today is midnight, so a begin of today's midnight does not count
    // yet.
    return begin < today && today < end;
}

bool TimeUtils::TodayInRange(std::string_view strBegin, std::string_view strEnd) {
    if (strBegin.empty() && strEnd.empty()) return false;
    const DateTime now = DateTime::Now();
    // An empty begin is the epoch and leaves the range open at the start. The end is midnight as
    // its day begins, so "2030-05-10" stops matching just after 00:00 that day.
    return FromStrTimeDec(strBegin) <= now && now <= FromStrTimeDec(strEnd);
}

std::uint32_t TimeUtils::GetDayBegin(std::uint32_t timestamp) {
    // Zero asks for the current day.
    const DateTime local = timestamp != 0 ? GetDatetimeFromUtcsecond(timestamp) : DateTime::Now();
    // Local midnight goes back to UTC through the zone's offset of that day, not of 1970.
    const DateTime midnight = DateTime::SpecifyKind(local.Date(), DateTimeKind::Local);
    return ToUtcSecond(midnight.ToUniversalTime());
}

bool TimeUtils::IsSameDay(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Year() == dt2.Year() && dt1.DayOfYear() == dt2.DayOfYear();
}

bool TimeUtils::IsSameWeek(const DateTime& dt1, const DateTime& dt2) {
    const DateTime& late = dt1 > dt2 ? dt1 : dt2;
    const DateTime& early = dt1 > dt2 ? dt2 : dt1;
    const int days = (late.Date() - early.Date()).Days();
    if (days >= 7) return false;
    // Weeks run from Monday, so Sunday counts as 7.
    const int weekday = late.DayOfWeek() == ::DayOfWeek::Sunday ? 7 : static_cast<int>(late.DayOfWeek());
    // For a late date on Wednesday (3), Monday is 2 days back and in the same week; Sunday is 3
    // back and not.
    return days < weekday;
}

bool TimeUtils::IsSameMonth(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Year() == dt2.Year() && dt1.Month() == dt2.Month();
}

int TimeUtils::GetTimeSpanDays(const DateTime& dt1, const DateTime& dt2) {
    // Times of day are dropped first: 23:59 and 00:01 the next day are one day apart.
    return std::abs((dt1.Date() - dt2.Date()).Days());
}

int TimeUtils::GetMonthNumberDay(int year, int month) {
    return DateTime::DaysInMonth(year, month);
}

// Makes the next UtcSecond call read the system clock again.
void TimeUtils::ResetCache() {
    _CacheUtcSecond = 0;
    _lastCheckSec = 0.f;
}

} // namespace VorLabs
