/*
 * Checks SaveManager by what it leaves behind: the record returned, the bytes on disk, the log
 * lines and the state of each saveable. Loading is tested with planted files, from old versions to
 * damaged ones, then migrations, then the save pass. A pass gathers records inside Save and writes
 * them in a worker task; HoldWorker keeps that task back until RunWorker, so a test can look at
 * the state in between. The fixture's clock_ is what the names of set-aside copies end in.
 */
#include "SaveTestSupport.h"

#include "platform/engine/Application.h"

#include <algorithm>
#include <limits>

using namespace savetest;
namespace fs = std::filesystem;

namespace {

// Whole, as the writer writes it: a record of the current version lacking a field is damage.
const std::string kRecord =
    R"({"level":7,"money":0,"speed":0.0,"open":false,"fruits":{},"crates":[],"note":null,"FileName":"K"})";

class SaveLoad : public SaveFixture {};

// ---- loading ----

TEST_F(SaveLoad, MissingFileGivesNoneAndWritesNothing) {
    EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "LoadData: " + File("K").string() + " not found"));
    // A load must not even create the save folder.
    EXPECT_FALSE(fs::exists(save_));
}

TEST_F(SaveLoad, FileCasesReadMigrateAndRewriteAsTheyShould) {
    struct Case {
        const char* name;
        std::string content;
        int level;               // -1: none returned
        std::string rewrittenTo; // empty: the file keeps its bytes
    };
    const std::string emptyJson = R"({"SaveVersion":1,"GameVersion":"0.9","Timestamp":5,"SaveDataJson":""})";
    // Only files below the current version are written back. The version 1 file keeps its old
    // GameVersion and Timestamp because it is not touched, while a bare record counts as version 0
    // and gets a new envelope. The fourth case is treated as a bare record too: its whole text
    // ends up inside the new envelope, and level keeps its default 0.
    const Case cases[] = {
        {"bare record", kRecord, 7, Envelope(1, kRecord)},
        {"version 1", Envelope(1, kRecord, "0.9", 5), 7, ""},
        {"version 0", Envelope(0, kRecord, "0.9", 5), 7, Envelope(1, kRecord)},
        {"empty SaveDataJson", emptyJson, 0, Envelope(1, emptyJson)},
        {"version 2", Envelope(2, kRecord, "9.0", 5), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("K", c.content);
        clock_ = Now;
        const auto rec = SaveManager::LoadData<TestData>("K");
        if (c.level < 0) {
            EXPECT_EQ(rec, nullptr);
        } else {
            ASSERT_NE(rec, nullptr);
            EXPECT_EQ(rec->level, c.level);
        }
        EXPECT_EQ(ReadFile(File("K")), c.rewrittenTo.empty() ? c.content : c.rewrittenTo);
        // The write-back goes through a temporary file, which must be gone once the load returns.
        EXPECT_FALSE(fs::exists(File("K").string() + ".tmp"));
    }
    EXPECT_TRUE(Logged(LogLevel::Error, "LoadData: K 存档版本 2 高于当前版本 1"));
    EXPECT_TRUE(Logged(LogLevel::Info, "LoadData: " + File("K").string()));
}

TEST_F(SaveLoad, UnusableFilesReturnNoneLeaveTheFileAndKeepACopy) {
    struct Case {
        const char* name;
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"newer version", Envelope(2, kRecord), "LoadData: K 存档版本 2 高于当前版本 1"},
        {"record of the wrong kind", Envelope(1, R"({"level":"high"})"), "LoadData: 反序列化业务数据失败 K, error: "},
        {"not JSON", "{\"level\":", "LoadData: 反序列化业务数据失败 K, error: "},
        {"integer too long for the field", Envelope(1, R"({"level":99999999999})"), "LoadData: 反序列化业务数据失败 K"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        // The copy's name ends in the clock's value, so moving the clock for each case keeps the
        // copies apart: Now + 1 to Now + 4.
        clock_ = Now + (++n);
        Put("K", c.content);
        EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, c.error));
        // The original stays byte for byte where it was; the copy is an addition, not a move.
        EXPECT_EQ(ReadFile(File("K")), c.content);
        const fs::path copy = File("K").string() + ".unreadable-" + std::to_string(clock_);
        EXPECT_EQ(ReadFile(copy), c.content);
        EXPECT_TRUE(Logged(LogLevel::Error, "copied to " + copy.string()));

        // Loading the same file again keeps the one copy.
        clock_ += 100;
        EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
        // A second copy would carry the new clock value, so its absence shows that a file already
        // set aside is recognised. Otherwise each start of the game would add another copy.
        EXPECT_FALSE(fs::exists(File("K").string() + ".unreadable-" + std::to_string(clock_)));
    }
    // K.json itself plus one copy for each of the four cases makes 5.
    EXPECT_EQ(FilesIn(save_).size(), 1u + std::size(cases));
}

