/*
 * Lays out compact JSON in a single pass, copying string contents verbatim and breaking lines at
 * brackets and commas. It does not validate: brackets must be balanced, because depth is used
 * unchecked as the indent width.
 */
#include "library/VorJsonHelper.h"

namespace VorLabs {

std::string VorJsonHelper::Indent(std::string_view compact) {
    std::string out;
    out.reserve(compact.size() * 2);
    int depth = 0;
    bool inString = false;
    auto newline = [&](int d) {
        out += '\n';
        out.append(static_cast<std::size_t>(d) * 4, ' ');
    };
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so an escaped quote does
            // not end the string.
            if (c == '\\' && i + 1 < compact.size()) {
                out += compact[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            out += c;
            break;
        case '{':
        case '[': {
            out += c;
            const char close = c == '{' ? '}' : ']';
            // Skipping the closing bracket here leaves depth unchanged, as no level was opened.
            if (i + 1 < compact.size() && compact[i + 1] == close) {
                out += close; // keep empty containers on one line
                ++i;
            } else {
                newline(++depth);
            }
            break;
        }
        case '}':
        case ']':
            // Depth drops before the line break, so the bracket aligns with the line that opened
            // it.
            newline(--depth);
            out += c;
            break;
        case ',':
            out += c;
            newline(depth);
            break;
        case ':':
            out += ": ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace VorLabs
