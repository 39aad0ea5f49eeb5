#pragma once
// The player's days, kept in the preference "daily_reset": brought up to date at every start
// and rolled over when the local calendar day has changed since the last roll-over. A stored
// text that cannot be read is logged and treated as no record. Main thread.
#include "library/SingletonBase.h"

#include <cstdint>
#include <optional>
#include <string>

class DailyData {
public:
    std::int32_t LoginDay = 1;
    std::uint32_t LastLoginUtc = 0; // UTC seconds since 1970 of the last roll-over
    std::int32_t JoinGameCnt = 0;
    std::int32_t HasSign = 0;

    // The stored record; none when the preference is missing, empty or unreadable.
    static std::optional<DailyData> FetchCache();
    static void Save(const DailyData& data);

    // A new day: LoginDay += deltaDays (held at the ends of its range), LastLoginUtc = now, the
    // day's counters back to 0.
    void Reset(int deltaDays);

    std::string ToJson() const;
    // Throws FormatException when the text is not such a record.
    static DailyData FromJson(const std::string& text);
};

class DailyResetModel : public VorLabs::SingletonBase<DailyResetModel> {
public:
    // Makes the record on the first start, else rolls it over by the local calendar days
    // elapsed (none when the clock went back). Start-up calls it once.
    void Login();

    int LoginDay() const { return _dataCache ? _dataCache->LoginDay : 1; }
    int JoinGameCnt() const { return _dataCache ? _dataCache->JoinGameCnt : 0; }
    bool HasSignIn() const { return _dataCache && _dataCache->HasSign > 0; }

    // Both need a record: before Login they log an error and change nothing.
    void OnJoinGameOnce();
    void OnSignIn();

    const std::optional<DailyData>& Data() const { return _dataCache; }

private:
    friend class VorLabs::SingletonBase<DailyResetModel>;
    DailyResetModel() = default;

    std::optional<DailyData> _dataCache;
};
