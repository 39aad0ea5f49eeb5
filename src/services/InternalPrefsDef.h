/*
 * Ties the constants used in code to the texts under which values are stored. Renaming a constant
 * leaves saved data alone; changing a text cuts the game off from what earlier launches wrote.
 */
#pragma once
// The preference keys of the service layer. ACCUMULATE_PAID and THRESHOLD_INDEX carry each
// other's text: stored preferences depend on it, so it stays crossed.
struct InternalPrefsDef {
    static constexpr const char* INSTALLATION_UTC = "vornath_installation_utc";
    static constexpr const char* INSTALLATION_COUNTRY = "vornath_installation_country";
    // Holds the install referrer as a JSON object of texts. The presence of the key alone decides
    // whether InternalSdkManager asks the platform for it.
    static constexpr const char* GOOGLE_INSTALL = "vornath_google_install";
    static constexpr const char* FB_APP_LINK_CACHE = "vornath_fb_link_cache";
    static constexpr const char* APP_SET_ID = "vornath_app_set_id";
    static constexpr const char* TOTAL_ACCUMULATE_PAID = "vornath_total_accumulate_paid";
    // A value saved through this constant lies under vornath_threshold_index, so anything reading
    // the storage directly must go by the text.
    static constexpr const char* ACCUMULATE_PAID = "vornath_threshold_index";
    static constexpr const char* THRESHOLD_INDEX = "vornath_accumulate_paid";
    static constexpr const char* THRESHOLD_PAID = "vornath_threshold_paid";
    static constexpr const char* COLLECT_SEND_FLAG = "vornath_collect_send_flag";
    static constexpr const char* COLLECT_INIT_TIME = "vornath_collect_init_time";
    static constexpr const char* AD_PROFILE_INFO_INDEX = "vornath_ad_profile_info";
    static constexpr const char* FBAD_INSTALL = "vornath_fbad_install";
    static constexpr const char* STARK_SHORTCUT = "vornath_stark_shortcut";
    static constexpr const char* STARK_AD_SHOW_CNT = "vornath_stark_ad_show_cnt";
    static constexpr const char* STARK_ECPM = "vornath_stark_ecpm";
    static constexpr const char* STARK_EVENT = "vornath_stark_event";
};
