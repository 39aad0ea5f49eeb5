#pragma once
// Text settings of the game that a build may change without touching the code that reads them.
#include <string>

class GameSettings {
public:
    // What the settings window's hidden field must read to unlock the game-master tools.
    static inline std::string GmPassword = "Plumtree48";
};
