/*
 * Reads a file in 16 KiB chunks until read returns 0, and reports a failed open or read as errno
 * in the result.
 */
#include "platform/lang/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FileBytes {

Read ReadAll(const std::filesystem::path& file) {
    Read r;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    r.opened = true;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Chunks read before the failure stay in bytes, so callers must check error first.
            r.error = errno;
            break;
        }
        r.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return r;
}

} // namespace FileBytes