TEST_F(SaveLoad, AFileThatCannotBeReadGivesNoneAndStaysInPlace) {
    // A folder where the file should be: it opens, but every read fails.
    fs::create_directories(File("K"));
    EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "LoadData: 读取文件失败 " + File("K").string() + ", error: "));
    // A failed read says nothing about the content, so it must not be reported as damaged data.
    EXPECT_FALSE(Logged(LogLevel::Error, "反序列化业务数据失败"));
    EXPECT_TRUE(fs::is_directory(File("K")));
}

TEST_F(SaveLoad, AFailedWriteBackStillReturnsTheRecordAndKeepsTheFile) {
    const std::string cases[] = {kRecord, Envelope(0, kRecord, "0.9", 5)};
    // Throwing from the hook makes the write-back fail before K.json is replaced. The record was
    // already migrated in memory, so the load can still return it, and the untouched file will be
    // migrated again next time.
    SaveManager::SetBeforeReplaceHook([](const fs::path&) { throw IOException("disk full"); });
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        ClearLog();
        Put("K", content);
        const auto rec = SaveManager::LoadData<TestData>("K");
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->level, 7);
        EXPECT_TRUE(Logged(LogLevel::Error, "LoadData: 回写迁移结果失败 K, error: disk full"));
        EXPECT_EQ(ReadFile(File("K")), content);
        // The failed write has to remove its own temporary file as well.
        EXPECT_EQ(FilesIn(save_), std::vector<fs::path>{"K.json"});
    }
}

TEST_F(SaveLoad, KeysThatLeaveTheSaveFolderAreRefused) {
    // Deep enough that "../../x" would still land inside the test's own folder.
    const fs::path inner = root_ / "a" / "b";
    SaveManager::SetSavePath(inner / "Save");
    fs::create_directories(inner / "Save");
    // The planted files are valid saves, so a key that got through would return a record, and the
    // null result below could not be mistaken for a missing or damaged file.
    const std::string planted = Envelope(1, kRecord);
    // From a/b/Save, the key "../../x" leads to this very file.
    WriteFile(root_ / "a" / "x.json", planted);
    WriteFile(inner / "Save" / "y.json", planted);

    struct Case {
        std::string key;
        std::string fault;
    };
    // The faults are checked in an order the messages reveal: "../../x" also has separators but is
    // reported for its "..", and the absolute path is reported as absolute although it has
    // separators too. Both kinds of slash are refused. The last key gives its length because a
    // string built from the plain literal would stop at the NUL and be just "y".
    const Case cases[] = {
        {"", "it is empty"},
        {"../../x", "it contains \"..\""},
        {"..", "it contains \"..\""},
        {"a..b", "it contains \"..\""},
        {"sub/y", "it contains a path separator"},
        {"sub\\y", "it contains a path separator"},
        {(root_ / "a" / "x").string(), "it is an absolute path"},
        {std::string("y\0z", 3), "it contains a NUL character"},
    };
    TestData rec;
    rec.level = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ClearLog();
        rec.FileName = c.key;
        EXPECT_FALSE(SaveManager::SaveData(c.key, rec));
        EXPECT_EQ(SaveManager::LoadData<TestData>(c.key), nullptr);
        // DeleteData returns nothing, so its refusal shows only in the log and in the planted
        // files that are still there at the end.
        SaveManager::DeleteData(c.key);
        const std::string refused = "refused the save key \"" + c.key + "\": " + c.fault;
        EXPECT_TRUE(Logged(LogLevel::Error, "SaveData: " + refused));
        EXPECT_TRUE(Logged(LogLevel::Error, "LoadData: " + refused));
        EXPECT_TRUE(Logged(LogLevel::Error, "DeleteData: " + refused));
    }
    std::vector<fs::path> files;
    // The walk starts at the root, not at the save folder, to catch a file written anywhere
    // outside it. Directory order is unspecified, hence the sort.
    for (const auto& e : fs::recursive_directory_iterator(root_))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root_));
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"a/b/Save/y.json", "a/x.json"}));
    EXPECT_EQ(ReadFile(root_ / "a" / "x.json"), planted);
    EXPECT_EQ(ReadFile(inner / "Save" / "y.json"), planted);
}

