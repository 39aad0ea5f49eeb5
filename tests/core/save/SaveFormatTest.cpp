/*
 * Pins the exact text of saved records and envelopes, and how forgiving reading is. Each record
 * lists its fields in one Fields template, which serves both ToJson and FromJson, so the order of
 * the calls there is the order in the file. The tests compare whole strings: a renamed, reordered
 * or reformatted field fails here before it can break existing saves.
 */
#include "SaveTestSupport.h"

#include "platform/lang/DateTime.h"

using namespace savetest;

namespace {

// The gap between 0 and 3 lets a test tell the value of Rare from its position in the list.
enum class Quality { Common = 0, Rare = 3 };
HATCH_ENUM_NAMES(Quality, Common, Rare)

class ShopData : public SaveRecord<ShopData> {
public:
    int id = 0;
    BigInteger money;
    // A default other than zero shows whether a missing field keeps its default or is cleared.
    float speed = 1.5f;
    bool on = false;
    Quality quality = Quality::Common;
    std::map<Quality, int> byQuality;
    std::map<int, std::string> names;
    std::vector<std::int64_t> list;
    DateTime utc;
    DateTime plain;
    std::optional<std::string> note;
    std::unique_ptr<Crate> crate;

    // FileName is not listed here; the base record writes it after these fields.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("money", money);
        v("speed", speed);
        v("on", on);
        v("quality", quality);
        v("byQuality", byQuality);
        v("names", names);
        v("list", list);
        v("utc", utc);
        v("plain", plain);
        v("note", note);
        v("crate", crate);
    }
};

class SaveFormat : public SaveFixture {};

class FarmData : public SaveRecord<FarmData> {
public:
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v("level", level);
    }
};

class HomelandData : public SaveRecord<HomelandData> {
public:
    std::vector<std::unique_ptr<FarmData>> farms;
    template <class V>
    void Fields(V& v) {
        v("farms", farms);
    }
};

TEST_F(SaveFormat, NestedRecordsCarryTheirFileNameToo) {
    HomelandData rec;
    rec.FileName = "Homeland";
    rec.farms.push_back(std::make_unique<FarmData>());
    rec.farms.back()->FileName = "Farm1";
    rec.farms.back()->level = 2;
    // An empty pointer keeps its place in the list as null, so the positions of the other farms do
    // not shift on reading.
    rec.farms.push_back(nullptr);
    const std::string text = R"({"farms":[{"level":2,"FileName":"Farm1"},null],"FileName":"Homeland"})";
    EXPECT_EQ(JsonUtil::Write(rec.ToJson()), text);
    HomelandData back;
    back.FromJson(JsonUtil::Parse(text));
    ASSERT_EQ(back.farms.size(), 2u);
    EXPECT_EQ(back.farms[0]->FileName, "Farm1");
    EXPECT_EQ(back.farms[0]->level, 2);
    EXPECT_EQ(back.farms[1], nullptr);
}

