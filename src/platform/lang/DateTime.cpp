/*
 * Implements calendar dates and durations as counts of 100-nanosecond ticks, with conversion to
 * and from local time and pattern-driven text. A DateTime is a tick count from 0001-01-01 plus a
 * kind; calendar fields are worked out from the ticks on demand, and the adding methods end in a
 * range check on the new ticks. Formatting and exact parsing both expand one-letter patterns
 * first, then walk the pattern run by run with the same token letters. Parsers collect clock
 * fields and an optional zone offset, check them, and let FromZoned choose the kind of the result.
 * The replaceable clock behind UtcNow is the one piece of shared mutable state here and is guarded
 * by a mutex.
 */
#include "platform/lang/DateTime.h"

#include "platform/lang/Exceptions.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;

// Entry m is the number of days before month m + 1, so with months counted from 1, days[m] -
// days[m - 1] is the length of month m: for February 59 - 31 = 28.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Used for both writing and reading, so text stays English whatever the device's locale. The
// abbreviated forms are the first three letters of each name.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
// Starts at Sunday because DayOfWeek() numbers Sunday as 0 and its result indexes this table.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

[[noreturn]] void ThrowRange(const char* what) {
    throw ArgumentOutOfRangeException(what);
}

// 2024 and 2000 are leap years, 1900 is not. Expects a year already checked by the caller.
bool Leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Midnight of a calendar date as ticks. The month is checked before it indexes the table, and the
// day against the real length of that month, so 29 February passes only in leap years.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        ThrowRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        ThrowRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t y = year - 1;
    // Whole years before this one, plus one day for each leap year among them, plus the days
    // before this month and day. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162 days.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * kTicksPerDay;
}

// Second 60 is refused, so a leap second has no representation. 01:02:03 becomes 3723 seconds
// before scaling to ticks.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        ThrowRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

// The calendar fields of one tick count; month, day and dayOfYear all count from 1.
struct Civil {
    int year, month, day, dayOfYear;
};

// Inverse of DateToTicks for ticks that are not negative. It peels off whole 400-year, 100-year,
// 4-year and 1-year blocks of 146097, 36524, 1461 and 365 days; n is what remains after each step,
// so the steps cannot be reordered.
Civil CivilFromTicks(std::int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year block would count as a fifth century. For 2000-12-31, 146096 days
    // remain and 146096 / 36524 is 4; capped at 3, the date stays in 2000 instead of moving into
    // the next year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // The same cap for the 366th day of a leap year: 1460 / 365 is 4, and capping at 3 leaves n at
    // 365, which becomes dayOfYear 366.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const int* days = Leap(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    // Ends by December at the latest, since the table's last entry is the length of the year and n
    // is below it.
    while (n >= days[m])
        ++m;
    c.month = m;
    c.day = n - days[m - 1] + 1;
    return c;
}

// C++ division rounds toward zero, which would put the last moments before 1970 into second 0.
// Rounding down gives -1 for -1 / 10000000. Expects b to be non-zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Whole units plus the fraction, kept to the tick and truncated toward zero.
std::int64_t DoubleToTicks(double value, std::int64_t ticksPerUnit, bool overflowAsRange) {
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // The range is tested before the cast below, because converting a double that int64 cannot
    // hold is undefined behaviour.
    const double limit = static_cast<double>(INT64_MAX) / static_cast<double>(ticksPerUnit);
    if (!(value < limit && value > -limit)) {
        // The DateTime adders pass true and get the argument range exception; the TimeSpan
        // factories pass false and get the overflow one.
        if (overflowAsRange)
            ThrowRange("The added or subtracted value results in an un-representable DateTime.");
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    // Scaling the two parts apart keeps the ticks of large values, which the 53-bit precision of
    // one double product would lose. 1.5 seconds gives 10000000 + 5000000; for -1.5 both parts are
    // negative.
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    return whole * ticksPerUnit + static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
}

// out receives the wrapped sum even on overflow, so callers test the result before they use it.
bool AddOverflows(std::int64_t a, std::int64_t b, std::int64_t& out) {
    return __builtin_add_overflow(a, b, &out);
}

// Offset of the device's time zone from UTC, in seconds, at a UTC instant given in ticks.
std::int64_t LocalOffsetSecondsAtUtcTicks(std::int64_t utcTicks) {
    tzset(); // pick up a changed TZ (tests change it; localtime_r alone may not look again)
    // Rounds down so that a fraction of a second before 1970 belongs to the second it lies in.
    const std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, kTicksPerSecond));
    std::tm tm{};
    // If the system cannot break the time down, the device is treated as being on UTC.
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return tm.tm_gmtoff;
}