TEST_F(SaveLoad, ASaveableWithARefusedKeyIsNotRetried) {
    // The refused saveable is registered first, so A.json at the end also shows that a refusal
    // does not stop the ones after it.
    CounterSaveable bad("../x"), a("A");
    SaveManager::RegisterSaveable(&bad);
    SaveManager::RegisterSaveable(&a);
    bad.Change(1);
    a.Change(1);
    HoldWorker();
    SaveManager::Save();
    RunWorker();
    SaveManager::Save();
    RunWorker();
    // A refused key would fail the same way in every pass, so unlike a failed write it is dropped:
    // the second pass neither asks again nor logs a second error.
    EXPECT_EQ(bad.asked, 1);
    EXPECT_FALSE(bad.IsDirty());
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Error, "SaveData: refused the save key \"../x\""));
    // A key that slipped through would have put x.json here, beside the Save folder.
    EXPECT_EQ(FilesIn(root_), std::vector<fs::path>{"Save"});
    EXPECT_EQ(FilesIn(save_), std::vector<fs::path>{"A.json"});
}

TEST_F(SaveLoad, HostileFilesAreLoggedByKeyAndKeptAside) {
    // 400 digits are beyond the range of a double, which ends near 1.8e308, so this number
    // survives only if it is read as an integer of any length.
    const std::string d400 = "1" + std::string(399, '6');
    struct Case {
        const char* name;
        std::string content;
        bool record;            // a record is given (else none)
        std::string logged;     // part of a line naming the key
    };
    // Two outcomes are mixed here. Text that cannot be parsed or has a field of the wrong kind
    // gives no record. Text that parses but holds none of the record's fields gives a record of
    // defaults. In both cases the file is copied aside, so a player's data is not lost when the
    // defaults are saved over it.
    const Case cases[] = {
        {"100,000 levels bare", "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false,
         "LoadData: 反序列化业务数据失败 K, error: nested deeper than"},
        {"100,000 levels in the record",
         Envelope(1, "{\"crates\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), false,
         "LoadData: 反序列化业务数据失败 K, error: nested deeper than"},
        {"a float written as null by an older build", Envelope(1, R"({"level":2,"speed":null})"), false,
         "LoadData: 反序列化业务数据失败 K, error: \"speed\""},
        {"an envelope of the wrong kinds", R"({"SaveVersion":"one","SaveDataJson":null})", true,
         "LoadData: K holds none of its fields"},
        {"an empty record", Envelope(1, "{}"), true, "LoadData: K holds none of its fields"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        clock_ = Now + (++n);
        Put("K", c.content);
        const auto rec = SaveManager::LoadData<TestData>("K");
        EXPECT_EQ(rec != nullptr, c.record);
        if (rec) {
            EXPECT_EQ(rec->level, 0);
        }
        // The level depends on the case, so either one is accepted; the text must name the key.
        EXPECT_TRUE(Logged(LogLevel::Error, c.logged) || Logged(LogLevel::Warning, c.logged));
        const fs::path copy = File("K").string() + ".unreadable-" + std::to_string(clock_);
        EXPECT_EQ(ReadFile(copy), c.content);
    }

    // A long integer is not damage: it reads exactly, and nothing is set aside.
    ClearLog();
    clock_ = Now + 100;
    // The record lists its usual fields so that it is not taken for damaged. The second long
    // number sits in an unknown field: skipping a member must cope with it as well.
    Put("K", Envelope(1, R"({"level":3,"money":)" + d400 +
                             R"(,"speed":0.0,"open":false,"fruits":{},"crates":[],"note":null,"extra":-)" + d400 + "}"));
    const auto rec = SaveManager::LoadData<TestData>("K");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->money.ToString(), d400);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    EXPECT_FALSE(fs::exists(File("K").string() + ".unreadable-" + std::to_string(clock_)));
}

TEST_F(SaveLoad, ANonFiniteFloatIsWrittenClampedWithAWarningAndReadsBack) {
    struct Case {
        float written;
        float read;
        const char* warning;
    };
    // JSON has no way to write NaN or infinity. NaN becomes 0, and an infinity becomes the largest
    // finite float of its sign, so the file stays readable by the same strict reader that refuses
    // null for a float.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.f, "Save: the field \"speed\" holds NaN, written as 0.0"},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(), "Save: the field \"speed\" holds +infinity"},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::lowest(), "Save: the field \"speed\" holds -infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        ClearLog();
        TestData data;
        data.level = 4;
        data.speed = c.written;
        data.FileName = "K";
        ASSERT_TRUE(SaveManager::SaveData("K", data));
        EXPECT_TRUE(Logged(LogLevel::Warning, c.warning));
        const auto back = SaveManager::LoadData<TestData>("K");
        ASSERT_NE(back, nullptr) << ReadFile(File("K"));
        // Exact equality is meant: the largest float must survive the trip through text without
        // rounding to a neighbour or overflowing.
        EXPECT_EQ(back->speed, c.read);
        EXPECT_EQ(back->level, 4);
        EXPECT_TRUE(Lines(LogLevel::Error).empty());
    }
}

