/*
 * Collects stateless helpers for dates, number and text formatting, transforms, vectors, random
 * picks, timed callbacks and screen positions. The day helpers take the current UTC second and
 * find midnight in the device's time zone. The vector helpers change a copy and return it, while
 * the Transform helpers write to the object they are given and need a non-null pointer. The
 * helpers that use the main camera return a fixed result when there is none.
 */
#include "core/util/ExtendFunction.h"

#include "library/TimeUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics/Collider.h"
#include "platform/engine/Random.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Window.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>

namespace {

std::int64_t NowUtcSecond() { return static_cast<std::int64_t>(VorLabs::TimeUtils::UtcSecond()); }

float RandomRange(float min, float max) { return Random::Range(min, max); }

} // namespace

// Midnight is that of the device's time zone, but the result is in UTC seconds. An offset of 0
// means today, 1 tomorrow and -1 yesterday.
std::int64_t ExtendFunction::GetDayBegin(int dayOffset) {
    const std::time_t now = static_cast<std::time_t>(NowUtcSecond());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // The day may leave the month's range, as mktime normalises it: on 31 January an offset of 1
    // gives day 32, which becomes 1 February.
    local.tm_mday += dayOffset;
    local.tm_isdst = -1;  // let the zone say whether that day is in summer time
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string ExtendFunction::GetDailyResetCountdown() {
    std::int32_t d = static_cast<std::int32_t>(GetDayBegin(1) - NowUtcSecond());
    // The clock is read twice above, and midnight can pass between the reads; the limit keeps the
    // text from turning negative.
    if (d < 0) d = 0;
    // For example, 3725 seconds left gives "01:02:05".
    return Format("{0:D2}:{1:D2}:{2:D2}", d / 3600 % 24, d / 60 % 60, d % 60);
}

// Works from the largest unit down and leaves out units that are zero: 3605 gives "1h5s", or
// "01h05s" with padZero. Years and days are not padded, and a year counts as 365 days.
std::string ExtendFunction::FormatTime(int timeInSeconds, bool padZero) {
    int t = timeInSeconds;
    std::string out;
    if (t > 31535999) {
        out += Format("{0}y", t / 31536000);
        t %= 31536000;
    }
    if (t > 86399) {
        out += Format("{0}d", t / 86400);
        t %= 86400;
    }
    if (t >= 3600) {
        out += Format(padZero ? "{0:D2}h" : "{0}h", t / 3600);
        t %= 3600;
    }
    if (t >= 60) out += Format(padZero ? "{0:D2}m" : "{0}m", t / 60);
    // Seconds appear when they are not zero or when nothing else was written, so 60 gives "1m" but
    // 0 gives "0s".
    if (t % 60 > 0 || out.empty()) out += Format(padZero ? "{0:D2}s" : "{0}s", t % 60);
    return out;
}

// Hours are not wrapped at a day: 90061 gives "25:01:01".
std::string ExtendFunction::FormatSecondsToHMS(std::uint32_t seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Keeps about showCount leading digits and cuts the rest without rounding up. With showCount 3,
// 1234567 has one digit before the point, so p is 100; 123.4567 is cut to 123 and shown as
// "1.23M".
std::string ExtendFunction::TransUnit(std::int64_t value, int showCount) {
    std::int64_t divisor = 1000;
    const char* unit = "K";
    if (value >= 1000000000000LL) {
        divisor = 1000000000000LL;
        unit = "T";
    } else if (value >= 1000000000LL) {
        divisor = 1000000000LL;
        unit = "B";
    } else if (value >= 1000000LL) {
        divisor = 1000000LL;
        unit = "M";
    } else if (value < 1000) {
        // Negative values end here too, whatever their size, and are printed in full without a
        // unit.
        return Format("{0}", value);
    }
    int digits = 0;
    for (std::int64_t whole = value / divisor; whole > 0; whole /= 10) ++digits;
    // The exponent is negative when the whole part has more digits than showCount: 123456 with
    // showCount 2 gives p = 0.1, a cut of 12 and the text "120K".
    const float p = std::pow(10.f, static_cast<float>(showCount - digits));
    const float scaled = static_cast<float>(value) / static_cast<float>(divisor) * p;
    // The cut must fit 32 bits; out of range it saturates instead of being undefined.
    const float limited = std::clamp(scaled, static_cast<float>(INT_MIN), 2147483520.f);
    // The upper limit above is the largest float below 2^31; INT_MAX itself would round up to 2^31
    // as a float and overflow this cast.
    const auto cut = static_cast<std::int32_t>(limited);
    const float shown = static_cast<float>(cut) / p;
    // Up to 7 significant digits with a '.' whatever the device's locale.
    std::array<char, 48> buf{};
    // The general format drops trailing zeros, so 1500 with showCount 3 reads "1.5K", not "1.50K".
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), shown, std::chars_format::general, 7).ptr;
    return std::string(buf.data(), end) + unit;
}