// Used by the two zone conversions, so a value within an offset of either end of the range stops
// at that end instead of throwing.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < DateTime::MinTicks   ? DateTime::MinTicks
           : ticks > DateTime::MaxTicks ? DateTime::MaxTicks
                                        : ticks;
}

// Offset at a local clock reading: the offset whose UTC instant maps back to that reading. A reading
// skipped by a forward change uses the offset before it; a repeated reading uses the first one.
std::int64_t LocalOffsetSecondsAtLocalTicks(std::int64_t localTicks) {
    // The first guess reads the local clock as if it were UTC, which can fall on the wrong side of
    // an offset change. Suppose the offset goes from +1 h to +2 h at 01:00 UTC. For a local 01:30
    // the guess is +2 h, but that points to 23:30 UTC, where +1 h holds; trying +1 h gives 00:30
    // UTC, which confirms it, and +1 h is returned.
    const std::int64_t guess = LocalOffsetSecondsAtUtcTicks(localTicks);
    const std::int64_t atGuess = LocalOffsetSecondsAtUtcTicks(localTicks - guess * kTicksPerSecond);
    if (atGuess == guess) return guess;
    const std::int64_t atSecond = LocalOffsetSecondsAtUtcTicks(localTicks - atGuess * kTicksPerSecond);
    return atSecond == atGuess ? atGuess : guess;
}

// Holds the replacement clock; empty means the system clock. Touch it only with ProviderMutex()
// held, as UtcNow and SetUtcNowProvider do.
std::function<DateTime()>& Provider() {
    static std::function<DateTime()> provider;
    return provider;
}
std::mutex& ProviderMutex() {
    static std::mutex m;
    return m;
}

// ---- text ---------------------------------------------------------------------------------------

void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    // The sign goes before the zeros and does not count as a digit: -5 with two digits gives
    // "-05". Longer numbers are not cut, so 123 with two digits stays "123".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Length of the run of equal characters starting at i, such as 4 for "yyyy". It is at least 1
// while i is inside the text, which is what makes the pattern loops advance.
int RepeatCount(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i])
        ++j;
    return static_cast<int>(j - i);
}

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// A pattern of exactly one character is a standard format, and an unknown one throws. To use a
// single custom token, write it with a percent sign: "%d" has two characters, comes back as it is,
// and the loops skip the sign. The expansions are literals, so the returned view stays valid.
std::string_view ExpandStandard(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    // The Z is quoted text, so it is printed for every kind and the clock is not converted.
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        throw FormatException("Input string was not in a correct format.");
    }
}

// An offset of 19800 seconds prints as "+5", "+05" or "+05:30" for token lengths 1, 2 and 3. Zero
// takes the plus sign; seconds of an offset are dropped.
void AppendOffset(std::string& out, std::int64_t offsetSeconds, int tokenLength) {
    out += offsetSeconds < 0 ? '-' : '+';
    const std::int64_t a = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const std::int64_t hours = a / 3600, minutes = (a % 3600) / 60;
    if (tokenLength == 1) {
        out += std::to_string(hours);
    } else {
        AppendPadded(out, hours, 2);
        if (tokenLength >= 3) {
            out += ':';
            AppendPadded(out, minutes, 2);
        }
    }
}