TEST_F(SaveLoad, ACopiedAsideFileSurvivesTheNextWrite) {
    // Version 2 is newer than this code can read, so the load refuses it and sets a copy aside.
    // The saveable below then writes its own record over K.json, and the copy is the only place
    // where the newer data remains.
    Put("K", Envelope(2, kRecord));
    EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
    CounterSaveable s("K");
    SaveManager::RegisterSaveable(&s);
    s.Change(3);
    HoldWorker();
    SaveManager::Save();
    RunWorker();
    EXPECT_EQ(SaveManager::LoadData<TestData>("K")->level, 3);
    // The clock has not moved since the load, so the copy is named with Now.
    EXPECT_EQ(ReadFile(File("K").string() + ".unreadable-" + std::to_string(Now)), Envelope(2, kRecord));
}

// ---- migrations ----

class TagMigration : public ISaveMigration {
public:
    // Ignores its input and returns a fixed result, so a test can tell from the loaded record
    // which migration ran.
    TagMigration(std::string key, int from, std::string result) : key_(std::move(key)), from_(from), result_(std::move(result)) {}
    std::string SaveKey() const override { return key_; }
    int FromVersion() const override { return from_; }
    // The target version is worked out at each call. Setting to_ after registration therefore
    // changes the step that a later load sees.
    int ToVersion() const override { return to_ ? *to_ : from_ + 1; }
    std::string Migrate(const std::string&) override {
        if (throws) throw InvalidOperationException("cannot");
        return result_;
    }
    std::optional<int> to_;
    bool throws = false;

private:
    std::string key_;
    int from_;
    std::string result_;
};

