/*
 * Checks small helpers for vectors, maps, enumeration, float comparison and strings. Most of them
 * change the container they are given, so the tests look at both the return value and what is left
 * in the container, with empty, missing and out-of-range input next to the normal case.
 */
#include "library/VorListExtend.h"
#include "library/VorEnumerableExtend.h"
#include "library/VorFloatExtend.h"
#include "library/VorStringExtend.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace VorLabs;

namespace {

TEST(VorListExtend, AddSoleAndRemoveSole) {
    std::vector<std::string> list;
    EXPECT_TRUE(VorListExtend::AddSole(list, std::string("a")));
    EXPECT_FALSE(VorListExtend::AddSole(list, std::string("a")));
    list = {"a", "b", "a"};
    // Returns the index at which the first match stood and removes only that one; the later
    // duplicate stays. A missing value gives -1.
    EXPECT_EQ(VorListExtend::RemoveSole(list, std::string("a")), 0);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(VorListExtend::RemoveSole(list, std::string("z")), -1);
}

TEST(VorListExtend, AddMultiTimeShiftAndSafeAddAt) {
    std::vector<int> list;
    VorListExtend::AddMultiTime(list, 7, 3);
    VorListExtend::AddMultiTime(list, 8, 0);
    VorListExtend::AddMultiTime(list, 8, -2);
    EXPECT_EQ(list, (std::vector<int>{7, 7, 7}));

    std::vector<int> empty;
    // An empty list yields the default value instead of an error, so a returned 0 doesn't prove
    // that there was an element.
    EXPECT_EQ(VorListExtend::Shift(empty), 0);
    EXPECT_TRUE(empty.empty());
    std::vector<int> two{4, 5};
    EXPECT_EQ(VorListExtend::Shift(two), 4);
    EXPECT_EQ(two, std::vector<int>{5});

    std::vector<int> pad;
    // An index past the end fills the gap with default values first. An index inside the list
    // overwrites without moving the others, and one equal to the size appends.
    VorListExtend::SafeAddAt(pad, 2, 9);
    EXPECT_EQ(pad, (std::vector<int>{0, 0, 9}));
    VorListExtend::SafeAddAt(pad, 1, 3);
    EXPECT_EQ(pad, (std::vector<int>{0, 3, 9}));
    VorListExtend::SafeAddAt(pad, 3, 4);
    EXPECT_EQ(pad, (std::vector<int>{0, 3, 9, 4}));
    EXPECT_THROW(VorListExtend::SafeAddAt(pad, -1, 1), ArgumentOutOfRangeException);
}

TEST(VorListExtend, SwapChecksBoundsAndShuffleKeepsElements) {
    std::vector<int> list{1, 2, 3};
    VorListExtend::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(VorListExtend::Swap(list, 0, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(VorListExtend::Swap(list, -1, 0), ArgumentOutOfRangeException);

    // With a seeded generator every permutation of three shows up, so no position is fixed.
    std::map<std::vector<int>, int> seen;
    // The fixed seed makes the counts repeatable. 600 shuffles over 6 orders average 100 each, so
    // more than 60 leaves room for chance but still catches a lopsided shuffle.
    std::mt19937 rng(42);
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v{1, 2, 3};
        VorListExtend::Shuffle(v, rng);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [perm, n] : seen)
        EXPECT_GT(n, 60) << perm[0] << perm[1] << perm[2];

    std::vector<int> big(50);
    for (int i = 0; i < 50; ++i)
        big[static_cast<std::size_t>(i)] = i;
    // No generator is passed here, so the order can't be predicted; sorting back to 0..49 proves
    // that no element was lost or doubled.
    VorListExtend::Shuffle(big);
    std::sort(big.begin(), big.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(big[static_cast<std::size_t>(i)], i);
}

TEST(VorListExtend, OverAddEnumerateNearlyEqualToUpper1st) {
    std::map<std::string, int> dict{{"a", 1}};
    // An existing key gets the new value, where std::map::insert would keep the old one.
    VorDictionaryExtend::OverAdd(dict, "a", 2);
    VorDictionaryExtend::OverAdd(dict, "b", 3);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));

    std::vector<std::string> items{"x", "y", "z"};
    std::vector<std::pair<std::size_t, std::string>> pairs;
    for (auto [i, item] : VorEnumerableExtend::Enumerate(items))
        pairs.emplace_back(i, item);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::size_t, std::string>>{{0, "x"}, {1, "y"}, {2, "z"}}));
    // Items are references into the input.
    for (auto [i, item] : VorEnumerableExtend::Enumerate(items))
        item += std::to_string(i);
    EXPECT_EQ(items, (std::vector<std::string>{"x0", "y1", "z2"}));

    EXPECT_TRUE(VorFloatExtend::NearlyEqual(1.f, 1.00005f));
    EXPECT_FALSE(VorFloatExtend::NearlyEqual(1.f, 1.001f));
    // Identical values pass even with a tolerance of 0, yet a difference equal to the tolerance,
    // 0.5 against 0.5 below, does not.
    EXPECT_TRUE(VorDoubleExtend::NearlyEqual(2.0, 2.0, 0.0));
    EXPECT_FALSE(VorDoubleExtend::NearlyEqual(2.0, 2.5, 0.5));

    EXPECT_EQ(VorStringExtend::ToUpper1st(""), "");
    EXPECT_EQ(VorStringExtend::ToUpper1st("a"), "A");
    EXPECT_EQ(VorStringExtend::ToUpper1st("uiMain"), "UiMain");
    EXPECT_EQ(VorStringExtend::ToUpper1st("9lives"), "9lives");
}

} // namespace
