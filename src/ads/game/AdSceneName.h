/*
 * Holds one interstitial code and eight rewarded-video codes as compile-time strings, shared by
 * callers and AdLabor so that both name a scene identically.
 */
#pragma once
// The ad scene codes game code passes to the ad layer.
struct AdSceneName {
    static constexpr const char* SCN_INSERT_GAME_EXIT = "scn_insert_game_exit";
    static constexpr const char* SCN_VIDEO_HATCH_SKIP_TIME = "scn_video_hatch_skip_time";
    static constexpr const char* SCN_VIDEO_GOLD_EGG = "scn_video_gold_egg";
    static constexpr const char* SCN_VIDEO_DIAMOND_SIGN = "scn_video_diamond_sign";
    static constexpr const char* SCN_VIDEO_DIAMOND_BOX = "scn_video_diamond_box";
    static constexpr const char* SCN_VIDEO_MONEY_BOX = "scn_video_money_box";
    // AdLabor does not preload this one; ShowVideo requests its load on finding it unavailable.
    static constexpr const char* SCN_VIDEO_VEHICLE_CAR = "scn_video_vehicle_car";
    static constexpr const char* SCN_VIDEO_MONEY_BOX_DOUBLE = "scn_video_money_box_double";
    static constexpr const char* SCN_VIDEO_LUCK_IMPROVE = "scn_video_luck_improve";
};
