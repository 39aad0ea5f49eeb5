/*
 * Checks the general helpers for text, numbers, vectors, lists, time and scene objects, mostly by
 * running tables of inputs against exact results. Time never passes by itself: tests that depend
 * on it set the clock or advance frames with Engine::Step. The clock, time zone, screen size and
 * scene objects belong to the whole process, so what one test sets there can reach the next.
 */
#include "core/util/ColorExtension.h"
#include "core/util/ExtendFunction.h"
#include "core/util/TransformExtension.h"
#include "core/util/Vector3Extension.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Window.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The wall clock the game reads, set to a Unix second.
void ClockAt(std::int64_t unixSeconds) {
    // The second is captured by value because the provider stays installed after this function
    // returns. The step of 0.2 s is longer than the cache lasts, so the next read sees the new
    // time.
    DateTime::SetUtcNowProvider([unixSeconds] { return DateTime::FromUnixTimeSeconds(unixSeconds); });
    Engine::Step(0.2f);  // the current UTC second is cached for 0.1 s
}

// tzset makes the C library read TZ again. In this notation the sign is reversed: "CST-8" is eight
// hours ahead of UTC.
void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

constexpr std::int64_t kJan1st2024 = 1704067200;  // 2024-01-01 00:00:00 UTC

} // namespace