// Ticks of a Utc value are an instant, while those of the other kinds are a local clock reading,
// so they need different lookups.
std::int64_t OffsetSecondsFor(const DateTime& dt) {
    if (dt.Kind() == DateTimeKind::Utc) return LocalOffsetSecondsAtUtcTicks(dt.Ticks());
    return LocalOffsetSecondsAtLocalTicks(dt.Ticks());
}

// Reads exactly n digits (or 1..n when flexible) at text[pos].
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    int v = 0;
    // The upper limit keeps digits for the next token: in "20240506" a four-digit year stops
    // before the month.
    while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // On failure value keeps its old content, but pos may have moved; the callers give up the
    // whole parse then.
    if (count < minDigits) return false;
    value = v;
    return true;
}

// Reads a zone such as "Z", "+02", "+0200" or "+02:00". True with offsetSeconds still empty means
// no zone was found, which is allowed; false means a sign was followed by something malformed.
bool ReadOffset(std::string_view text, std::size_t& pos, bool allowZ,
                std::optional<std::int64_t>& offsetSeconds) {
    if (pos >= text.size()) return true; // no zone is allowed for K
    if (allowZ && text[pos] == 'Z') {
        ++pos;
        offsetSeconds = 0;
        return true;
    }
    // Nothing is consumed here. Text that does not belong is left for the caller's own matching or
    // its end-of-text check to refuse.
    if (text[pos] != '+' && text[pos] != '-') return true;
    const bool negative = text[pos] == '-';
    ++pos;
    int hours = 0, minutes = 0;
    if (!ReadDigits(text, pos, 2, 2, hours)) return false;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, minutes)) return false;
    } else if (pos + 1 < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (!ReadDigits(text, pos, 2, 2, minutes)) return false;
    }
    // The minutes are checked apart from the hours, so offsets up to 14:59 pass.
    if (hours > 14 || minutes > 59) return false;
    const std::int64_t s = hours * 3600 + minutes * 60;
    offsetSeconds = negative ? -s : s;
    return true;
}

// An offset turns the clock reading into an instant: 12:00 at +02:00 is 10:00 UTC. The result is
// then shown in local time, except when the caller asked for Utc on a Z and there was one. Without
// an offset the reading is kept as Unspecified.
DateTime FromZoned(std::int64_t clockTicks, std::optional<std::int64_t> offsetSeconds, bool utcForZ,
                   bool zWasGiven) {
    if (!offsetSeconds) return DateTime(clockTicks, DateTimeKind::Unspecified);
    const std::int64_t utc = clockTicks - *offsetSeconds * kTicksPerSecond;
    // Tested here because both parsing callers catch FormatException and return nullopt, whereas
    // the constructor would throw a different exception.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks)
        throw FormatException("The UTC time represented is out of range.");
    const DateTime u(utc, DateTimeKind::Utc);
    if (utcForZ && zWasGiven) return u;
    return u.ToLocalTime();
}

} // namespace

// ---- TimeSpan -----------------------------------------------------------------------------------

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_((static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds) *
             TicksPerSecond) {}

// Parts may be negative or exceed their unit, so 25 hours is one day and one hour. The sum is
// taken in milliseconds, where even the largest int of days fits 64 bits (about 1.9e17), and is
// checked before the multiplication that could overflow.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t ms =
        (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    if (ms > INT64_MAX / TicksPerMillisecond || ms < INT64_MIN / TicksPerMillisecond)
        ThrowRange("TimeSpan overflowed because the duration is too long.");
    ticks_ = ms * TicksPerMillisecond;
}

// Fractions are kept to the tick, so 0.5 gives 12 hours. NaN and values too long for 64-bit ticks
// throw.
TimeSpan TimeSpan::FromDays(double value) {
    return TimeSpan(DoubleToTicks(value, TicksPerDay, false));
}
TimeSpan TimeSpan::FromHours(double value) {
    return TimeSpan(DoubleToTicks(value, TicksPerHour, false));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return TimeSpan(DoubleToTicks(value, TicksPerMinute, false));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return TimeSpan(DoubleToTicks(value, TicksPerSecond, false));
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(DoubleToTicks(value, TicksPerMillisecond, false));
}

