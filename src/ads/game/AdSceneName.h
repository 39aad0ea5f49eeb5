#pragma once
// The ad scene codes game code passes to the ad layer; each names a scene of the ad configuration.
struct AdSceneName {
    static constexpr const char* SCN_INSERT_START = "scn_insert_start";
    static constexpr const char* SCN_NATIVE_SETTLE = "scn_native_settle";
    static constexpr const char* SCN_BANNER = "scn_banner";
    static constexpr const char* SCN_INSERT_GAME_START = "scn_insert_game_start";
    static constexpr const char* SCN_INSERT_NOCD = "scn_insert_nocd";
    static constexpr const char* SCN_VIDEO_POWER = "scn_video_power";
    static constexpr const char* SCN_VIDEO_HINT = "scn_video_hint";
    static constexpr const char* SCN_VIDEO_TIME = "scn_video_time";
    static constexpr const char* SCN_VIDEO_KEYS = "scn_video_keys";
    static constexpr const char* SCN_VIDEO_RWD = "scn_video_settle";
    static constexpr const char* SCN_VIDEO_HOME_ASK = "scn_video_ask";
    static constexpr const char* SCN_VIDEO_MONEY_BOX = "scn_video_money_box";
    static constexpr const char* SCN_VIDEO_MONEY_BOX_DOUBLE = "scn_video_money_box_double";
    static constexpr const char* SCN_VIDEO_DIAMOND_BOX = "scn_video_diamond_box";
    static constexpr const char* SCN_VIDEO_DIAMOND_SIGN = "scn_video_diamond_sign";
    static constexpr const char* SCN_VIDEO_VEHICLE_CAR = "scn_video_vehicle_car";
    static constexpr const char* SCN_VIDEO_GOLD_EGG = "scn_video_gold_egg";
    static constexpr const char* SCN_VIDEO_HATCH_SKIP_TIME = "scn_video_hatch_skip_time";
    static constexpr const char* SCN_VIDEO_LUCK_IMPROVE = "scn_video_luck_improve";
    static constexpr const char* SCN_INSERT_GAME_EXIT = "scn_insert_game_exit";
};
