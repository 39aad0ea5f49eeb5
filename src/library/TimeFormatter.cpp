/*
 * Turns a count of seconds into text by filling placeholders in a template. Units splits the count
 * once, and ReplaceUnit writes one unit's value into a string. FormatSecond applies it to the
 * whole template for each unit, while FormatSecondTrimBegin cuts the template at its braces and
 * fills only the pieces it keeps.
 */
#include "library/TimeFormatter.h"

#include <vector>

namespace VorLabs {

namespace {

void ReplaceAll(std::string& s, std::string_view what, const std::string& with) {
    std::size_t pos = 0;
    while ((pos = s.find(what, pos)) != std::string::npos) {
        s.replace(pos, what.size(), with);
        // Goes on behind the inserted text, so a replacement is never searched again.
        pos += with.size();
    }
}

// Pads but never cuts: 5 gives "05", 120 stays "120".
std::string TwoDigits(std::uint32_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Each unit is what the larger ones leave over: 90061 splits into 1 day, 1 hour, 1 minute and 1
// second.
struct Units {
    std::uint32_t days, hours, minutes, seconds;
    explicit Units(std::uint32_t second)
        : days(second / TimeFormatter::DAY_SECOND),
          hours(second % TimeFormatter::DAY_SECOND / TimeFormatter::HOUR_SECOND),
          minutes(second % TimeFormatter::HOUR_SECOND / TimeFormatter::MINUTE_SECOND),
          seconds(second % TimeFormatter::MINUTE_SECOND) {}
};

// Replaces the short then the two-digit placeholder of one unit.
void ReplaceUnit(std::string& s, char unit, const Units& u) {
    std::uint32_t v = 0;
    switch (unit) {
    case 'd':
        v = u.days;
        break;
    case 'h':
        v = u.hours;
        break;
    case 'm':
        v = u.minutes;
        break;
    case 's':
        v = u.seconds;
        break;
    default:
        return;
    }
    // The closing brace keeps "{h}" from matching inside "{hh}", so the order of the two
    // replacements does not matter.
    const std::string shortKey = std::string("{") + unit + "}";
    const std::string longKey = std::string("{") + unit + unit + "}";
    ReplaceAll(s, shortKey, std::to_string(v));
    ReplaceAll(s, longKey, TwoDigits(v));
}

bool IsUnit(char c) {
    return c == 'd' || c == 'h' || c == 'm' || c == 's';
}

} // namespace

std::string TimeFormatter::FormatSecond(std::uint32_t second, std::string_view formatter) {
    const Units u(second);
    std::string s(formatter);
    for (const char unit : {'d', 'h', 'm', 's'})
        ReplaceUnit(s, unit, u);
    return s;
}

std::string TimeFormatter::FormatSecondTrimBegin(std::uint32_t second, std::string_view formatter) {
    // Pieces lose their opening brace: "{h}h{m}m" becomes "", "h}h" and "m}m".
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t brace = formatter.find('{', start);
        if (brace == std::string_view::npos) {
            pieces.push_back(formatter.substr(start));
            break;
        }
        pieces.push_back(formatter.substr(start, brace - start));
        start = brace + 1;
    }

    const Units u(second);
    std::string result;
    bool started = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty()) continue;
        // The last piece is exempt from trimming, so 0 still gives "0s".
        const bool last = i + 1 == pieces.size();
        if (!started && !last) {
            const char c = piece[0];
            const bool zero = (c == 'd' && second < DAY_SECOND) ||
                              (c == 'h' && second % DAY_SECOND < HOUR_SECOND) ||
                              (c == 'm' && second % HOUR_SECOND < MINUTE_SECOND) ||
                              (c == 's' && second % MINUTE_SECOND == 0);
            if (zero) continue;
            // From here on zero units stay: for 3600 the day piece is dropped, the hour piece
            // starts the text, and "0m0s" follows.
            started = true;
        }
        if (!IsUnit(piece[0])) continue;
        // Puts back the brace that the split removed, so that ReplaceUnit can find its key.
        std::string kept = "{" + std::string(piece);
        ReplaceUnit(kept, piece[0], u);
        result += kept;
    }
    return result;
}

} // namespace VorLabs