// The most negative tick count has no positive counterpart in 64 bits, so it is refused before the
// sign change.
TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan& TimeSpan::operator+=(TimeSpan o) {
    std::int64_t r = 0;
    // The sum goes to r first, so a span whose addition throws keeps its old value.
    if (AddOverflows(ticks_, o.ticks_, r))
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    ticks_ = r;
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan o) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r))
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    ticks_ = r;
    return *this;
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Work on the magnitude as unsigned so MinValue has one too.
    const bool negative = ticks_ < 0;
    // Unsigned subtraction wraps, so the most negative value gives 2^63, which the signed type
    // could not hold.
    const std::uint64_t a =
        negative ? 0ull - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    // Days take everything above 24 hours, while the smaller units are remainders: 90 minutes is 1
    // hour and 30 minutes, and "mm" alone prints 30.
    const std::uint64_t days = a / TicksPerDay;
    const int hours = static_cast<int>((a / TicksPerHour) % 24);
    const int minutes = static_cast<int>((a / TicksPerMinute) % 60);
    const int seconds = static_cast<int>((a / TicksPerSecond) % 60);
    const int fraction = static_cast<int>(a % TicksPerSecond);
    std::string out;
    // Left-pads to seven digits before cutting, so that places keep their meaning. 5000 ticks
    // become "0005000", which gives "000" for three digits and "0005" when trimmed from seven. The
    // fraction is below 10000000, so the padding count cannot go negative.
    auto fractionDigits = [&](int n, bool trim) {
        std::string f = std::to_string(fraction);
        f.insert(0, 7 - f.size(), '0');
        f.resize(static_cast<std::size_t>(n));
        if (trim)
            while (!f.empty() && f.back() == '0')
                f.pop_back();
        return f;
    };
    // The constant form prints days and fraction only when they are non-zero, for example
    // "1.02:03:04.5000000", or "02:03:04" without them.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days > 0) out += std::to_string(days) + ".";
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) out += "." + fractionDigits(7, false);
        return out;
    }
    // The same span as above is "1:2:03:04.5" in the short form and "1:02:03:04.5000000" in the
    // full one, which writes days and all seven fraction digits even when they are zero.
    if (format == "g" || format == "G") {
        const bool full = format == "G";
        if (negative) out += '-';
        if (days > 0 || full) out += std::to_string(days) + ":";
        AppendPadded(out, hours, full ? 2 : 1);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (full) {
            out += "." + fractionDigits(7, false);
        } else if (fraction != 0) {
            out += "." + fractionDigits(7, true);
        }
        return out;
    }
    // A custom pattern prints the magnitude only; a negative span gets no minus sign here.
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = RepeatCount(format, i);
        switch (c) {
        case 'd':
            if (n > 8) ThrowBadFormat();
            AppendPadded(out, static_cast<std::int64_t>(days), n);
            i += static_cast<std::size_t>(n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) ThrowBadFormat();
            AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
            i += static_cast<std::size_t>(n);
            break;
        case 'f':
        case 'F':
            // A tick is the seventh decimal, so there are no further digits to print.
            if (n > 7) ThrowBadFormat();
            out += fractionDigits(n, c == 'F');
            i += static_cast<std::size_t>(n);
            break;
        case '\'':
        case '"': {
            // Text up to the same quote character is copied without being read as tokens, so a
            // pattern can hold double quotes inside single ones. An unclosed quote is an error.
            const std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) ThrowBadFormat();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) ThrowBadFormat();
            out += format[i + 1];
            i += 2;
            break;
        case '%':
            ++i;
            break;
        default:
            // Separators are not tokens here: "hh:mm" throws, and the colon must be quoted or put
            // after a backslash.
            ThrowBadFormat();
        }
    }
    return out;
}

