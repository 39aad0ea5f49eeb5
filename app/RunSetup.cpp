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

std::optional<Clock::time_point> LastStop() {
    if (!PlayerPrefs::HasKey(kClockStopKey)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(kClockStopKey);
    long long ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (ec != std::errc() || end != text.data() + text.size() || ms < 0) {
        Debug::LogError("Ignoring an unreadable clock stop in the preferences: \"" + text + "\"");
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
}

} // namespace

void StartClock(bool followFrames) {
    const Clock::time_point now = Clock::now();
    const std::optional<Clock::time_point> last = LastStop();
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
    if (ahead > Clock::duration::zero())
        Debug::LogInfo("The clock starts " +
                       std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(ahead).count()) +
                       " ms ahead of the wall clock, where the last run stopped");
}

void RecordClockStop() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
    PlayerPrefs::SetString(kClockStopKey, std::to_string(ms));
}

std::uint32_t StartRandom(std::optional<std::uint32_t> seed, bool repeatable) {
    const std::uint32_t used = seed ? *seed : repeatable ? Random::kDefaultSeed : std::random_device{}();
    Random::InitState(used);
    Debug::LogInfo("Random seed " + std::to_string(used));
    return used;
}

} // namespace runsetup
