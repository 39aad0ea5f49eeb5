#pragma once
// The clock and the random seed a run plays with.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace runsetup {

// The furthest ahead of the wall clock a recorded clock stop is believed: ten years. A fast run
// goes a frame's time per frame (a million frames are under five hours), so no run reaches it;
// a stop beyond it is damage, and taking it would move the game clock ahead for good.
constexpr std::chrono::hours kMaxClockLead{24 * 3653};

// The clock stop recorded as text (milliseconds since 1970), read against now: none (with an
// error naming the text) when it does not read, is before 1970, or lies beyond kMaxClockLead.
std::optional<std::chrono::system_clock::time_point> ReadClockStop(const std::string& text,
                                                                   std::chrono::system_clock::time_point now);

// A fast run's UTC clock follows its frames; a paced run reads the wall clock. Either starts no
// earlier than where the last run in the same data folder stopped, so saved times never lie
// ahead of "now". Needs the data folder set.
void StartClock(bool followFrames);
// Remembers where this run's clock stopped, for the next run (before the preferences are saved).
void RecordClockStop();

// The seed of the shared random source: the given one, else a fixed one for a run that must be
// the same every time (fast or frame-counted), else one from the device. Returns the seed used.
std::uint32_t StartRandom(std::optional<std::uint32_t> seed, bool repeatable);

} // namespace runsetup