// ---- DateTime -----------------------------------------------------------------------------------

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        ThrowRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
    // The date and time parts have already been checked by the initialiser, so a bad date is
    // reported before a bad millisecond.
    if (millisecond < 0 || millisecond >= 1000) ThrowRange("Millisecond must be between 0 and 999.");
    ticks_ += static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The limits are derived from the tick range and tested before the multiplication, so the
    // product cannot overflow.
    constexpr std::int64_t minS = -UnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t maxS = (MaxTicks - UnixEpochTicks) / kTicksPerSecond;
    if (seconds < minS || seconds > maxS)
        ThrowRange("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs)
        ThrowRange("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Half a second before 1970 is second -1. The ticks are counted as they stand, so convert a
    // Local value with ToUniversalTime first.
    return FloorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    std::function<DateTime()> provider;
    {
        // The lock covers only the copy. The provider runs outside it, so it may itself call
        // SetUtcNowProvider without a deadlock, and a slow one blocks nobody.
        std::lock_guard lock(ProviderMutex());
        provider = Provider();
    }
    if (provider) {
        const DateTime t = provider();
        // A Local reading is converted; the other kinds are taken as UTC clock readings already.
        return t.kind_ == DateTimeKind::Local ? t.ToUniversalTime() : SpecifyKind(t, DateTimeKind::Utc);
    }
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 nanoseconds; the rest is dropped.
    return DateTime(UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    // Goes through UtcNow, so a replaced clock also governs Now and Today.
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

// An empty function brings back the system clock. The change applies to all threads from their
// next UtcNow call.
void DateTime::SetUtcNowProvider(std::function<DateTime()> provider) {
    std::lock_guard lock(ProviderMutex());
    Provider() = std::move(provider);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) ThrowRange("Year must be between 1 and 9999.");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // The month is checked before it indexes the table; IsLeapYear checks the year.
    if (month < 1 || month > 12) ThrowRange("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Each calendar getter repeats the whole conversion from ticks. Code that needs several fields
// should call CivilFromTicks once, as ToString does.
int DateTime::Year() const {
    return CivilFromTicks(ticks_).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks_).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilFromTicks(ticks_).dayOfYear;
}

::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    // Ticks count from a midnight, so the remainder of a day is exactly the time of day. The kind
    // is kept.
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, 0);
}

// The other adders for fixed units end here. The sum is plain clock arithmetic with the kind kept:
// a day added to a Local value leaves the same clock reading even across an offset change.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t r = 0;
    if (AddOverflows(ticks_, ticks, r) || r < MinTicks || r > MaxTicks)
        ThrowRange("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(r, kind_, 0);
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // This value cannot be negated in 64 bits, so it is reported as out of range before the sign
    // change.
    if (value.Ticks() == INT64_MIN)
        ThrowRange("The added or subtracted value results in an un-representable DateTime.");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerMillisecond, true));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(DoubleToTicks(value, kTicksPerSecond, true));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerMinute, true));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(DoubleToTicks(value, TimeSpan::TicksPerHour, true));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(DoubleToTicks(value, kTicksPerDay, true));
}

// Moves by calendar months and keeps the time of day. For 31 January 2024 plus one month, total is
// 2024 * 12 + 0 + 1 = 24289, which is year 2024 and month 2; the day is then cut to 29.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) ThrowRange("Months value must be between +/-120000.");
    const Civil c = CivilFromTicks(ticks_);
    const long long total = static_cast<long long>(c.year) * 12 + (c.month - 1) + months;
    // Rounds down for a negative total, so the month below stays within 1 to 12.
    const long long year = total >= 0 ? total / 12 : (total - 11) / 12;
    const int month = static_cast<int>(total - year * 12) + 1;
    // Must precede DaysInMonth, which would throw its own message for such a year.
    if (year < 1 || year > 9999)
        ThrowRange("The added or subtracted value results in an un-representable DateTime.");
    const int y = static_cast<int>(year);
    int day = c.day;
    const int dim = DaysInMonth(y, month);
    if (day > dim) day = dim;
    return DateTime(DateToTicks(y, month, day) + ticks_ % kTicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
    // Bounds the product so that it neither overflows nor exceeds the limit of AddMonths. 29
    // February plus one year becomes 28 February through the same day cut.
    if (years < -10000 || years > 10000)
        ThrowRange("The added or subtracted value results in an un-representable DateTime.");
    return AddMonths(years * 12);
}

