#include "ui/widgets/BrUBBParser.h"

BrUBBParser::BrUBBParser() {
    // A closing [/br] adds nothing: [br][/br] is one break.
    handlers["br"] = [](std::string_view, bool end, std::string_view) { return end ? std::string() : std::string("\n"); };
}