// The colour may come with or without its '#': "FF0000" and "#FF0000" give the same tag. Empty
// text stays empty, without a pair of tags around nothing.
std::string ExtendFunction::ToColorText(const std::string& text, const std::string& colorHex) {
    if (text.empty()) return {};
    if (colorHex.empty()) return text;
    const std::string hex = colorHex.front() == '#' ? colorHex : "#" + colorHex;
    return "<font color=" + hex + ">" + text + "</font>";
}

// Replaces only the leading prefix: "UI_Egg" with "UI_" and "Icon_" becomes "Icon_Egg". An empty
// source prefix matches any name, so the target prefix is simply put in front.
std::optional<std::string> ExtendFunction::ConvertName(const std::string& sourceName, const std::string& sourcePrefix,
                                                       const std::string& targetPrefix) {
    if (sourceName.starts_with(sourcePrefix)) return targetPrefix + sourceName.substr(sourcePrefix.size());
    Debug::LogWarning("名称 " + sourceName + " 不以 " + sourcePrefix + " 开头，无法转换。");
    return std::nullopt;
}

// Nothing is parsed here: the caller gets the raw text in a string of its own, and nullopt tells
// an absent asset from an empty one.
std::optional<std::string> ExtendFunction::ParseJsonFile(const std::string& jsonFilePath) {
    const TextAsset* asset = Resources::Load<TextAsset>(jsonFilePath);
    if (asset == nullptr) return std::nullopt;
    return asset->text();
}

// Position and angles go through the world setters but the scale is local, so a child of a moved
// parent lands on the world origin, not on its parent.
void ExtendFunction::Reset(Transform* transform) {
    transform->SetPosition(Vector3(0.f));
    transform->SetEulerAngles(Vector3(0.f));
    transform->SetLocalScale(Vector3(1.f));
}

namespace {
template <int I> Vector3 With(Vector3 v, float value) {
    v[I] = value;
    return v;
}
} // namespace

// Each of these setters reads the full vector, replaces one component and writes all three back.
void ExtendFunction::SetPositionX(Transform* t, float v) { t->SetPosition(With<0>(t->position(), v)); }
void ExtendFunction::SetPositionY(Transform* t, float v) { t->SetPosition(With<1>(t->position(), v)); }
void ExtendFunction::SetPositionZ(Transform* t, float v) { t->SetPosition(With<2>(t->position(), v)); }
void ExtendFunction::SetLocalPositionX(Transform* t, float v) { t->SetLocalPosition(With<0>(t->localPosition(), v)); }
void ExtendFunction::SetLocalPositionY(Transform* t, float v) { t->SetLocalPosition(With<1>(t->localPosition(), v)); }
void ExtendFunction::SetLocalPositionZ(Transform* t, float v) { t->SetLocalPosition(With<2>(t->localPosition(), v)); }
void ExtendFunction::SetEulerAnglesX(Transform* t, float v) { t->SetEulerAngles(With<0>(t->eulerAngles(), v)); }
void ExtendFunction::SetEulerAnglesY(Transform* t, float v) { t->SetEulerAngles(With<1>(t->eulerAngles(), v)); }
void ExtendFunction::SetEulerAnglesZ(Transform* t, float v) { t->SetEulerAngles(With<2>(t->eulerAngles(), v)); }
void ExtendFunction::SetLocalEulerAnglesX(Transform* t, float v) {
    t->SetLocalEulerAngles(With<0>(t->localEulerAngles(), v));
}
void ExtendFunction::SetLocalEulerAnglesY(Transform* t, float v) {
    t->SetLocalEulerAngles(With<1>(t->localEulerAngles(), v));
}
void ExtendFunction::SetLocalEulerAnglesZ(Transform* t, float v) {
    t->SetLocalEulerAngles(With<2>(t->localEulerAngles(), v));
}

