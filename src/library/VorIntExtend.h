#pragma once
// The narrow number texts: diamonds and counts (int) and the 64-bit twin. They differ from the
// money text on purpose (1234 is "1.2K" here), so they stay separate, class-qualified functions.
#include <cstdint>
#include <string>

namespace VorLabs {

class VorIntExtend {
public:
    // 1234 -> "1.2K", 1550000 -> "1.55M", 2147483647 -> "2.14B".
    static std::string FormatToKMB(int number);
};

class VorInt64Extend {
public:
    // 1234 -> "1.23K", 999999 -> "999.99K", up to "AB".
    static std::string FormatToKMB(std::int64_t number);
};

} // namespace VorLabs
