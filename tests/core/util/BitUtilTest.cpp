/*
 * Pins the bit helpers and one string helper: GetBit gives a bit at its place value, so bit 1 of
 * 0b1010 is 2, and positions wrap modulo 32, so 33 means 1 and -1 means 31.
 */
#include "core/util/BitUtil.h"
#include "core/util/StringUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(BitUtil, GetAndSetWithShiftModulo32) {
    EXPECT_EQ(BitUtil::GetBit(0b1010, 1), 2);
    EXPECT_EQ(BitUtil::GetBit(0b1010, 0), 0);
    EXPECT_EQ(BitUtil::GetBit(0b1010, 33), 2);
    EXPECT_EQ(BitUtil::GetBit(-1, 31), static_cast<int>(0x80000000u));
    EXPECT_EQ(BitUtil::SetBit(0, 3, true), 8);
    EXPECT_EQ(BitUtil::SetBit(15, 35, false), 7);
    EXPECT_EQ(BitUtil::SetBit(0, 31, true), static_cast<int>(0x80000000u));
    EXPECT_EQ(BitUtil::SetBit(0, -1, true), static_cast<int>(0x80000000u));
    EXPECT_EQ(StringUtil::ToUpper1st("egg"), "Egg");
}

} // namespace
