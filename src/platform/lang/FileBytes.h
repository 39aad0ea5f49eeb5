#pragma once
// A whole file by plain reads, so that a read error (a folder in the file's place, a failing disk)
// is an error and not an empty text.
#include <filesystem>
#include <string>

namespace FileBytes {

struct Read {
    std::string bytes;
    bool opened = false;
    int error = 0; // errno of the failed open or read; 0 when the whole file was read
};

Read ReadAll(const std::filesystem::path& file);

} // namespace FileBytes
