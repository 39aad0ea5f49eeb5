#pragma once
// Every window of the game is opened by one of these identifiers; the window framework logs an
// identifier by its member name, so the names are part of the log texts.
#include "platform/lang/TypeName.h"

#include <cstdint>

enum class WindowId : std::int32_t {
    FULL_ROOT = 0,
    PRELOAD = 1,
    GAME_MAIN = 2,
    GET_NEW_SPAWNER = 3,
    TIP = 4,
    GUIDE = 5,
    ASK_AD = 6,
    GET_REWARD = 7,
    EGG_SHOP_UPGRADE = 8,
    GM = 9,
    ACHIEVEMENT = 12,
    DAILY_TASK = 13,
    PLAY_EFFECT = 14,
    HOMELAND_UPGRADE = 15,
    ASK = 16,
    CONFIRM = 17,
    FLASH_TIP = 18,
    WIN_SWEEP = 19,
    LOBBY = 20,
    GAME_PLAY = 21,
    DIFF_SETTLE = 22,
    DIFF_FAIL = 23,
    PAUSE = 24,
    SETTING = 25,
    MAIN = 26,
    BOXS_RWD = 27,
    RATE_US = 28,
    FULL_TIPS = 29,
    TOUCH_BLOCK = 30,
    MORE_COIN_ASK = 31,
};
HATCH_ENUM_NAMES(WindowId, FULL_ROOT, PRELOAD, GAME_MAIN, GET_NEW_SPAWNER, TIP, GUIDE, ASK_AD, GET_REWARD,
                 EGG_SHOP_UPGRADE, GM, ACHIEVEMENT, DAILY_TASK, PLAY_EFFECT, HOMELAND_UPGRADE, ASK, CONFIRM,
                 FLASH_TIP, WIN_SWEEP, LOBBY, GAME_PLAY, DIFF_SETTLE, DIFF_FAIL, PAUSE, SETTING, MAIN, BOXS_RWD,
                 RATE_US, FULL_TIPS, TOUCH_BLOCK, MORE_COIN_ASK)