// One turn maps (x, y) to (y, -x), so (1, 0) becomes (0, -1). Four turns restore the points, hence
// the remainder: 5 turns equal 1. A zero or negative count leaves them unchanged.
std::vector<Vector2Int> ExtendFunction::Rotate(const std::vector<Vector2Int>& points, int times) {
    std::vector<Vector2Int> out(points);
    for (int i = 0; i < times % 4; ++i)
        for (auto& p : out) p = Vector2Int(p.y, -p.x);
    return out;
}

// The same quarter turn in the x-z plane, with y kept: (1, 0, 0) becomes (0, 0, -1).
Vector3 ExtendFunction::Rotate(const Vector3& point, int times) {
    Vector3 p = point;
    for (int i = 0; i < times % 4; ++i) p = Vector3(p.z, p.y, -p.x);
    return p;
}

// The first component is the centre and the second the spread: (10, 2) draws between 8 and 12.
float ExtendFunction::RandomValue(const Vector2& xy) { return RandomRange(xy.x - xy.y, xy.x + xy.y); }

Vector3 ExtendFunction::NearbyRandom(const Vector3& vector, float range) {
    // Separate statements fix the draw order as x, y, z; as constructor arguments the calls could
    // run in any order and a seeded sequence could give other points.
    const float x = RandomRange(-range, range);
    const float y = RandomRange(-range, range);
    const float z = RandomRange(-range, range);
    return vector + Vector3(x, y, z);
}

// All three offsets are drawn before the given axis gets its original value back, so the random
// sequence advances equally for each axis.
Vector3 ExtendFunction::NearbyRandomDesertAxis(const Vector3& vector, float range, Axis axis) {
    return ResetAxis(NearbyRandom(vector, range), axis, vector[static_cast<int>(axis)]);
}

Vector3 ExtendFunction::ResetAxis(const Vector3& point, Axis axis, float value) {
    Vector3 p = point;
    // The enum value is the component index, so Axis must keep X, Y and Z at 0, 1 and 2.
    p[static_cast<int>(axis)] = value;
    return p;
}

// A 2D vector has no third component, so an axis other than X or Y returns it unchanged.
Vector2Int ExtendFunction::Set(const Vector2Int& vector, Axis axis, int value) {
    Vector2Int v = vector;
    if (axis == Axis::X) v.x = value;
    else if (axis == Axis::Y) v.y = value;
    return v;
}

Vector3Int ExtendFunction::Set(const Vector3Int& vector, Axis axis, int value) {
    Vector3Int v = vector;
    v[static_cast<int>(axis)] = value;
    return v;
}

Vector3Int ExtendFunction::SetXY(const Vector3Int& vector, const Vector2Int& value) {
    return Vector3Int(value.x, value.y, vector.z);
}