// An Unspecified value is read as local time here, while ToLocalTime reads it as UTC. Calling one
// and then the other on such a value therefore applies an offset both ways.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const std::int64_t offset = LocalOffsetSecondsAtLocalTicks(ticks_);
    return DateTime(Clamp(ticks_ - offset * kTicksPerSecond), DateTimeKind::Utc, 0);
}

// Works from the UTC instant, for which there is a single offset, so no search is needed as in the
// other direction.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t offset = LocalOffsetSecondsAtUtcTicks(ticks_);
    return DateTime(Clamp(ticks_ + offset * kTicksPerSecond), DateTimeKind::Local, 0);
}

// Takes the ticks as a local clock reading whatever the kind says.
TimeSpan DateTime::LocalUtcOffset(const DateTime& localTime) {
    return TimeSpan(LocalOffsetSecondsAtLocalTicks(localTime.ticks_) * kTicksPerSecond);
}

std::string DateTime::ToIsoString() const {
    // The fraction and its dot vanish when zero, and K writes Z, an offset or nothing by kind: a
    // Utc value gives "2024-05-06T07:08:09Z". TryParseIso reads these forms back.
    return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

// Accepts a date alone, or a date, T, hours and minutes, then optional seconds, fraction and zone.
// Bad text gives nullopt, not an exception.
std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    auto expect = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    if (!ReadDigits(text, pos, 4, 4, year) || !expect('-') || !ReadDigits(text, pos, 2, 2, month) ||
        !expect('-') || !ReadDigits(text, pos, 2, 2, day))
        return std::nullopt;
    std::int64_t fraction = 0;
    std::optional<std::int64_t> offset;
    bool z = false;
    // A date on its own is midnight of Unspecified kind; a zone can only follow a time.
    if (pos < text.size()) {
        if (!expect('T') || !ReadDigits(text, pos, 2, 2, hour) || !expect(':') ||
            !ReadDigits(text, pos, 2, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, 2, second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Beyond the tick, further digits are dropped.
                    if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
                    // Counts dropped digits too, so the scaling loop below runs only for short
                    // fractions: ".5" reads 5 and is multiplied up to 5000000 ticks.
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                for (int d = digits; d < 7; ++d)
                    fraction *= 10;
            }
        }
        // Noted before ReadOffset moves pos. "Z" and "+00:00" both give offset 0, but only the
        // first makes the result Utc; the second ends in local time.
        z = pos < text.size() && text[pos] == 'Z';
        if (!ReadOffset(text, pos, true, offset)) return std::nullopt;
        if (pos != text.size()) return std::nullopt;
    }
    // Year and month are tested first because DaysInMonth throws on bad ones, and this method must
    // not. Once this passes, DateToTicks and TimeToTicks cannot throw either.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    const std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    try {
        return FromZoned(ticks, offset, true, z);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

DateTime DateTime::ParseIso(std::string_view text) {
    if (auto v = TryParseIso(text)) return *v;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    // The default is set before the expansion, which would otherwise return the empty pattern as
    // it is.
    if (format.empty()) format = "G";
    format = ExpandStandard(format);
    const Civil c = CivilFromTicks(ticks_);
    const int hour = Hour();
    const int fraction = static_cast<int>(ticks_ % kTicksPerSecond);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const int n = RepeatCount(format, i);
        auto take = [&](int count) { i += static_cast<std::size_t>(count); };
        switch (ch) {
        case 'd':
            // One or two letters print the number, three the short name ("Mon"), four or more the
            // full name. Months follow the same rule.
            if (n <= 2) {
                AppendPadded(out, c.day, n);
            } else {
                const char* name = kDayNames[static_cast<int>(DayOfWeek())];
                out += n == 3 ? std::string(name, 3) : std::string(name);
            }
            take(n);
            break;
        case 'M':
            if (n <= 2) {
                AppendPadded(out, c.month, n);
            } else {
                const char* name = kMonthNames[c.month - 1];
                out += n == 3 ? std::string(name, 3) : std::string(name);
            }
            take(n);
            break;
        case 'y':
            if (n <= 2) {
                // For 2005, "y" prints 5 and "yy" prints 05; longer runs print the whole year
                // padded to their length.
                AppendPadded(out, c.year % 100, n);
            } else {
                AppendPadded(out, c.year, n);
            }
            take(n);
            break;
        case 'h':
            // Midnight and noon both print as 12, and 13 prints as 1.
            AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
            take(n);
            break;
        case 'H':
            AppendPadded(out, hour, n >= 2 ? 2 : 1);
            take(n);
            break;
        case 'm':
            AppendPadded(out, Minute(), n >= 2 ? 2 : 1);
            take(n);
            break;
        case 's':
            AppendPadded(out, Second(), n >= 2 ? 2 : 1);
            take(n);
            break;
        case 'f':
        case 'F': {
            if (n > 7) ThrowBadFormat();
            std::string f = std::to_string(fraction);
            // The zeros on the left must go in before the cut: 50000 ticks is "0050000", so "fff"
            // prints 005.
            f.insert(0, 7 - f.size(), '0');
            f.resize(static_cast<std::size_t>(n));
            if (ch == 'F') {
                while (!f.empty() && f.back() == '0')
                    f.pop_back();
                // An empty fraction takes its separator with it.
                if (f.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += f;
            take(n);
            break;
        }
        case 't':
            out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            take(n);
            break;
        case 'K':
            // An Unspecified value has no zone to state, so it writes nothing.
            if (kind_ == DateTimeKind::Utc) {
                out += 'Z';
            } else if (kind_ == DateTimeKind::Local) {
                AppendOffset(out, OffsetSecondsFor(*this), 3);
            }
            take(1);
            break;
        case 'z':
            AppendOffset(out, OffsetSecondsFor(*this), n > 3 ? 3 : n);
            take(n);
            break;
        case '\'':
        case '"': {
            const std::size_t end = format.find(ch, i + 1);
            if (end == std::string_view::npos) ThrowBadFormat();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) ThrowBadFormat();
            out += format[i + 1];
            i += 2;
            break;
        case '%':
            take(1);
            break;
        default:
            // Unlike in TimeSpan patterns, other characters print as themselves, so '/', ':' and
            // '-' need no quotes.
            out += ch;
            take(1);
            break;
        }
    }
    return out;
}

// Walks pattern and text together: i is the place in the pattern and pos the place in the text,
// and pos moves only past text that matched. Fields missing from the pattern keep their defaults,
// so "HH:mm" gives a time on 0001-01-01.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    // No default pattern is assumed here, unlike in ToString.
    if (format.empty()) return std::nullopt;
    try {
        format = ExpandStandard(format);
    } catch (const FormatException&) {
        return std::nullopt;
    }
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool hour12 = false;
    // -1 means no marker was read, 0 means AM and 1 means PM.
    int pm = -1;
    std::int64_t fraction = 0;
    std::optional<std::int64_t> offset;
    std::size_t pos = 0;
    // Case matters in the match. value becomes the index of the name, counted from 0, so the month
    // case adds 1.
    auto matchName = [&](const char* const* names, int count, bool abbreviated, int& value) {
        for (int k = 0; k < count; ++k) {
            const std::string_view name =
                abbreviated ? std::string_view(names[k], 3) : std::string_view(names[k]);
            if (text.substr(pos, name.size()) == name) {
                pos += name.size();
                value = k;
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const int n = RepeatCount(format, i);
        // One letter takes one or two digits and two letters demand two, so "M/d" reads both "5/6"
        // and "12/31".
        const int width = n >= 2 ? 2 : 1;
        bool ok = true;
        switch (ch) {
        case 'd':
            if (n <= 2) {
                ok = ReadDigits(text, pos, width, 2, day);
            } else {
                int ignored = 0;
                // The name has to be present so that pos moves past it, but its index takes no
                // part in the date.
                ok = matchName(kDayNames, 7, n == 3, ignored);
            }
            break;
        case 'M':
            if (n <= 2) {
                ok = ReadDigits(text, pos, width, 2, month);
            } else {
                int m = 0;
                ok = matchName(kMonthNames, 12, n == 3, m);
                month = m + 1;
            }
            break;
        case 'y':
            if (n <= 2) {
                int yy = 0;
                ok = ReadDigits(text, pos, width, 2, yy);
                year = yy <= 29 ? 2000 + yy : 1900 + yy; // the invariant two-digit year window
            } else {
                // "yyyy" wants exactly four digits, "yyy" three or four, and longer runs exactly
                // their own length.
                ok = ReadDigits(text, pos, n, n > 4 ? n : 4, year);
            }
            break;
        case 'h':
            hour12 = true;
            ok = ReadDigits(text, pos, width, 2, hour);
            break;
        case 'H':
            ok = ReadDigits(text, pos, width, 2, hour);
            break;
        case 'm':
            ok = ReadDigits(text, pos, width, 2, minute);
            break;
        case 's':
            ok = ReadDigits(text, pos, width, 2, second);
            break;
        case 'f':
        case 'F': {
            if (n > 7) return std::nullopt;
            int digits = 0;
            std::int64_t f = 0;
            while (digits < n && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                f = f * 10 + (text[pos] - '0');
                ++digits;
                ++pos;
            }
            // 'f' demands all its digits; 'F' takes up to that many, or none. What was read is
            // then scaled to ticks: "25" becomes 2500000.
            if (ch == 'f' && digits < n) return std::nullopt;
            for (int d = digits; d < 7; ++d)
                f *= 10;
            fraction = f;
            break;
        }
        case 't': {
            const std::string_view am = n == 1 ? "A" : "AM", pmText = n == 1 ? "P" : "PM";
            if (text.substr(pos, am.size()) == am) {
                pm = 0;
                pos += am.size();
            } else if (text.substr(pos, pmText.size()) == pmText) {
                pm = 1;
                pos += pmText.size();
            } else {
                ok = false;
            }
            break;
        }
        case 'K':
        case 'z':
            // Only K accepts the letter Z. Both let the zone be absent, and the result is then
            // Unspecified.
            ok = ReadOffset(text, pos, ch == 'K', offset);
            break;
        case '\'':
        case '"': {
            const std::size_t end = format.find(ch, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            const std::string_view lit = format.substr(i + 1, end - i - 1);
            if (text.substr(pos, lit.size()) != lit) return std::nullopt;
            pos += lit.size();
            i = end + 1;
            // These cases have moved i themselves, so they skip the common step at the bottom of
            // the loop.
            continue;
        }
        case '\\':
            if (i + 1 >= format.size() || pos >= text.size() || text[pos] != format[i + 1])
                return std::nullopt;
            ++pos;
            i += 2;
            continue;
        case '%':
            i += 1;
            continue;
        default:
            if (pos >= text.size() || text[pos] != ch) return std::nullopt;
            ++pos;
            i += 1;
            continue;
        }
        if (!ok) return std::nullopt;
        // Each K is a token of its own, as in ToString; for the other letters the whole run is one
        // token.
        i += (ch == 'K') ? 1 : static_cast<std::size_t>(n);
    }
    // Text left after the pattern is a mismatch, not something to ignore.
    if (pos != text.size()) return std::nullopt;
    // Done after the loop because the marker may stand before or after the hour. 12 AM becomes 0,
    // 12 PM stays 12 and 3 PM becomes 15; with no marker the hour is kept as read.
    if (hour12) {
        if (hour < 1 || hour > 12) return std::nullopt;
        if (pm == 1 && hour < 12) hour += 12;
        if (pm == 0 && hour == 12) hour = 0;
    }
    // Range tests on year and month come before DaysInMonth, which would throw on them.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    try {
        // With both flags false, text with a zone comes back as local time, even when that zone
        // was Z.
        return FromZoned(ticks, offset, false, false);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (auto v = TryParseExact(text, format)) return *v;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}
