/*
 * Returns a copy with a leading a to z upper-cased, independent of locale.
 */
#include "library/VorStringExtend.h"

namespace VorLabs {

std::string VorStringExtend::ToUpper1st(std::string_view s) {
    std::string out(s);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

} // namespace VorLabs
