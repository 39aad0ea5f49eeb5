#pragma once
#include "library/VorStringExtend.h"

#include <string>
#include <string_view>

class StringUtil {
public:
    // Same rule as the library's: first character upper-cased.
    static std::string ToUpper1st(std::string_view s) { return VorLabs::VorStringExtend::ToUpper1st(s); }
};
