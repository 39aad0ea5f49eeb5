#include "services/LocalUtil.h"

#include "library/NativeBridge.h"

#include <exception>

std::string LocalUtil::CurCountryCode() {
    try {
        return NativeBridge::CallStaticString("LocaleHelper", "countryCode");
    } catch (const std::exception&) {
        return {};
    }
}