TEST_F(SaveLoad, RegistryRefusesBadMigrations) {
    EXPECT_THROW(SaveManager::RegisterMigration(nullptr), ArgumentNullException);
    struct Case {
        std::shared_ptr<ISaveMigration> m;
        std::string message;
    };
    auto bad = std::make_shared<TagMigration>("K", 3, "");
    bad->to_ = 5;
    // Registered first so that "MONEY" in the table collides with it: keys are compared without
    // regard to case. The "*" case needs no such line, because a global step from version 0 is
    // already registered when the test starts.
    SaveManager::RegisterMigration(std::make_shared<NoSaveMigration>("Money", 0));
    const Case cases[] = {
        {std::make_shared<NoSaveMigration>("  ", 0), "SaveKey cannot be empty."},
        {std::make_shared<NoSaveMigration>("", 0), "SaveKey cannot be empty."},
        {bad, "Invalid migration version step for key 'K': 3 -> 5."},
        {std::make_shared<NoSaveMigration>("MONEY", 0), "Duplicate migration registration for key 'MONEY' version 0."},
        {std::make_shared<NoSaveMigration>("*", 0), "Duplicate migration registration for key '*' version 0."},
    };
    for (const Case& c : cases) {
        try {
            SaveManager::RegisterMigration(c.m);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Exception& ex) {
            // Finding the message at position 0 means the text begins with it; an exception may
            // add more after it.
            EXPECT_EQ(std::string(ex.what()).rfind(c.message, 0), 0u) << ex.what();
        }
    }
    // The loop catches the base class, so the exact exception types are checked here.
    EXPECT_THROW(SaveManager::RegisterMigration(std::make_shared<NoSaveMigration>("  ", 0)), ArgumentException);
    EXPECT_THROW(SaveManager::RegisterMigration(std::make_shared<NoSaveMigration>("money", 0)), InvalidOperationException);
}

TEST_F(SaveLoad, KeySpecificMigrationComesBeforeTheGlobalOne) {
    // Registered as "k" but meant to apply to "K". The global migration leaves the record as it
    // is, so level 99 can only come from this one, while Other keeps its 7.
    SaveManager::RegisterMigration(std::make_shared<TagMigration>("k", 0, R"({"level":99})"));
    Put("K", Envelope(0, kRecord));
    Put("Other", Envelope(0, kRecord));
    EXPECT_EQ(SaveManager::LoadData<TestData>("K")->level, 99);
    EXPECT_EQ(SaveManager::LoadData<TestData>("Other")->level, 7);
    EXPECT_EQ(ReadFile(File("K")), Envelope(1, R"({"level":99})"));
    EXPECT_EQ(ReadFile(File("Other")), Envelope(1, kRecord));

    std::shared_ptr<ISaveMigration> found;
    EXPECT_TRUE(SaveMigrationRegistry::TryGetMigration("K", 0, found));
    EXPECT_EQ(found->Migrate(""), R"({"level":99})");
    // found still holds the migration from the lookup above, so the null below shows that a failed
    // lookup clears it instead of leaving a stale result.
    EXPECT_FALSE(SaveMigrationRegistry::TryGetMigration("K", 1, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(SaveMigrationRegistry::TryGetMigrationInternal(" ", 0, found));
}

TEST_F(SaveLoad, MigrationFailuresLeaveTheFile) {
    auto throwing = std::make_shared<TagMigration>("Throws", 0, "");
    throwing->throws = true;
    auto stuck = std::make_shared<TagMigration>("Stuck", 0, "");
    SaveManager::RegisterMigration(throwing);
    SaveManager::RegisterMigration(stuck);
    stuck->to_ = 0; // stops advancing after it was registered
    // Registration saw a valid step 0 -> 1 for Stuck, so the load has to check the step again when
    // it uses it. A step 0 -> 0 would never reach version 1.
    const std::pair<std::string, std::string> cases[] = {
        {"Throws", "LoadData: 执行迁移失败 Throws 0 -> 1, error: cannot"},
        {"Stuck", "LoadData: 迁移器版本非法 Stuck 0 -> 0"},
    };
    for (const auto& [key, error] : cases) {
        Put(key, Envelope(0, kRecord));
        EXPECT_EQ(SaveManager::LoadData<TestData>(key), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, error)) << error;
        EXPECT_EQ(ReadFile(File(key)), Envelope(0, kRecord));
    }

    // This also removes the global migration, so a bare file, which counts as version 0, has no
    // way to reach version 1.
    SaveMigrationRegistry::ClearForTests();
    Put("K", kRecord);
    EXPECT_EQ(SaveManager::LoadData<TestData>("K"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "LoadData: 缺少迁移器 K 0 -> 1"));
    EXPECT_EQ(ReadFile(File("K")), kRecord);
}

// ---- the save pass ----

TEST_F(SaveLoad, APassWritesOnlyDirtySaveablesAndReleasesTheirRecords) {
    CounterSaveable a("A"), b("B");
    SaveManager::RegisterSaveable(&a);
    SaveManager::RegisterSaveable(&b);
    SaveManager::RegisterSaveable(&a); // registering again is harmless
    a.Change(4);
    HoldWorker();
    SaveManager::Save();
    EXPECT_TRUE(SaveManager::IsSaving());
    // The flag is cleared when the record is gathered, not when the file is written. A change made
    // while the worker is writing then sets it again and is not lost.
    EXPECT_FALSE(a.IsDirty());
    // Asked once although registered twice, and b is not asked at all because it is not dirty.
    EXPECT_EQ(a.asked, 1);
    EXPECT_EQ(b.asked, 0);
    RunWorker();
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_EQ(ReadFile(File("A")), Envelope(1, R"({"level":4,"money":0,"speed":0.0,"open":false,"fruits":{},"crates":[],"note":null,"FileName":"A"})"));
    EXPECT_FALSE(fs::exists(File("B")));

    // The record went back to its own class's pool, cleared, and is handed out again.
    EXPECT_EQ(Framework::ReferencePool::UnusedCount<TestData>(), 1u);
    auto again = Framework::ReferencePool::Acquire<TestData>();
    EXPECT_EQ(again->FileName, "");
    EXPECT_EQ(again->level, 0);

    SaveManager::UnregisterSaveable(&a);
    SaveManager::UnregisterSaveable(&a);
    // After unregistering, this change is no longer picked up: the file still holds level 4 at the
    // end.
    a.Change(5);
    // A pass with nothing to write still runs its task, which only ends the pass.
    SaveManager::Save();
    EXPECT_EQ(a.asked, 1);
    EXPECT_TRUE(SaveManager::IsSaving());
    RunWorker();
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 4);
}

