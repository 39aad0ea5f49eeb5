// A process killed at any moment while saving leaves each save file whole: the old envelope or
// the new one, never a mix.
#include "SaveTestSupport.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace savetest;

namespace {

class CrashData : public SaveRecord<CrashData> {
public:
    int generation = 0;
    std::string pad;
    template <class V>
    void Fields(V& v) {
        v("generation", generation);
        v("pad", pad);
    }
};

CrashData Generation(int g) {
    CrashData rec;
    rec.FileName = "Crash";
    rec.generation = g;
    // Big enough that a write takes a while, and different in every generation.
    rec.pad.assign(8 * 1024, static_cast<char>('a' + g % 26));
    return rec;
}

std::string EnvelopeOf(int g) {
    return SaveManager::EnvelopeText(SaveManager::BuildEnvelope(JsonUtil::Write(Generation(g).ToJson()), 1));
}

[[noreturn]] void SaveForever(int from, int ackFd) {
    for (int g = from;; ++g) {
        if (!SaveManager::SaveData("Crash", Generation(g))) _exit(3);
        if (write(ackFd, &g, sizeof g) != sizeof g) _exit(4);
    }
}

class SaveCrash : public SaveFixture {};

TEST_F(SaveCrash, KilledWritesLeaveTheOldOrTheNewEnvelope) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    ASSERT_TRUE(SaveManager::SaveData("Crash", Generation(0)));
    int known = 0;
    const auto started = std::chrono::steady_clock::now();
    int kills = 0;
    int midWrite = 0; // kills that left a temporary file: the writer was inside a write
    for (; kills < 120; ++kills) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(known + 1, fds[1]);
        }
        close(fds[1]);

        // Let it finish a few writes, then kill it somewhere inside the next one.
        const int acks = std::uniform_int_distribution<int>(0, 2)(rng);
        int g = 0;
        for (int i = 0; i < acks; ++i) ASSERT_EQ(read(fds[0], &g, sizeof g), static_cast<ssize_t>(sizeof g));
        volatile unsigned spin = 0;
        const unsigned spins = std::uniform_int_distribution<unsigned>(0, 400000)(rng);
        for (unsigned i = 0; i < spins; ++i) spin = spin + i;
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        close(fds[0]);

        const std::string text = ReadFile(File("Crash"));
        SaveEnvelope envelope;
        ASSERT_TRUE(SaveManager::TryParseEnvelope(text, envelope)) << "round " << kills << ": torn file";
        CrashData rec;
        rec.FromJson(JsonUtil::Parse(envelope.SaveDataJson));
        ASSERT_GE(rec.generation, known);
        ASSERT_EQ(text, EnvelopeOf(rec.generation)) << "round " << kills;
        known = rec.generation;
        if (std::filesystem::exists(File("Crash").string() + ".tmp")) ++midWrite;

        // Bounded in time whatever the machine.
        if (kills >= 100 && std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) break;
    }
    RecordProperty("kills_inside_a_write", midWrite);
    EXPECT_GE(kills, 100);
    EXPECT_GT(known, 0);
    // A stale temporary file may stay behind; nothing else does.
    for (const auto& name : FilesIn(save_)) EXPECT_TRUE(name == "Crash.json" || name == "Crash.json.tmp") << name;
}

} // namespace
