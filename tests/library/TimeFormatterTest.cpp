/*
 * Runs tables of seconds, pattern and expected text through both formatters: one fills in every
 * known placeholder, the other first drops leading units that are zero.
 */
#include "library/TimeFormatter.h"

#include <gtest/gtest.h>

using VorLabs::TimeFormatter;

namespace {

TEST(TimeFormatter, FormatSecondTable) {
    struct Case {
        std::uint32_t second;
        const char* formatter;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, so each unit is 1 and doubled letters pad it to 01. 1000000
    // is 11 days and 49600 seconds, hence 13 hours. An unknown placeholder stays as written.
    const Case cases[] = {
        {3725, "{d}d{h}h{m}m{s}s", "0d1h2m5s"},        {0, "{d}d{h}h{m}m{s}s", "0d0h0m0s"},
        {90061, "{dd}:{hh}:{mm}:{ss}", "01:01:01:01"}, {3725, "{hh}:{mm}:{ss} left", "01:02:05 left"},
        {1000000, "{d}/{dd} {h}", "11/11 13"},         {59, "{x}{s}", "{x}59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatter::FormatSecond(c.second, c.formatter), c.text) << c.second;
    EXPECT_EQ(TimeFormatter::FormatSecond(3725), "0d1h2m5s");
}

TEST(TimeFormatter, FormatSecondTrimBeginTable) {
    struct Case {
        std::uint32_t second;
        const char* formatter;
        const char* text;
    };
    // Zeros after the first non-zero unit stay, as in 1h0m0s, and the last unit is kept even at 0.
    const Case cases[] = {
        {3725, "{d}d{h}h{m}m{s}s", "1h2m5s"},
        {60, "{d}d{h}h{m}m{s}s", "1m0s"},
        {0, "{d}d{h}h{m}m{s}s", "0s"},
        {86401, "{d}d{h}h{m}m{s}s", "1d0h0m1s"},
        {3600, "{d}d{h}h{m}m{s}s", "1h0m0s"},
        {5, "{hh}:{mm}:{ss}", "05"},
        {65, "{hh}:{mm}:{ss}", "01:05"},
        {65, "left {m}m{s}s", "1m5s"}, // text before the first placeholder is dropped
        {65, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatter::FormatSecondTrimBegin(c.second, c.formatter), c.text)
            << c.second << " " << c.formatter;
}

} // namespace