TEST_F(SaveLoad, SaveDuringARunningPassOnlyWarns) {
    CounterSaveable a("A");
    SaveManager::RegisterSaveable(&a);
    a.Change(1);
    HoldWorker();
    SaveManager::Save();
    // The running pass already holds a record with level 1. The Save that follows is not queued,
    // so this change waits behind the dirty flag until a later pass.
    a.Change(2);
    SaveManager::Save();
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{"Save is already in progress"});
    EXPECT_EQ(a.asked, 1);
    RunWorker();
    SaveManager::Save();
    RunWorker();
    EXPECT_EQ(a.asked, 2);
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 2);
}

TEST_F(SaveLoad, ASaveableWithoutARecordStaysDirtyAndIsAskedEveryPass) {
    NullSaveable none;
    CounterSaveable a("A");
    // Registered before a, so that A.json also proves a missing record does not end the gathering.
    SaveManager::RegisterSaveable(&none);
    SaveManager::RegisterSaveable(&a);
    none.dirty = true;
    a.Change(1);
    HoldWorker();
    for (int pass = 0; pass < 3; ++pass) {
        SaveManager::Save();
        if (held_) RunWorker();
    }
    // With no record there is nothing to write, so the flag stays set and each of the three passes
    // asks again and logs one line. A was gathered in the first pass and is left alone afterwards.
    EXPECT_EQ(none.asked, 3);
    EXPECT_TRUE(none.IsDirty());
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>(3, "Saveable NullSaveable GetSaveData is null"));
    EXPECT_EQ(a.asked, 1);
    EXPECT_TRUE(fs::exists(File("A")));
}

TEST_F(SaveLoad, AFailedGatheringAsksItsSaveablesAgain) {
    CounterSaveable a("A"), bad("Bad");
    SaveManager::RegisterSaveable(&a);
    SaveManager::RegisterSaveable(&bad);
    // A is gathered before Bad throws, so its flag is already cleared and its record already taken
    // from the pool when the pass breaks off.
    a.Change(1);
    bad.dirty = true;
    bad.throwOnGet = true;
    HoldWorker();
    SaveManager::Save();
    EXPECT_FALSE(held_);
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_TRUE(Logged(LogLevel::Error, "Save: boom"));
    // Both steps must be undone: the saveable becomes dirty again, and the one record returns to
    // the pool. Without the first, A's change would never reach the disk.
    EXPECT_TRUE(a.IsDirty());
    EXPECT_EQ(Framework::ReferencePool::UnusedCount<TestData>(), 1u);

    bad.throwOnGet = false;
    SaveManager::Save();
    RunWorker();
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 1);
}