// Follows the ray from the centre of a width by height rectangle through pos to the edge it meets.
// For 200 by 100 and pos (300, 100), the slope 50/200 is below the diagonal's 0.5, so it leaves on
// the right at (200, 75).
Vector2 ExtendFunction::CalculateIntersectionBetter(const Vector2& pos, float width, float height) {
    const float a = height / 2.f;
    const float b = width / 2.f;
    float dx = pos.x - b;
    const float dy = pos.y - a;
    // Straight above or below the centre the slope would divide by zero; the small offset makes it
    // very steep instead.
    if (dx == 0.f) dx = 0.01f;
    const float c = dy / dx;
    const float diagonal = height / width;
    // Returned only where pos.y is above a, which makes dy positive.
    const Vector2 top(b + dx * a / dy, height);
    const auto right = [&] { return Vector2(width, a + b * dy / dx); };
    // A ray steeper than the diagonal leaves through the top or bottom, a flatter one through a
    // side. The slope's sign differs by quadrant, which is why the comparisons alternate between
    // diagonal and -diagonal.
    if (pos.y > a) {
        if (pos.x >= b) return c > diagonal ? top : right();
        return c <= -diagonal ? top : Vector2(0.f, a + b * dy / (b - pos.x));
    }
    if (pos.x > b) return c <= -diagonal ? Vector2(b + dx * a / (a - pos.y), 0.f) : right();
    // At the centre or straight below it the left edge would divide by zero: aim straight down.
    if (pos.x == b) return Vector2(b, 0.f);
    return c > diagonal ? Vector2(b + dx * a / (a - pos.y), 0.f) : Vector2(0.f, a + b * dy / (b - pos.x));
}

// Tests the collider's bounding box rather than its exact shape. A null collider or no main camera
// counts as not visible.
bool ExtendFunction::IsVisibleInCamera(const Collider* target) {
    const Camera* camera = Camera::main();
    if (target == nullptr || camera == nullptr) return false;
    const Bounds bounds = target->bounds();
    return camera->IntersectsBox(bounds.center, bounds.extents);
}

// An empty range also gives 0, which is no usable index, so callers must check for emptiness
// first.
std::size_t ExtendFunction::RandomIndex(std::size_t count) {
    if (count == 0) return 0;
    // The random call takes int, so a larger count is capped before the cast.
    const std::size_t top = std::min<std::size_t>(count, static_cast<std::size_t>(INT_MAX));
    return static_cast<std::size_t>(Random::Range(0, static_cast<int>(top)));
}

// The wait precedes the callback in the sequence, so the first call is due after one interval, not
// at once. The callback moves into the sequence, and whatever it captures by reference must
// outlive it; an empty function is skipped.
Tweening::Sequence ExtendFunction::AddTimedCallback(float interval, int repeatCount, std::function<void()> callback,
                                                    const void* target) {
    return Tweening::Tweens::NewSequence()
        .AppendInterval(interval)
        .AppendCallback([callback = std::move(callback)] {
            if (callback) callback();
        })
        .SetLoops(repeatCount)
        .SetTarget(target);
}

// Builds the sequence through the pointer overload, then passes SetTarget the Object itself
// instead of a bare address.
Tweening::Sequence ExtendFunction::AddTimedCallback(float interval, int repeatCount, std::function<void()> callback,
                                                    const Object& target) {
    return AddTimedCallback(interval, repeatCount, std::move(callback), static_cast<const void*>(&target))
        .SetTarget(target);
}

Vector2 ExtendFunction::WorldToUIPosition(const Vector3& worldPostion, const UIKit::GObject* root) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return Vector2(0.f);
    const Vector3 screen = camera->WorldToScreenPoint(worldPostion);
    // Flips the vertical axis, as UI positions count from the top: on a screen 1080 high, y = 1000
    // becomes 80.
    const Vector2 global(screen.x, static_cast<float>(Screen::height()) - screen.y);
    if (root != nullptr) return root->GlobalToLocal(global);
    // Without a root the pixels are only divided by the content scale: at factor 2, pixel 200
    // becomes 100.
    return global / UIKit::GRoot::inst().contentScaleFactor();
}
