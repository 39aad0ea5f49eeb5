#pragma once
// Build switches. USE_BANNER is read (the ad layer shows no banner while it is false). USE_GM is
// on in every build: the game-master password is what keeps the tools from players.

class ABConfig {
public:
    static constexpr bool PLAY_VIDEO_ON_140_CONTINUE = false;
    static constexpr bool PRELOAD_AUTO_JOIN = false;
    static constexpr bool FREE_INIT_PICTURE = true;
    static constexpr bool USE_CIRRUS = true;
    static constexpr bool CLT_ENTER_IN_MINE = false;
    static constexpr int INIT_COIN_CNT = 125;
    static constexpr bool NEED_VIDEO_4_DAILY = true;
    static constexpr bool USE_LOCAL_PICTURE = true;
    static constexpr bool USE_SHARE = false;
    static constexpr bool USE_EXCLUSIVE_SETTLE = true;
    static constexpr bool USE_CHALLENGE_MODE = true;

    static inline bool USE_BANNER = true;
    static inline bool HIDE_KEY_IN_CORRECT = true;
    static inline bool JOIN_GAME_ON_FIRST_INSTALL = true;
    static inline bool USE_SMOOTHING_LEVEL_DIFF = false;
    static inline bool USE_GM = true;

    // Start-up calls it; the switches are fixed values, so there is nothing to do.
    static void Init() {}
};