TEST_F(SaveLoad, AFailedWriteKeepsTheOldFileLeavesNoTmpAndIsRetried) {
    CounterSaveable a("A");
    SaveManager::RegisterSaveable(&a);
    HoldWorker();
    a.Change(1);
    SaveManager::Save();
    RunWorker();
    const std::string first = ReadFile(File("A"));

    SaveManager::SetBeforeReplaceHook([](const fs::path&) { throw IOException("disk full"); });
    a.Change(2);
    SaveManager::Save();
    RunWorker();
    EXPECT_TRUE(Logged(LogLevel::Error, "存档时发生错误\nSaveData: A error: disk full"));
    EXPECT_EQ(ReadFile(File("A")), first);
    EXPECT_EQ(FilesIn(save_), std::vector<fs::path>{"A.json"});
    // The flag stays clear although nothing was written, so the retry cannot depend on IsDirty;
    // the failed saveable has to be remembered separately.
    EXPECT_FALSE(a.IsDirty());

    // Without any further change, the next pass writes it.
    SaveManager::SetBeforeReplaceHook(nullptr);
    SaveManager::Save();
    RunWorker();
    // The three calls are the first write, the failed one and the retry. The retry asks for a new
    // record instead of keeping the old one.
    EXPECT_EQ(a.asked, 3);
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 2);
}

TEST_F(SaveLoad, AnUncreatableFolderIsAFailedWrite) {
    // A plain file in the middle of the path makes creating the folder below it fail.
    WriteFile(root_ / "NotAFolder", "x");
    SaveManager::SetSavePath(root_ / "NotAFolder" / "Save");
    CounterSaveable a("A");
    SaveManager::RegisterSaveable(&a);
    a.Change(1);
    HoldWorker();
    SaveManager::Save();
    RunWorker();
    EXPECT_TRUE(Logged(LogLevel::Error, "存档时发生错误\nSaveData: A error: "));
    SaveManager::Save();
    EXPECT_TRUE(held_); // asked again
}

TEST_F(SaveLoad, AStaleTmpFileIsOverwritten) {
    Put("A", Envelope(1, kRecord));
    // Stands for what a killed write leaves. It must be neither read as a save nor get in the way
    // of the next write.
    WriteFile(File("A").string() + ".tmp", "half a sa");
    TestData rec;
    rec.FileName = "A";
    rec.level = 8;
    EXPECT_TRUE(SaveManager::SaveData("A", rec));
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 8);
    EXPECT_EQ(FilesIn(save_), std::vector<fs::path>{"A.json"});
}

TEST_F(SaveLoad, TheRealWorkerWritesAndQuitWritesTheLastChanges) {
    CounterSaveable a("A");
    SaveManager::RegisterSaveable(&a);
    a.Change(1);
    // HoldWorker is not called here, so the task runs on the real worker, and the test must wait
    // before it reads the file.
    SaveManager::Save();
    SaveManager::WaitForSave();
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 1);

    // The main thread goes on changing, passing and loading while the worker writes.
    Put("B", kRecord);
    for (int i = 2; i < 60; ++i) {
        a.Change(i);
        // Many of these calls may find a pass still running and only warn, so the last values may
        // still be unsaved when the loop ends.
        SaveManager::Save();
        EXPECT_EQ(SaveManager::LoadData<TestData>("B")->level, 7);
    }
    // Quitting has to finish a running pass and then write what changed since it was gathered;
    // otherwise the file could hold a level below 59.
    Application::RunQuitting();
    EXPECT_FALSE(SaveManager::IsSaving());
    EXPECT_EQ(SaveManager::LoadData<TestData>("A")->level, 59);
}

TEST_F(SaveLoad, DeleteDataRemovesOnlyTheKeysFile) {
    Put("A", kRecord);
    Put("B", kRecord);
    SaveManager::DeleteData("A");
    // Deleting a key that has no file must pass quietly.
    SaveManager::DeleteData("Absent");
    EXPECT_EQ(FilesIn(save_), std::vector<fs::path>{"B.json"});
}

} // namespace