TEST(ExtendFunction, FormatTime) {
    struct Case {
        int seconds;
        bool pad;
        const char* expected;
    };
    // Parts that are zero are left out, so 3600 is "1h", but zero seconds still gives "0s". For
    // example 3725 = 3600 + 2 * 60 + 5 gives "1h2m5s", and padding makes each of those parts two
    // digits. A year is 365 days and stays unpadded.
    const Case cases[] = {
        {59, true, "59s"},         {60, true, "01m"},       {86400, false, "1d"},
        {3725, false, "1h2m5s"},   {3725, true, "01h02m05s"}, {3600, false, "1h"},
        {0, false, "0s"},          {90061, false, "1d1h1m1s"}, {31536000, false, "1y"},
        {31536000 + 61, true, "1y01m01s"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendFunction::FormatTime(c.seconds, c.pad), c.expected) << c.seconds;
    // Hours are not turned into days, so they can take three digits.
    EXPECT_EQ(ExtendFunction::FormatSecondsToHMS(360000), "100:00:00");
    EXPECT_EQ(ExtendFunction::FormatSecondsToHMS(3661), "01:01:01");
}

TEST(ExtendFunction, TransUnitKeepsDigitsAndCutsTheRest) {
    struct Case {
        std::int64_t value;
        int showCount;
        const char* expected;
    };
    // The second number is how many leading digits are kept; the rest are cut, not rounded, so
    // 1999999 with 2 is "1.9M". Digits cut before the point become zeros, as in "100K" for 123456
    // with 1, and zeros after the point are dropped. A negative value comes back as plain digits.
    const Case cases[] = {
        {999, 3, "999"},      {1000, 3, "1K"},          {1234, 3, "1.23K"},   {1999999, 2, "1.9M"},
        {1000000000000, 1, "1T"}, {2500000000, 2, "2.5B"}, {123456, 1, "100K"}, {-5000, 2, "-5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendFunction::TransUnit(c.value, c.showCount), c.expected) << c.value;
}

TEST(ExtendFunction, TextHelpers) {
    EXPECT_EQ(ExtendFunction::ToColorText("Hi", "ff0000"), "<font color=#ff0000>Hi</font>");
    // A leading # is added only when the colour lacks one. With no colour or no text, no tag is
    // written.
    EXPECT_EQ(ExtendFunction::ToColorText("Hi", "#00ff00"), "<font color=#00ff00>Hi</font>");
    EXPECT_EQ(ExtendFunction::ToColorText("Hi", ""), "Hi");
    EXPECT_EQ(ExtendFunction::ToColorText("", "ff0000"), "");

    std::vector<std::string> warnings;
    testsupport::ScopedLogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    EXPECT_EQ(ExtendFunction::ConvertName("UI_Main", "UI_", "Win_"), "Win_Main");
    EXPECT_FALSE(ExtendFunction::ConvertName("Main", "UI_", "Win_").has_value());
    listener.Remove();
    // One warning over both calls: the name with the prefix converts silently, and only the one
    // without it is logged.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("名称 Main 不以 UI_ 开头，无法转换。"), std::string::npos);

    // Channels are clamped to 0..1, then scaled to 255 and rounded: 0.5 is 127.5 and gives 80,
    // 0.25 is 63.75 and gives 40, while 2 and -1 become FF and 00.
    EXPECT_EQ(ColorExtension::ToHexString(Vector4(1.f, 0.5f, 0.f, 1.f)), "#FF8000FF");
    EXPECT_EQ(ColorExtension::ToHexStringWithoutAlpha(Vector4(1.f, 0.5f, 0.f, 1.f)), "#FF8000");
    EXPECT_EQ(ColorExtension::ToHexString(Vector4(2.f, -1.f, 0.25f, 0.5f)), "#FF004080");
}

TEST(ExtendFunction, ConvertsEnumsAndBoolsOnly) {
    int result = -1;
    EXPECT_TRUE(ExtendFunction::TryConvertToInt(Axis::Z, result));
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(ExtendFunction::TryConvertToInt(true, result));
    EXPECT_EQ(result, 1);
    // A plain int is refused, and the result is reset to 0 instead of keeping the 1 from the call
    // before.
    EXPECT_FALSE(ExtendFunction::TryConvertToInt(5, result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ExtendFunction::TryConvertToInt(nullptr, result));
    EXPECT_EQ(ExtendFunction::GetSortedEnumValues<Axis>(), (std::vector<Axis>{Axis::Z, Axis::Y, Axis::X}));
}

TEST(ExtendFunction, QuarterTurns) {
    using V = std::vector<Vector2Int>;
    // One turn takes (x, y) to (y, -x), so (2, 3) becomes (3, -2). Turns count modulo 4, making 5
    // the same as 1, but a negative count leaves the points as they are. A Vector3 turns about the
    // y axis, so its y is kept.
    EXPECT_EQ(ExtendFunction::Rotate(V{{1, 0}}, 1), (V{{0, -1}}));
    EXPECT_EQ(ExtendFunction::Rotate(V{{1, 0}}, 4), (V{{1, 0}}));
    EXPECT_EQ(ExtendFunction::Rotate(V{{1, 0}, {2, 3}}, 5), (V{{0, -1}, {3, -2}}));
    EXPECT_EQ(ExtendFunction::Rotate(V{{1, 0}}, -1), (V{{1, 0}}));
    EXPECT_EQ(ExtendFunction::Rotate(Vector3(1.f, 2.f, 3.f), 1), Vector3(3.f, 2.f, -1.f));
    // A Vector2Int has no z, so setting that axis changes nothing.
    EXPECT_EQ(ExtendFunction::Set(Vector2Int(1, 2), Axis::Z, 9), Vector2Int(1, 2));
    EXPECT_EQ(ExtendFunction::SetXY(Vector3Int(1, 2, 3), Vector2Int(7, 8)), Vector3Int(7, 8, 3));
}

TEST(ExtendFunction, RandomHelpersStayInRange) {
    // The results are random, so many draws are checked against bounds. The pair (10, 2) means a
    // centre and a spread, 8 to 12, and the axis passed to NearbyRandomDesertAxis is the one kept
    // fixed.
    for (int i = 0; i < 200; ++i) {
        const float v = ExtendFunction::RandomValue(Vector2(10.f, 2.f));
        EXPECT_GE(v, 8.f);
        EXPECT_LE(v, 12.f);
        const Vector3 p = ExtendFunction::NearbyRandomDesertAxis(Vector3(1.f, 5.f, 1.f), 0.5f, Axis::Y);
        EXPECT_EQ(p.y, 5.f);
        EXPECT_LE(std::abs(p.x - 1.f), 0.5f);
        EXPECT_LE(std::abs(p.z - 1.f), 0.5f);
    }
    EXPECT_TRUE(Vector3Extension::IsNear(Vector3(0.f), Vector3(0.3f, 0.f, 0.f), 0.5f));
    // A distance equal to the limit is no longer near.
    EXPECT_FALSE(Vector3Extension::IsNear(Vector3(0.f), Vector3(0.5f, 0.f, 0.f), 0.5f));
}

TEST(ExtendFunction, ListHelpers) {
    const std::vector<int> three{1, 2, 3};
    // Despite the name this asks whether an index is unusable: it is true for a null list, a
    // negative index, or one not below the size.
    for (int i : {-1, 3}) EXPECT_TRUE(ExtendFunction::IsNullOrLessThan(&three, i)) << i;
    for (int i : {0, 1, 2}) EXPECT_FALSE(ExtendFunction::IsNullOrLessThan(&three, i)) << i;
    EXPECT_TRUE(ExtendFunction::IsNullOrLessThan(static_cast<const std::vector<int>*>(nullptr), 0));
    EXPECT_TRUE(ExtendFunction::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));

    int param = -1;
    std::vector<int> empty;
    EXPECT_FALSE(ExtendFunction::TryPeek(&empty, param));
    // Failure overwrites the output with the default value, so the caller's earlier -1 is gone.
    EXPECT_EQ(param, 0);
    EXPECT_FALSE(ExtendFunction::TryRandom(&empty, param));

    // Pop takes the last element off, not the first one equal to it.
    std::vector<int> list{7, 8, 7};
    EXPECT_TRUE(ExtendFunction::TryPop(&list, param));
    EXPECT_EQ(param, 7);
    EXPECT_EQ(list, (std::vector<int>{7, 8}));
    EXPECT_TRUE(ExtendFunction::TryRandom(&list, param));
    EXPECT_TRUE(param == 7 || param == 8);
}

TEST(ExtendFunction, IntersectionWithTheBorder) {
    // A 100 x 200 rectangle: centre (50, 100), diagonal slope 2.
    struct Case {
        Vector2 pos;
        Vector2 expected;
    };
    // The line from the centre through the point is followed to the border. For (90, 110) the
    // offset is (40, 10), a slope of 0.25, so after the 50 to the right edge it has risen 12.5,
    // giving (100, 112.5). A slope steeper than 2 meets the top or bottom instead. The centre has
    // no direction and is sent to the bottom.
    const Case cases[] = {
        {{60.f, 200.f}, {60.f, 200.f}},  // above, right half, steep: top
        {{90.f, 110.f}, {100.f, 112.5f}}, // above, right half, flat: right
        {{40.f, 200.f}, {40.f, 200.f}},  // above, left half, steep: top
        {{10.f, 110.f}, {0.f, 112.5f}},  // above, left half, flat: left
        {{60.f, 0.f}, {60.f, 0.f}},      // below, right, steep: bottom
        {{90.f, 90.f}, {100.f, 87.5f}},  // below, right, flat: right
        {{40.f, 0.f}, {40.f, 0.f}},      // below, left, steep: bottom
        {{10.f, 90.f}, {0.f, 87.5f}},    // below, left, flat: left
        {{50.f, 100.f}, {50.f, 0.f}},    // the centre itself
        {{50.f, 20.f}, {50.f, 0.f}},     // straight below
    };
    for (const auto& c : cases) {
        const Vector2 r = ExtendFunction::CalculateIntersectionBetter(c.pos, 100.f, 200.f);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.pos.x << "," << c.pos.y;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.pos.x << "," << c.pos.y;
    }
    const Vector2 up = ExtendFunction::CalculateIntersectionBetter({50.f, 150.f}, 100.f, 200.f);
    EXPECT_NEAR(up.x, 50.f, 0.1f);
    EXPECT_FLOAT_EQ(up.y, 200.f);
}

TEST(ExtendFunction, DailyResetCountdownInLocalTime) {
    struct Case {
        const char* zone;
        std::int64_t now;
        const char* expected;
    };
    // The count runs to the next local midnight. In CST-8, 01:00 UTC is already 09:00, so 15 hours
    // are left.
    const Case cases[] = {
        {"UTC0", kJan1st2024 - 1, "00:00:01"},
        {"UTC0", kJan1st2024 + 1, "23:59:59"},
        {"UTC0", kJan1st2024, "00:00:00"},  // a whole day left: days are not shown
        {"CST-8", kJan1st2024 - 8 * 3600 - 1, "00:00:01"},
        {"CST-8", kJan1st2024 + 3600, "15:00:00"},
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        ClockAt(c.now);
        EXPECT_EQ(ExtendFunction::GetDailyResetCountdown(), c.expected) << c.zone << " " << c.now;
    }
    UseZone("CST-8");
    ClockAt(kJan1st2024 - 8 * 3600 - 1);  // 23:59:59 on Dec 31st, local
    // Day 0 starts at local midnight of Dec 31st, which is 16:00 UTC on the 30th, 32 hours before
    // the constant. Day 1 starts 24 hours later.
    EXPECT_EQ(ExtendFunction::GetDayBegin(0), kJan1st2024 - 32 * 3600);
    EXPECT_EQ(ExtendFunction::GetDayBegin(1), kJan1st2024 - 8 * 3600);
    // The provider would otherwise keep the clock fixed for later tests.
    DateTime::SetUtcNowProvider({});
}

TEST(ExtendFunction, VisibleInTheMainCamera) {
    GameObject* box = GameObject::Create("Box");
    auto* collider = box->AddComponent<BoxCollider>();
    EXPECT_FALSE(ExtendFunction::IsVisibleInCamera(collider));  // no camera
    GameObject* eye = GameObject::Create("Camera");
    // The camera is found by this tag, so it has to be set before the check below.
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform()->SetPosition(Vector3(0.f, 0.f, -10.f));  // looking along +z
    EXPECT_TRUE(ExtendFunction::IsVisibleInCamera(collider));
    box->transform()->SetPosition(Vector3(0.f, 0.f, -20.f));  // behind it
    EXPECT_FALSE(ExtendFunction::IsVisibleInCamera(collider));
    EXPECT_FALSE(ExtendFunction::ParseJsonFile("Configs/no-such-table").has_value());
}

TEST(ExtendFunction, BreadthFirstSearch) {
    auto make = [](const char* name, GameObject* parent) {
        GameObject* g = GameObject::Create(name);
        if (parent != nullptr) g->transform()->SetParent(parent->transform(), false);
        return g;
    };
    GameObject* root = make("Root", nullptr);
    GameObject* a = make("A", root);
    make("D", root);
    make("B", a);
    make("C", a);
    make("E", GameObject::Find("Root/D"));

    // Level by level, starting with the root itself: A and D come before any of their children. A
    // depth-first walk would give B and C before D.
    std::vector<std::string> order;
    for (Transform* t : TransformExtension::FindAllChildrenRecursive(root->transform())) order.push_back(t->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "A", "D", "B", "C", "E"}));

    // The filter decides what is returned, not where the search goes: A is rejected, yet its
    // children B and C are among the four, with D and E.
    const auto found = TransformExtension::FindAllChildrenRecursive(
        root->transform(), [](Transform* t) { return t->name() != "A" && t->name() != "Root"; });
    EXPECT_EQ(found.size(), 4u);
    Transform* c = TransformExtension::FindChildRecursive(root->transform(), [](Transform* t) { return t->name() == "C"; });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), a->transform());
    EXPECT_EQ(TransformExtension::FindChildRecursive(root->transform(), nullptr), nullptr);
}

