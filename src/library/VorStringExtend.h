#pragma once
#include <string>
#include <string_view>

namespace VorLabs {

class VorStringExtend {
public:
    // "" for an empty text; the whole text upper-cased when it is one character; otherwise the
    // first character upper-cased (ASCII letters; other bytes are left alone).
    static std::string ToUpper1st(std::string_view s);
};

} // namespace VorLabs
