#pragma once
// What a run needs before it starts: a frame count it can read and a data folder it can write (the
// tables and the game scene check themselves). Each check gives none, or the reason it fails.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace startup {

// The largest frame count --frames takes.
constexpr std::int64_t kMaxFrames = INT64_MAX;

// "--frames" text: a whole number from 0 to kMaxFrames.
std::optional<std::string> ParseFrames(std::string_view text, std::int64_t& frames);

// Creates the data folder when needed and proves it (and its save folder, when there is one) can
// be written, so a session that could not be saved never starts.
std::optional<std::string> CheckDataFolder(const std::filesystem::path& dir);

} // namespace startup