TEST(ExtendFunction, TimedCallbackRepeatsAndStopsWithItsTarget) {
    int calls = 0;
    int owner = 0;
    ExtendFunction::AddTimedCallback(0.5f, 3, [&] { ++calls; }, &owner);
    // With 0.25 s frames and a 0.5 s interval, a call falls on every second frame, and the third
    // is the last.
    const std::vector<int> expected{0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) {
        Engine::Step(0.25f);
        EXPECT_EQ(calls, expected[static_cast<std::size_t>(i)]) << "frame " << i;
    }
    calls = 0;
    // A count of -1 repeats until the timer is killed. The callback refers to a local, so the
    // timer must not outlive the test.
    ExtendFunction::AddTimedCallback(0.5f, -1, [&] { ++calls; }, &owner);
    for (int i = 0; i < 4; ++i) Engine::Step(0.25f);
    EXPECT_EQ(calls, 2);
    // The owner's address is only a handle to find the timer by. One is killed, not two, since the
    // first timer had already finished.
    EXPECT_EQ(Tweening::Tweens::Kill(&owner), 1);
    for (int i = 0; i < 4; ++i) Engine::Step(0.25f);
    EXPECT_EQ(calls, 2);
}

namespace {

TEST(ExtendFunctionUi, AWorldPointLandsInTheUiSpaceOfTheRootOrOfAnObject) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Screen::SetResolution(540, 960);
    UIKit::GRoot::inst().SetScreenSize(540, 960); // half the design: one root unit is half a pixel
    // The origin lies in the middle of the view, at pixel (270, 480). One root unit is half a
    // pixel, so that is (540, 960) in root units. Seen from the panel at (40, 60) it is (500,
    // 900).
    const Vector2 centre = ExtendFunction::WorldToUIPosition(Vector3(0, 0, 0));
    EXPECT_NEAR(centre.x, 540.f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.f, 1e-3f);
    UIKit::GObject panel;
    panel.SetXY(40, 60);
    const Vector2 local = ExtendFunction::WorldToUIPosition(Vector3(0, 0, 0), &panel);
    EXPECT_NEAR(local.x, 500.f, 1e-3f);
    EXPECT_NEAR(local.y, 900.f, 1e-3f);
    // Screen and root size outlast the test, so both are put back to the full design size.
    Screen::SetResolution(1080, 1920);
    UIKit::GRoot::inst().SetScreenSize(1080, 1920);
    Engine::Reset();
}

} // namespace
