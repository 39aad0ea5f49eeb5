#pragma once
// Shared by the fuzz targets: a property check that stops the run with a message, a quiet
// console, and a scratch folder per process.
#include "platform/lang/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

// A broken property is a finding: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(cond, what)                                                                      \
    do {                                                                                            \
        if (!(cond)) {                                                                              \
            std::fprintf(stderr, "property broken at %s:%d: %s (%s)\n", __FILE__, __LINE__, #cond, \
                         std::string(what).c_str());                                                \
            std::abort();                                                                           \
        }                                                                                           \
    } while (0)

// Every line still reaches listeners; none reaches the console, which would slow the run down.
inline void QuietConsole() { Log::SetConsoleLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1)); }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// A folder of this process's own, in memory when the machine has /dev/shm (the save writer
// flushes every file to disk, which is slow elsewhere).
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::filesystem::path d = base / ("hatch_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Empties a folder (made when missing).
inline void ResetDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
}

} // namespace fuzz
