#pragma once
// Device facts that only the native side can answer, asked through the native bridge.
#include <string>

class LocalUtil {
public:
    // The maker's locale helper ("LocaleHelper" "countryCode"); empty when the call fails.
    static std::string CurCountryCode();
};
