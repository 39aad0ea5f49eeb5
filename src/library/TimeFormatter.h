#pragma once
// Seconds as text by a template of placeholders: {d} {dd} {h} {hh} {m} {mm} {s} {ss}.
#include <cstdint>
#include <string>
#include <string_view>

namespace VorLabs {

class TimeFormatter {
public:
    static constexpr std::uint32_t DAY_HOUR = 24;
    static constexpr std::uint32_t DAY_MINUTE = 1440;
    static constexpr std::uint32_t DAY_SECOND = 86400;
    static constexpr std::uint32_t HOUR_MINUTE = 60;
    static constexpr std::uint32_t HOUR_SECOND = 3600;
    static constexpr std::uint32_t MINUTE_SECOND = 60;
    static constexpr std::uint32_t ONE_SECOND = 1000;

    static constexpr std::string_view DefaultFormat = "{d}d{h}h{m}m{s}s";

    // 3725 -> "0d1h2m5s" with the default template.
    static std::string FormatSecond(std::uint32_t second, std::string_view formatter = DefaultFormat);

    // Leaves out the leading units that are zero: 3725 -> "1h2m5s", 0 -> "0s", 3600 -> "1h0m0s".
    // Text before the first placeholder is not kept.
    static std::string FormatSecondTrimBegin(std::uint32_t second,
                                             std::string_view formatter = DefaultFormat);
};

} // namespace VorLabs
