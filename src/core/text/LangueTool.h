#pragma once
// The device's system language as one of the game's language codes.
#include <string>

class LangueTool {
public:
    LangueTool() = delete;

    // Languages the game has no code for give "ms" on a device in Malaysia, else "en_US".
    static std::string GetSystemDefaultLangue();
};
