// The preference store and the daily login record kept in it.
// First byte even: the rest is prefs.json. A file that cannot be used is moved aside byte for
// byte; one of a newer layout is neither read nor written over; any other is read, and what is
// then saved reads back.
// First byte 1 (mod 3): the rest is the stored daily record. Login always leaves a record that reads.
// First byte 2 (mod 3): the rest is the clock stop the start-up reads from the preferences. The
// clock never starts before 1970 or more than the bound ahead of the wall clock.
#include "FuzzSupport.h"

#include "RunSetup.h"

#include "core/globals/DailyResetModel.h"
#include "core/globals/PrefsDef.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

#include <chrono>

namespace fs = std::filesystem;

namespace {

void CheckLoginLeavesARecord() {
    DailyResetModel::inst().Login();
    const std::string stored = PlayerPrefs::GetString(PrefsDef::DAILY_RESET, "");
    try {
        DailyData::FromJson(stored);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string(e.what()) + ": " + stored);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size == 0) return 0;
    const fs::path dir = fuzz::ScratchDir() / "data";
    fuzz::ResetDir(dir);
    Application::SetPersistentDataPath(dir.string());
    PlayerPrefs::Reload();
    const std::string_view rest = fuzz::Text(data + 1, size - 1);

    if (data[0] % 3 == 2) {
        using Clock = std::chrono::system_clock;
        const Clock::time_point now = Clock::now();
        if (const auto stop = runsetup::ReadClockStop(std::string(rest), now))
            FUZZ_CHECK(stop->time_since_epoch().count() >= 0 && *stop <= now + runsetup::kMaxClockLead,
                       "a clock stop out of bounds was taken: " + std::string(rest.substr(0, 80)));
        PlayerPrefs::SetString("hatchworks.clockStopUnixMs", std::string(rest));
        for (const bool followFrames : {true, false}) {
            runsetup::StartClock(followFrames);
            FUZZ_CHECK(Time::UtcNow() <= Clock::now() + runsetup::kMaxClockLead + std::chrono::hours(1),
                       "the clock started beyond the bound: " + std::string(rest.substr(0, 80)));
        }
        Time::SetUtcClock({});
        return 0;
    }

    if (data[0] % 3 == 1) {
        PlayerPrefs::SetString(PrefsDef::DAILY_RESET, std::string(rest));
        CheckLoginLeavesARecord();
        return 0;
    }

    const fs::path file = dir / PlayerPrefs::FileName;
    fuzz::WriteFile(file, rest);
    PlayerPrefs::HasKey("probe"); // loads the file
    const fs::path aside = dir / (std::string(PlayerPrefs::FileName) + ".corrupt");
    const bool setAside = fs::exists(aside);
    if (setAside) {
        FUZZ_CHECK(fuzz::ReadFile(aside) == rest, "the copy aside differs");
        FUZZ_CHECK(!fs::exists(file), "the unusable file is still in place");
        FUZZ_CHECK(!PlayerPrefs::HasKey(PrefsDef::DAILY_RESET), "an unusable file left entries");
    }

    PlayerPrefs::SetInt("probe", 7);
    if (!PlayerPrefs::Save()) {
        // Only a file of a newer layout is refused; it keeps its bytes.
        FUZZ_CHECK(fuzz::ReadFile(file) == rest, "a refused file was changed");
        return 0;
    }
    const std::string saved = fuzz::ReadFile(file);
    PlayerPrefs::Reload();
    FUZZ_CHECK(PlayerPrefs::GetInt("probe") == 7, saved.substr(0, 200));
    FUZZ_CHECK(fs::exists(aside) == setAside && !fs::exists(dir / (std::string(PlayerPrefs::FileName) + ".corrupt.1")),
               "a saved store did not read back: " + saved.substr(0, 200));
    CheckLoginLeavesARecord();
    return 0;
}
