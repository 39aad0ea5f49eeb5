#pragma once
// Runs the real game binary in a folder of its own, the way a player's machine would.
#include "platform/lang/Json.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace apptest {

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::filesystem::path MakeTempDir(const char* what) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(what) + "_XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// The game's command line for a data folder: headless, as fast as it goes; frames 0 runs until killed.
inline std::vector<std::string> GameArgs(const std::filesystem::path& data, long frames) {
    std::vector<std::string> args = {HATCH_APP_BINARY, "--headless", "--fast", "--data-dir", data.string(),
                                     "--assets", HATCH_ASSETS_DIR};
    if (frames > 0) {
        args.push_back("--frames");
        args.push_back(std::to_string(frames));
    }
    return args;
}

// Starts the game with its standard output and error in `output`.
inline pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(rc));
    return pid;
}

// Waits for the game; its exit code, or 128 + the signal that ended it.
inline int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

inline std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> out;
    for (const auto& line : Lines(log))
        if (line.find("[error]") != std::string::npos) out.push_back(line);
    return out;
}

// Only a bound against a game that hangs: no assertion depends on how long anything takes.
constexpr int kBoundMs = 60000;

// The game's file writes into its data and save folders (its log and our capture of its output
// aside), seen through inotify: the clock the tests count moments in.
class WriteWatch {
public:
    explicit WriteWatch(const std::vector<std::filesystem::path>& dirs) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        for (const auto& d : dirs) inotify_add_watch(fd_, d.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~WriteWatch() { ::close(fd_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    // Forgets what came before.
    void Drain() {
        char buf[8192];
        while (::read(fd_, buf, sizeof buf) > 0) {
        }
    }

    // Waits for n more writes of the game (with onlySaves, n save files put in place); false when
    // the game ended (its wait status in ended) or the bound passed first.
    bool Await(int n, pid_t game, bool onlySaves = false) {
        alignas(inotify_event) char buf[8192];
        int waited = 0;
        while (n > 0) {
            int status = 0;
            if (waitpid(game, &status, WNOHANG) == game) {
                ended = status;
                return false;
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) == 0) {
                if ((waited += 100) >= kBoundMs) return false;
                continue;
            }
            const ssize_t len = ::read(fd_, buf, sizeof buf);
            for (ssize_t off = 0; off < len;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
                const std::string name = e->len ? e->name : "";
                const bool ours = name == "hatchworks.log" || name == "out.txt" || name == "Save";
                const bool savePut = (e->mask & IN_MOVED_TO) && name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && name != "prefs.json";
                if (!ours && (!onlySaves || savePut)) --n;
                off += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return true;
    }

    std::optional<int> ended;

private:
    int fd_;
};

inline int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// One start of the game that plays until it has put its saves in place twice (so it loaded what
// was there and runs), then is asked to stop as a player would close it. Its exit code; -1 when
// it never got that far.
inline int PlayUntilSaved(const std::filesystem::path& data, const std::filesystem::path& output) {
    std::filesystem::create_directories(data / "Save");
    WriteWatch watch({data, data / "Save"});
    const pid_t game = Start(GameArgs(data, 0), output);
    const bool saved = watch.Await(2, game, true);
    if (watch.ended) return saved ? ExitCode(*watch.ended) : -1;
    ::kill(game, SIGTERM);
    const int code = Wait(game);
    return saved ? code : -1;
}

// The record JSON inside a save file's envelope; none when the file is not whole.
inline std::optional<Json> SavedRecord(const std::filesystem::path& file) {
    const std::optional<Json> envelope = JsonUtil::TryParse(ReadFile(file));
    if (!envelope || !envelope->is_object()) return std::nullopt;
    const auto it = envelope->find("SaveDataJson");
    if (it == envelope->end() || !it->is_string()) return std::nullopt;
    return JsonUtil::TryParse(it->get<std::string>());
}

} // namespace apptest