TEST_F(SaveFormat, AnEnvelopeIsWrittenExactly) {
    ShopData rec;
    rec.FileName = "EggShop7";
    rec.id = 3;
    // Forty digits do not fit any built-in integer, so the number must pass through JSON without
    // becoming an int64 or a double.
    rec.money = BigInteger::Parse("1234567890123456789012345678901234567890");
    rec.speed = 2.0f;
    rec.on = true;
    rec.quality = Quality::Rare;
    rec.byQuality = {{Quality::Rare, 2}, {Quality::Common, 1}};
    rec.names = {{7, "x\"y"}};
    // The second value is -(2^53 + 1), which a double cannot hold; reading it through one would
    // change the last digit.
    rec.list = {1, -9007199254740993};
    // A tick is 100 ns, so 1234567 ticks appear as the fraction .1234567.
    rec.utc = DateTime(2025, 12, 30, 8, 5, 9, DateTimeKind::Utc).AddTicks(1234567);
    rec.plain = DateTime();
    ASSERT_TRUE(SaveManager::SaveData("EggShop7", rec));

    // An enum is written as its number when it is a value ("quality":3) but by name when it is a
    // map key ("Rare":2). Only the UTC time ends in Z.
    const std::string record =
        R"({"id":3,"money":1234567890123456789012345678901234567890,"speed":2.0,"on":true,"quality":3,)"
        R"("byQuality":{"Common":1,"Rare":2},"names":{"7":"x\"y"},"list":[1,-9007199254740993],)"
        R"("utc":"2025-12-30T08:05:09.1234567Z","plain":"0001-01-01T00:00:00","note":null,"crate":null,)"
        R"("FileName":"EggShop7"})";
    // The record is a string inside the envelope, so its quotes are escaped once more: the name
    // x"y is x\"y in the record and x\\\"y here.
    const std::string expected =
        R"({"SaveVersion":1,"GameVersion":"1.2.3","Timestamp":1767052800,"SaveDataJson":"{\"id\":3,)"
        R"(\"money\":1234567890123456789012345678901234567890,\"speed\":2.0,\"on\":true,\"quality\":3,)"
        R"(\"byQuality\":{\"Common\":1,\"Rare\":2},\"names\":{\"7\":\"x\\\"y\"},\"list\":[1,-9007199254740993],)"
        R"(\"utc\":\"2025-12-30T08:05:09.1234567Z\",\"plain\":\"0001-01-01T00:00:00\",\"note\":null,\"crate\":null,)"
        R"(\"FileName\":\"EggShop7\"}"})";
    EXPECT_EQ(ReadFile(File("EggShop7")), expected);
    EXPECT_EQ(JsonUtil::Write(rec.ToJson()), record);

    const auto back = SaveManager::LoadData<ShopData>("EggShop7");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FileName, "EggShop7");
    EXPECT_EQ(back->money, rec.money);
    EXPECT_EQ(back->speed, 2.0f);
    EXPECT_EQ(back->byQuality, rec.byQuality);
    EXPECT_EQ(back->names, rec.names);
    EXPECT_EQ(back->list, rec.list);
    EXPECT_EQ(back->utc, rec.utc);
    EXPECT_EQ(back->utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->plain.Kind(), DateTimeKind::Unspecified);
    // Writing the loaded record again also covers the fields not compared above, such as id, note
    // and crate.
    EXPECT_EQ(JsonUtil::Write(back->ToJson()), record);
}

TEST_F(SaveFormat, ReadingMatchesNamesLooselyAndKeepsDefaults) {
    struct Case {
        const char* text;
        int id;
        float speed;
        Quality quality;
        bool crate;
    };
    // Names match in any case, unknown members are skipped with all they contain, and an enum is
    // accepted by name in any case.
    const Case cases[] = {
        {R"({"id":4})", 4, 1.5f, Quality::Common, false},
        {R"({"ID":5,"Speed":0.1,"unknown":{"deep":[1]}})", 5, 0.1f, Quality::Common, false},
        {R"({"quality":"Rare","crate":{"count":2,"label":null}})", 0, 1.5f, Quality::Rare, true},
        {R"({"quality":"rare","byQuality":{"3":1}})", 0, 1.5f, Quality::Rare, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShopData rec;
        rec.FromJson(JsonUtil::Parse(c.text));
        EXPECT_EQ(rec.id, c.id);
        EXPECT_EQ(rec.speed, c.speed);
        EXPECT_EQ(rec.quality, c.quality);
        EXPECT_EQ(rec.crate != nullptr, c.crate);
    }
    ShopData keyed;
    // Map keys may be the number or the name of an enum value, even mixed in one object.
    keyed.FromJson(JsonUtil::Parse(R"({"byQuality":{"3":1,"Common":2}})"));
    EXPECT_EQ(keyed.byQuality, (std::map<Quality, int>{{Quality::Rare, 1}, {Quality::Common, 2}}));
}

TEST_F(SaveFormat, MembersOfTheWrongKindAreRefused) {
    // Nothing is converted between kinds: 1 is not true and "3" is not 3. 2147483648 is one past
    // the largest int and must be refused, not wrapped round.
    const char* cases[] = {
        R"({"id":"3"})",       R"({"id":2147483648})", R"({"on":1})",          R"({"money":"12"})",
        R"({"list":{}})",      R"({"names":{"x":"y"}})", R"({"quality":"Epic"})", R"({"utc":"30/12/2025"})",
        R"({"speed":"fast"})", R"({"crate":[1]})",
    };
    for (const char* text : cases) {
        ShopData rec;
        EXPECT_THROW(rec.FromJson(JsonUtil::Parse(text)), Exception) << text;
    }
}

} // namespace
