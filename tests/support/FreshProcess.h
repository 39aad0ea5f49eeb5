#pragma once
// Runs a test's body in a child process of its own, as the first test of a fresh program: for a
// body that makes a singleton's construction fail, a failure the singleton then keeps for the
// life of its process. The child's failures are printed from there and fail the test here.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

namespace testsupport {

inline void InFreshProcess(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int code = 0;
        try {
            body();
            code = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "uncaught exception: %s\n", e.what());
            code = 2;
        } catch (...) {
            code = 2;
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the test's own process did not end by itself";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the test's own process failed (its lines are above)";
}

} // namespace testsupport
