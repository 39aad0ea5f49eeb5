#pragma once
// A save folder per test, captured log lines, the envelope-free record of a save file, and an
// earlier run of the game in a child process (a restart: the singletons start fresh here).
#include "core/SaveTestSupport.h"

#include "platform/engine/Engine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace econtest {

class EconomyFixture : public savetest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Reset();
    }

    // The record JSON inside the key's save file; empty when there is none.
    std::string Record(const std::string& key) {
        SaveEnvelope e;
        if (!SaveManager::TryParseEnvelope(savetest::ReadFile(File(key)), e)) return {};
        return e.SaveDataJson;
    }

    // Runs a session in a child process that ends with a save pass; its exit code is the
    // session's result (0 = as expected).
    static void RunEarlierSession(const std::function<int()>& session) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int result = session();
            SaveManager::Save();
            SaveManager::WaitForSave();
            _exit(result);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the earlier session did not go as expected";
    }

    int Count(LogLevel level, const std::string& part) {
        int n = 0;
        for (const auto& line : Lines(level))
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
};

} // namespace econtest
