#include "core/util/ColorExtension.h"

#include <algorithm>
#include <cmath>

std::string ColorExtension::Channel(float value) {
    const float limited = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const int v = static_cast<int>(std::nearbyint(limited * 255.f));
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[v >> 4 & 0xF], kDigits[v & 0xF]};
}
