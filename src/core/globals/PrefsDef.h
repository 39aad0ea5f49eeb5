#pragma once
// Names of the keys in the preference store.

class PrefsDef {
public:
    static constexpr const char* DATA_UPDATE_VERSION = "DataUpdateVersion";
    static constexpr const char* COIN_CNT = "coin_cnt";
    static constexpr const char* INSTALLATION_UTC = "installation_utc";
    static constexpr const char* DAILY_RESET = "daily_reset";
    // 1 once the game-master password was typed.
    static constexpr const char* GM_UNLOCKED = "IsGmUnlocked";
};
