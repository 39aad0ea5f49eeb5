/*
 * Holds shared constants and a table of seven integers that running code can overwrite.
 */
#pragma once
#include <array>

class GlobalData {
public:
    static constexpr int GUI_WIDTH = 1136;
    static constexpr int GUI_HEIGHT = 640;
    static constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;
    static inline std::array<int, 7> DAY_REWARD = {25, 30, 35, 40, 45, 50, 100};
};
