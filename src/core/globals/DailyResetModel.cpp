/*
 * Holds the daily record in memory and writes it to the preference store as JSON. Login has to
 * come first: it loads or creates the record and rolls it over if needed. After that,
 * OnJoinGameOnce and OnSignIn change the copy in memory and save the whole record each time. A
 * roll-over zeroes both counters, so they cover the time since the last one.
 */
#include "core/globals/DailyResetModel.h"

#include "core/globals/PrefsDef.h"
#include "library/TimeUtils.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A member as a 32-bit field; a value that is not an integer of the field's range is corrupt.
template <class T> void ReadInt(const Json& record, const char* name, T& field) {
    const auto it = record.find(name);
    if (it == record.end()) return; // a missing member keeps its default
    using Limits = std::numeric_limits<T>;
    bool fits = false;
    // Non-negative numbers are compared as unsigned 64-bit values, so a huge one cannot turn
    // negative and slip through. 4294967295 fits LastLoginUtc but not LoginDay; a fraction or a
    // string leaves fits false and is refused.
    if (it->is_number_unsigned()) {
        fits = it->template get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    } else if (it->is_number_integer()) {
        const auto v = it->template get<std::int64_t>();
        fits = v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max());
    }
    if (!fits)
        throw FormatException(std::string("\"") + name +
                              "\" is not an integer in range: " + JsonUtil::Excerpt(*it));
    field = it->template get<T>();
}

} // namespace

std::string DailyData::ToJson() const {
    Json j = Json::object();
    j["LoginDay"] = LoginDay;
    j["LastLoginUtc"] = LastLoginUtc;
    j["JoinGameCnt"] = JoinGameCnt;
    j["HasSign"] = HasSign;
    return JsonUtil::Write(j);
}

DailyData DailyData::FromJson(const std::string& text) {
    const Json j = JsonUtil::Parse(text);
    if (!j.is_object()) throw FormatException("not a JSON object");
    // Starts from the defaults, so a record that lacks a member still loads.
    DailyData data;
    ReadInt(j, "LoginDay", data.LoginDay);
    ReadInt(j, "LastLoginUtc", data.LastLoginUtc);
    ReadInt(j, "JoinGameCnt", data.JoinGameCnt);
    ReadInt(j, "HasSign", data.HasSign);
    return data;
}

std::optional<DailyData> DailyData::FetchCache() {
    const std::string text = PlayerPrefs::GetString(PrefsDef::DAILY_RESET, "");
    if (text.empty()) return std::nullopt;
    try {
        return FromJson(text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("DailyData: the stored \"") + PrefsDef::DAILY_RESET +
                        "\" record cannot be read, starting a new one: " + e.what());
        return std::nullopt;
    }
}

void DailyData::Save(const DailyData& data) {
    PlayerPrefs::SetString(PrefsDef::DAILY_RESET, data.ToJson());
}

void DailyData::Reset(int deltaDays) {
    // A stored count near the top of its range (a damaged file) stops there instead of overflowing.
    const std::int64_t day = static_cast<std::int64_t>(LoginDay) + deltaDays;
    LoginDay = static_cast<std::int32_t>(std::clamp<std::int64_t>(day, std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max()));
    LastLoginUtc = VorLabs::TimeUtils::UtcSecond();
    JoinGameCnt = 0;
    HasSign = 0;
}

void DailyResetModel::Login() {
    std::optional<DailyData> stored = DailyData::FetchCache();
    if (!stored) {
        DailyData data;
        data.LoginDay = 1;
        // Reset(0) keeps LoginDay at 1 and stamps the current time. Without it LastLoginUtc would
        // stay 0, and the next Login would add all the days since 1970.
        data.Reset(0);
        DailyData::Save(data);
        _dataCache = data;
        return;
    }
    _dataCache = *stored;
    // Both times are cut down to their dates, so the difference counts calendar days rather than
    // spans of 24 hours: 23:50 to 00:10 the next day is 1.
    const DateTime last = VorLabs::TimeUtils::GetDatetimeFromUtcsecond(_dataCache->LastLoginUtc).Date();
    const DateTime today = DateTime::Now().Date();
    const int days = (today - last).Days();
    // LoginDay grows by the days elapsed, not by the days played: a record on day 4, last rolled
    // over on Monday and opened on Thursday, goes to 7. A second start on the same day writes
    // nothing.
    if (days > 0) {
        _dataCache->Reset(days);
        DailyData::Save(*_dataCache);
    }
}

void DailyResetModel::OnJoinGameOnce() {
    if (!_dataCache) {
        Debug::LogError("DailyResetModel.OnJoinGameOnce: no record before Login");
        return;
    }
    // The count stops at its maximum because a signed overflow would be undefined behaviour.
    if (_dataCache->JoinGameCnt < std::numeric_limits<std::int32_t>::max()) ++_dataCache->JoinGameCnt;
    DailyData::Save(*_dataCache);
}

void DailyResetModel::OnSignIn() {
    if (!_dataCache) {
        Debug::LogError("DailyResetModel.OnSignIn: no record before Login");
        return;
    }
    // Signing in again changes nothing; the flag stays 1 until Reset clears it.
    _dataCache->HasSign = 1;
    DailyData::Save(*_dataCache);
}
