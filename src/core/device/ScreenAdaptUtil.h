#pragma once
// Display cut-outs by phone maker, and fitting the UI toolkit's root view around one. The
// maker's native screen helper answers the cut-out questions; when it cannot, there is no
// cut-out and the size is the maker's usual one.
#include <cstdint>

class ScreenAdaptUtil {
public:
    ScreenAdaptUtil() = delete;

    enum class ManufacturerType : std::int32_t { NONE = 0, HUAWEI = 1, XIAOMI = 2, OPPO = 3, VIVO = 4, SAMSUNG = 5, APPLE = 6 };

    static bool IsPad() { return false; }
    static bool IsAS() { return false; }
    static int StandDpi() { return 160; }

    // From the device model: "SAMSUNG", "HUAWEI", "VIVO", "OPPO", "XIAOMI", searched in this order.
    static ManufacturerType manufacturer();
    static bool HasCutoutInScreen();
    // Pixels.
    static int CutoutSize();

    // Keeps the root view clear of a cut-out of `size` pixels on the left, now and after every resize.
    static void AdaptCutoutScreen(int size);
    static void OnScreenSizeChange();
    // A screen at least twice as wide as high scales the UI by its width.
    static void AdaptWidthAspect();

    static int cutoutSize() { return _cutoutSize; }

private:
    static inline int _cutoutSize = 0;
};
