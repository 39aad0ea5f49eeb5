/*
 * Sets the game's UTC clock and random seed for a run, and carries the clock's position to the
 * next run through a preference. StartClock has the recorded stop checked by ReadClockStop and
 * turns it into a lead over the wall clock, fixed for the run. RecordClockStop writes the position
 * back as text.
 */
#include "RunSetup.h"

#include "core/save/SaveManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <charconv>
#include <chrono>
#include <random>
#include <string>

namespace runsetup {

namespace {

using Clock = std::chrono::system_clock;

// Milliseconds since the Unix epoch, as text (preferences hold only 32-bit numbers).
constexpr const char* kClockStopKey = "hatchworks.clockStopUnixMs";

std::optional<Clock::time_point> LastStop(Clock::time_point now) {
    if (!PlayerPrefs::HasKey(kClockStopKey)) return std::nullopt;
    return ReadClockStop(PlayerPrefs::GetString(kClockStopKey), now);
}

std::string Quoted(const std::string& text) {
    constexpr std::size_t kMax = 80;
    return "\"" + (text.size() > kMax ? text.substr(0, kMax) + "..." : text) + "\"";
}

} // namespace

std::optional<Clock::time_point> ReadClockStop(const std::string& text, Clock::time_point now) {
    long long ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The whole text must be one number: "12x" reads as 12 but stops before the end, so it is
    // refused, as are empty text and a value too big for 64 bits.
    if (ec != std::errc() || end != text.data() + text.size() || ms < 0) {
        Debug::LogError("Ignoring an unreadable clock stop in the preferences: " + Quoted(text));
        return std::nullopt;
    }
    // Compared in milliseconds first: the clock's own ticks (nanoseconds) end in the year 2262.
    using std::chrono::milliseconds;
    const long long nowMs = std::chrono::duration_cast<milliseconds>(now.time_since_epoch()).count();
    const long long maxLeadMs = std::chrono::duration_cast<milliseconds>(kMaxClockLead).count();
    // Both values are positive when subtracted, so the difference cannot overflow. A wall clock at
    // or before 1970 is no measure of a lead, so the check is skipped then.
    if (nowMs > 0 && ms > nowMs && ms - nowMs > maxLeadMs) {
        Debug::LogError("Ignoring the clock stop " + Quoted(text) + " in the preferences: it lies " +
                        std::to_string((ms - nowMs) / 86400000) + " days ahead of the wall clock, more than the " +
                        std::to_string(kMaxClockLead.count() / 24) + " days a run can go ahead");
        return std::nullopt;
    }
    // Still needed when the lead check was skipped: the cast below multiplies up to the clock's
    // finer ticks and would overflow on a larger value.
    if (ms > std::chrono::duration_cast<milliseconds>(Clock::duration::max()).count()) {
        Debug::LogError("Ignoring the clock stop " + Quoted(text) + " in the preferences: the clock cannot hold it");
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(milliseconds(ms)));
}

void StartClock(bool followFrames) {
    const Clock::time_point now = Clock::now();
    const std::optional<Clock::time_point> last = LastStop(now);
    // Started at 10:05 after a stop at 10:00, the run has no lead; after a stop at 12:05 it starts
    // two hours ahead.
    const Clock::duration ahead = last && *last > now ? *last - now : Clock::duration::zero();
    if (followFrames) {
        Time::SetUtcClock(Time::FrameUtcClock(now + ahead));
    } else if (ahead > Clock::duration::zero()) {
        // An earlier fast run went further than the wall clock has: keep its lead.
        Time::SetUtcClock([ahead] { return Clock::now() + ahead; });
    } else {
        Time::SetUtcClock({});
    }
    // Save stamps read the same clock (from the save writer's thread too).
    SaveManager::SetClock(
        [] { return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count(); });
    if (ahead > Clock::duration::zero()) {
        const std::string line = "The clock starts " +
                                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(ahead).count()) +
                                 " ms ahead of the wall clock, where the last run stopped";
        // More than a day ahead is worth a look: the game's days are counted on this clock.
        if (ahead > std::chrono::hours(24))
            Debug::LogWarning(line + " (" + std::to_string(std::chrono::duration_cast<std::chrono::hours>(ahead).count() / 24) +
                              " days)");
        else Debug::LogInfo(line);
    }
}

void RecordClockStop() {
    // Read from the game's clock, not the wall clock, so a lead is carried on: a paced run that
    // began two hours ahead also records a stop two hours ahead.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
    PlayerPrefs::SetString(kClockStopKey, std::to_string(ms));
}

std::uint32_t StartRandom(std::optional<std::uint32_t> seed, bool repeatable) {
    // A given seed wins even in a repeatable run, and 0 counts as given because the optional is
    // tested, not its value.
    const std::uint32_t used = seed ? *seed : repeatable ? Random::kDefaultSeed : std::random_device{}();
    Random::InitState(used);
    Debug::LogInfo("Random seed " + std::to_string(used));
    return used;
}

} // namespace runsetup
