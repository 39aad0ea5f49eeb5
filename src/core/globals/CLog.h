#pragma once
// The debug log that can be switched off as a whole; it stays off unless someone turns it on.
#include "platform/lang/Log.h"

#include <string_view>

class CLog {
public:
    static inline bool FireLog = false;

    static void Log(std::string_view message) {
        if (FireLog) Debug::Log(message);
    }
};
