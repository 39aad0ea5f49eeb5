#pragma once
// Calls into the device's native side: the static methods of the maker's Android helper classes
// ("LocaleHelper", "ScreenAdaptUtil"), each given the current activity. This build has no such
// side, so a call answers only what has been set for it (by a test, a front end, or the Linux
// default below) and otherwise fails with NativeCallException, as a missing class would.
//
// Linux default: "LocaleHelper" "countryCode" answers the country of the system locale
// (DeviceInfo::countryCode()) and fails when the locale names none.
//
//   NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtHuawei", true);
//   bool notch = NativeBridge::CallStaticBool("ScreenAdaptUtil", "hasNotchInScreenAtHuawei");
#include "platform/lang/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

class NativeCallException : public Exception {
public:
    explicit NativeCallException(const std::string& message) : Exception(message) {}
};

class NativeBridge {
public:
    using Answer = std::variant<bool, std::int32_t, std::string>;

    // Throw NativeCallException when the method has no answer, or one of another kind.
    static bool CallStaticBool(std::string_view className, std::string_view method);
    static std::int32_t CallStaticInt(std::string_view className, std::string_view method);
    static std::string CallStaticString(std::string_view className, std::string_view method);

    // Test settings: the answer of one method, or its failure (the Linux default answer included).
    static void SetAnswer(std::string_view className, std::string_view method, Answer answer);
    static void SetFailure(std::string_view className, std::string_view method);
    // How often a method has been called since the last reset.
    static int CallCount(std::string_view className, std::string_view method);
    static void ResetForTests();
};
