#include "ui/widgets/BrUBBParser.h"

BrUBBParser::BrUBBParser() {
    handlers["br"] = [](std::string_view, bool, std::string_view) { return std::string("\n"); };
}
