#pragma once
// Each language's name in its own language, for a language picker.
#include <string>

class LangueDef {
public:
    LangueDef() = delete;

    // Empty (and an error line) for a code without a name.
    static std::string GetLangueName(const std::string& langueCode);
};
