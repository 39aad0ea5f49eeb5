#include "support/ResetBetweenTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace testreset {
namespace {

struct Entry {
    int order;
    const char* name;
    void (*run)();
};

std::vector<Entry>& Steps() {
    static std::vector<Entry> steps;
    return steps;
}

class ResetListener : public ::testing::EmptyTestEventListener {
    // After the fixture is gone, so its own teardown has run first.
    void OnTestEnd(const ::testing::TestInfo&) override {
        auto steps = Steps();
        std::stable_sort(steps.begin(), steps.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
        for (const auto& s : steps) {
            try {
                s.run();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "resetting " << s.name << " after the test failed: " << e.what();
            }
        }
    }
};

// Appended before main runs (gtest_main only initialises and runs).
[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return true;
}();

} // namespace

Step::Step(int order, const char* name, void (*run)()) {
    Steps().push_back({order, name, run});
}

} // namespace testreset
