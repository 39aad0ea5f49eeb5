#pragma once
// The clock and the random seed a run plays with.
#include <cstdint>
#include <optional>

namespace runsetup {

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
