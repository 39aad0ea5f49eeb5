/*
 * Reads the frame count and tries out the data folder before a run starts. Each check returns
 * nothing on success, or a message for the caller to show. Folders are tested by writing a real
 * file, which can also reveal a full or read-only disk that permission bits would not.
 */
#include "StartupChecks.h"


#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace startup {

std::optional<std::string> ParseFrames(std::string_view text, std::int64_t& frames) {
    const std::string range = "a whole number of frames from 0 to " + std::to_string(kMaxFrames) + " (0 runs until stopped)";
    if (text.empty()) return "--frames needs a value: " + range;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A negative number too long for 64 bits is out of range as well, but it is not "more than"
    // the limit, so it falls to the general message below.
    if (ec == std::errc::result_out_of_range && text.front() != '-')
        return "--frames " + std::string(text) + " is more than " + std::to_string(kMaxFrames) + ": it wants " + range;
    if (ec != std::errc() || ptr != end || value < 0) return "--frames wants " + range + ", not \"" + std::string(text) + "\"";
    frames = value;
    return std::nullopt;
}

namespace {

// Creates and removes a file in dir.
std::optional<std::string> ProbeWrite(const fs::path& dir) {
    const fs::path probe = dir / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot be written: ") + std::strerror(errno);
    const bool wrote = ::write(fd, "x", 1) == 1;
    // Kept before close and unlink, since either may overwrite errno.
    const int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!wrote) return std::string("cannot be written: ") + std::strerror(err);
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckDataFolder(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        ec.clear();
        fs::create_directories(dir, ec);
        if (ec) return "The data folder " + dir.string() + " cannot be created: " + ec.message();
    }
    if (auto fault = ProbeWrite(dir)) return "The data folder " + dir.string() + " " + *fault;
    const fs::path save = dir / "Save";
    // The link itself is looked at, so a dangling Save link counts as present and fails the folder
    // test, while an absent Save passes.
    if (fs::exists(fs::symlink_status(save, ec))) {
        if (!fs::is_directory(save, ec)) return "The save folder " + save.string() + " is not a folder";
        if (auto fault = ProbeWrite(save)) return "The save folder " + save.string() + " " + *fault;
    }
    return std::nullopt;
}

} // namespace startup
