#pragma once
// Small helpers of the game: time texts, short number units, transform and vector tweaks,
// list helpers and a few geometry and text helpers.
#include "platform/engine/Math.h"
#include "platform/lang/TypeName.h"
#include "platform/tween/Tween.h"
#include "platform/ui/GObject.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class Collider;
class Object;
class Transform;

enum class Axis { X = 0, Y = 1, Z = 2 };
HATCH_ENUM_NAMES(Axis, X, Y, Z)

class ExtendFunction {
public:
    // ---- UI ----
    // The world position seen by the main camera, in the local coordinates of `root` (the UI
    // root's coordinates when none).
    static Vector2 WorldToUIPosition(const Vector3& worldPostion, const UIKit::GObject* root = nullptr);

    // ---- time and text ----
    // Unix seconds of the local midnight that begins the day `dayOffset` days after today.
    static std::int64_t GetDayBegin(int dayOffset);
    // "hh:mm:ss" until the next local midnight.
    static std::string GetDailyResetCountdown();
    // A compact duration: "1y", "2d", "1h2m5s" ("01h02m05s" with padZero), "0s".
    static std::string FormatTime(int timeInSeconds, bool padZero);
    // "hhh:mm:ss" with the hours not limited to a day.
    static std::string FormatSecondsToHMS(std::uint32_t seconds);
    // A number with K, M, B or T and `showCount` significant digits, the rest cut off.
    static std::string TransUnit(std::int64_t value, int showCount);
    // The text wrapped in a font colour tag; "" for no text, the text itself for no colour.
    static std::string ToColorText(const std::string& text, const std::string& colorHex);
    // targetPrefix + the rest of sourceName, or none (with a warning) without sourcePrefix.
    static std::optional<std::string> ConvertName(const std::string& sourceName, const std::string& sourcePrefix,
                                                  const std::string& targetPrefix);
    // The text of the text asset at that resource path; none when there is none.
    static std::optional<std::string> ParseJsonFile(const std::string& jsonFilePath);
    // Enumerations and bools convert; anything else (none included) does not. result is 0 first.
    template <class T> static bool TryConvertToInt(const T& obj, int& result);

    // ---- transforms and vectors ----
    static void Reset(Transform* transform);
    static void SetPositionX(Transform* transform, float value);
    static void SetPositionY(Transform* transform, float value);
    static void SetPositionZ(Transform* transform, float value);
    static void SetLocalPositionX(Transform* transform, float value);
    static void SetLocalPositionY(Transform* transform, float value);
    static void SetLocalPositionZ(Transform* transform, float value);
    static void SetEulerAnglesX(Transform* transform, float value);
    static void SetEulerAnglesY(Transform* transform, float value);
    static void SetEulerAnglesZ(Transform* transform, float value);
    static void SetLocalEulerAnglesX(Transform* transform, float value);
    static void SetLocalEulerAnglesY(Transform* transform, float value);
    static void SetLocalEulerAnglesZ(Transform* transform, float value);

    // Quarter turns (x, y) -> (y, -x), `times` mod 4 times (a negative count turns nothing).
    static std::vector<Vector2Int> Rotate(const std::vector<Vector2Int>& points, int times);
    // Quarter turns about y: (x, y, z) -> (z, y, -x).
    static Vector3 Rotate(const Vector3& point, int times);
    // Uniform in xy.x - xy.y .. xy.x + xy.y.
    static float RandomValue(const Vector2& xy);
    static Vector3 NearbyRandom(const Vector3& vector, float range);
    static Vector3 NearbyRandomDesertAxis(const Vector3& vector, float range, Axis axis);
    static Vector3 ResetAxis(const Vector3& point, Axis axis, float value);
    static Vector2Int Set(const Vector2Int& vector, Axis axis, int value);
    static Vector3Int Set(const Vector3Int& vector, Axis axis, int value);
    static Vector3Int SetXY(const Vector3Int& vector, const Vector2Int& value);
    // Where the ray from the rectangle's centre through pos meets its border.
    static Vector2 CalculateIntersectionBetter(const Vector2& pos, float width, float height);
    // Whether the collider's bounding box meets the main camera's view (false without one).
    static bool IsVisibleInCamera(const Collider* target);

    // ---- lists ----
    template <class T> static bool IsNullOrEmpty(const std::vector<T>* list) { return list == nullptr || list->empty(); }
    template <class T> static bool IsNullOrEmpty(const std::vector<T>& list) { return list.empty(); }
    // True exactly when `count` is not a valid index of the list.
    template <class T> static bool IsNullOrLessThan(const std::vector<T>* list, int count) {
        return list == nullptr || count < 0 || static_cast<std::size_t>(count) >= list->size();
    }
    template <class T> static bool IsNullOrLessThan(const std::vector<T>& list, int count) {
        return IsNullOrLessThan(&list, count);
    }
    // The last element.
    template <class T> static bool TryPeek(const std::vector<T>* list, T& param) {
        if (IsNullOrEmpty(list)) {
            param = T{};
            return false;
        }
        param = list->back();
        return true;
    }
    // The last element, removed.
    template <class T> static bool TryPop(std::vector<T>* list, T& param) {
        if (!TryPeek(static_cast<const std::vector<T>*>(list), param)) return false;
        // The last equal element is the last one: pop it, whatever equal elements precede it.
        list->pop_back();
        return true;
    }
    template <class T> static bool TryRandom(const std::vector<T>* list, T& param) {
        if (IsNullOrEmpty(list)) {
            param = T{};
            return false;
        }
        param = (*list)[RandomIndex(list->size())];
        return true;
    }
    // Every value of the enumeration, from the greatest to the least.
    template <NamedEnum E> static std::vector<E> GetSortedEnumValues() {
        const auto values = EnumValues<E>();
        std::vector<E> out(values.begin(), values.end());
        std::sort(out.begin(), out.end(), [](E a, E b) { return a > b; });
        return out;
    }

    // ---- timed callbacks ----
    // Waits `interval` seconds, then calls back, `repeatCount` times in a row (-1: for ever);
    // the sequence is tagged with target, so stopping target's tweens stops it.
    static Tweening::Sequence AddTimedCallback(float interval, int repeatCount, std::function<void()> callback,
                                               const void* target);
    static Tweening::Sequence AddTimedCallback(float interval, int repeatCount, std::function<void()> callback,
                                               const Object& target);

private:
    static std::size_t RandomIndex(std::size_t count);
};

template <class T> bool ExtendFunction::TryConvertToInt(const T& obj, int& result) {
    result = 0;
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<D>) {
        result = static_cast<int>(obj);
        return true;
    } else if constexpr (std::is_same_v<D, bool>) {
        result = obj ? 1 : 0;
        return true;
    } else {
        return false;
    }
}
