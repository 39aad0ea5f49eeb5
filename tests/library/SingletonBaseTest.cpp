/*
 * Pins down how SingletonBase builds its instance on the first inst() call: a failed construction
 * is remembered, racing threads share one object, and a constructor asking for its own instance
 * gets an exception. The counters live outside the classes, so constructions can be counted even
 * when no object results.
 */
#include "library/SingletonBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_brokenMade{0};
class Broken : public VorLabs::SingletonBase<Broken> {
    friend class VorLabs::SingletonBase<Broken>;
    Broken() {
        ++g_brokenMade;
        throw std::runtime_error("tables are broken");
    }
};

std::atomic<int> g_raceMade{0};
class Raced : public VorLabs::SingletonBase<Raced> {
    friend class VorLabs::SingletonBase<Raced>;
    Raced() { ++g_raceMade; }
};

class SelfReader : public VorLabs::SingletonBase<SelfReader> {
    friend class VorLabs::SingletonBase<SelfReader>;
    // This calls inst() again while the outer inst() is still constructing the object.
    SelfReader() { (void)inst(); }
};

} // namespace

TEST(SingletonBase, ConstructorFailureIsStickyAndNeverRetried) {
    for (int i = 0; i < 3; ++i) {
        try {
            (void)Broken::inst();
            FAIL() << "expected the constructor's error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "tables are broken");
        }
    }
    EXPECT_EQ(g_brokenMade.load(), 1);
    EXPECT_FALSE(Broken::HasInstance());
}

TEST(SingletonBase, RacingFirstReadsMakeOneInstance) {
    g_raceMade = 0;  // a test run whole destroys the instance between tests
    std::vector<Raced*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own element of a vector sized beforehand, so no lock is needed;
    // i is captured by value because the loop changes it.
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &Raced::inst(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_raceMade.load(), 1);
    for (Raced* p : seen) EXPECT_EQ(p, &Raced::inst());
}

TEST(SingletonBase, ConstructorReadingItsOwnInstanceFails) {
    EXPECT_THROW((void)SelfReader::inst(), InvalidOperationException);
    EXPECT_THROW((void)SelfReader::inst(), InvalidOperationException);
}
