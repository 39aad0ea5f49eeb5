#include "core/globals/DailyResetModel.h"

#include "core/globals/PrefsDef.h"
#include "framework/LogCapture.h"
#include "library/TimeUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A Berlin wall-clock reading as a UTC instant.
DateTime BerlinLocal(int y, int mo, int d, int h, int mi) {
    return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local).ToUniversalTime();
}

std::uint32_t Second(const DateTime& utc) {
    return VorLabs::TimeUtils::ToUtcSecond(utc);
}

std::string Record(int loginDay, std::uint32_t last, int joins, int sign) {
    return "{\"LoginDay\":" + std::to_string(loginDay) + ",\"LastLoginUtc\":" + std::to_string(last) +
           ",\"JoinGameCnt\":" + std::to_string(joins) + ",\"HasSign\":" + std::to_string(sign) + "}";
}

class DailyResetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        folder_ = fs::path(HATCH_TEST_BINARY_DIR) / "tmp" /
                  (std::string("daily_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                   "_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        PlayerPrefs::Reload();
        DateTime::SetUtcNowProvider([this] { return now_; });
        VorLabs::TimeUtils::ResetCache();
    }
    void TearDown() override {
        DateTime::SetUtcNowProvider({});
        VorLabs::TimeUtils::ResetCache();
        Application::SetPersistentDataPath("");
        fs::remove_all(folder_);
    }

    // One start of the game at `now` with this stored text (none: no preference at all).
    void StartAt(const DateTime& now, const std::optional<std::string>& stored) {
        now_ = now;
        VorLabs::TimeUtils::ResetCache();
        PlayerPrefs::DeleteAll();
        if (stored) PlayerPrefs::SetString(PrefsDef::DAILY_RESET, *stored);
        DailyResetModel::inst().Login();
    }

    fs::path folder_;
    DateTime now_ = BerlinLocal(2024, 7, 1, 12, 0);
};

TEST_F(DailyResetModelTest, LoginRollOverTable) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        DateTime now;
        std::string expected; // the stored text after Login
        int errors;           // error lines logged
    };
    const DateTime evening = BerlinLocal(2024, 7, 1, 23, 55);
    const std::uint32_t eveningSec = Second(evening);
    // Spaces in the stored text show whether Login wrote it again.
    const std::string untouched = "{\"LoginDay\": 5, \"LastLoginUtc\": " + std::to_string(eveningSec) +
                                  ", \"JoinGameCnt\": 3, \"HasSign\": 1}";
    const DateTime dstEve = BerlinLocal(2024, 3, 30, 23, 30);
    const DateTime dstNight = BerlinLocal(2024, 3, 31, 23, 0); // 22.5 hours later, the next date
    const Case cases[] = {
        {"first start", std::nullopt, evening, Record(1, eveningSec, 0, 0), 0},
        {"empty text", std::string(), evening, Record(1, eveningSec, 0, 0), 0},
        {"same local day", untouched, BerlinLocal(2024, 7, 1, 23, 59), untouched, 0},
        {"five past midnight", untouched, BerlinLocal(2024, 7, 2, 0, 5),
         Record(6, Second(BerlinLocal(2024, 7, 2, 0, 5)), 0, 0), 0},
        {"three days, early hour", untouched, BerlinLocal(2024, 7, 4, 0, 10),
         Record(8, Second(BerlinLocal(2024, 7, 4, 0, 10)), 0, 0), 0},
        {"three days, late hour", untouched, BerlinLocal(2024, 7, 4, 23, 59),
         Record(8, Second(BerlinLocal(2024, 7, 4, 23, 59)), 0, 0), 0},
        {"clock set back", untouched, BerlinLocal(2024, 6, 28, 9, 0), untouched, 0},
        {"across the spring change", Record(2, Second(dstEve), 4, 1), dstNight,
         Record(3, Second(dstNight), 0, 0), 0},
        {"not JSON", std::string("{\"LoginDay\":"), evening, Record(1, eveningSec, 0, 0), 1},
        {"not an object", std::string("[1,2]"), evening, Record(1, eveningSec, 0, 0), 1},
        {"text where a number belongs", std::string("{\"LoginDay\":\"x\"}"), evening,
         Record(1, eveningSec, 0, 0), 1},
        {"negative second", std::string("{\"LastLoginUtc\":-5}"), evening, Record(1, eveningSec, 0, 0), 1},
        {"beyond 32 bits", std::string("{\"LoginDay\":4294967296}"), evening, Record(1, eveningSec, 0, 0), 1},
        {"nested 100,000 deep", "{\"LoginDay\":" + std::string(100000, '[') + std::string(100000, ']') + "}", evening,
         Record(1, eveningSec, 0, 0), 1},
        {"a day count at the top of its range", Record(2147483647, eveningSec, 1, 1), BerlinLocal(2024, 7, 3, 9, 0),
         Record(2147483647, Second(BerlinLocal(2024, 7, 3, 9, 0)), 0, 0), 0},
        {"a huge member", "{\"HasSign\":[" + std::string(200000, '7') + "]}", evening, Record(1, eveningSec, 0, 0), 1},
    };
    for (const auto& c : cases) {
        LogCapture log;
        StartAt(c.now, c.stored);
        EXPECT_EQ(PlayerPrefs::GetString(PrefsDef::DAILY_RESET), c.expected) << c.what;
        EXPECT_EQ(static_cast<int>(log.Errors().size()), c.errors) << c.what;
        // The error quotes the bad member, but only its start.
        for (const auto& line : log.Errors()) EXPECT_LT(std::string(line).size(), 500u) << c.what;
    }
}

TEST_F(DailyResetModelTest, CountersAndSignIn) {
    DailyResetModel& model = DailyResetModel::inst();
    LogCapture log;
    // Before Login: defaults, and the changes need a record.
    EXPECT_EQ(model.LoginDay(), 1);
    EXPECT_EQ(model.JoinGameCnt(), 0);
    EXPECT_FALSE(model.HasSignIn());
    model.OnJoinGameOnce();
    model.OnSignIn();
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefsDef::DAILY_RESET));

    StartAt(BerlinLocal(2024, 7, 1, 9, 0), Record(2, Second(BerlinLocal(2024, 7, 1, 8, 0)), 0, 0));
    model.OnJoinGameOnce();
    model.OnJoinGameOnce();
    model.OnSignIn();
    EXPECT_EQ(model.JoinGameCnt(), 2);
    EXPECT_TRUE(model.HasSignIn());
    EXPECT_EQ(PlayerPrefs::GetString(PrefsDef::DAILY_RESET),
              Record(2, Second(BerlinLocal(2024, 7, 1, 8, 0)), 2, 1));

    // The next day's start clears both.
    now_ = BerlinLocal(2024, 7, 2, 9, 0);
    VorLabs::TimeUtils::ResetCache();
    model.Login();
    EXPECT_EQ(model.LoginDay(), 3);
    EXPECT_EQ(model.JoinGameCnt(), 0);
    EXPECT_FALSE(model.HasSignIn());
}

} // namespace
