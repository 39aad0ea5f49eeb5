/*
 * Keeps one process-wide table of translated texts, filled from XML by LoadFromXML and read by
 * Get. Each load replaces the whole table, even when it fails.
 */
#include "platform/ui/TranslationHelper.h"

#include <pugixml.hpp>

namespace UIKit {

namespace {
std::map<std::string, std::string, std::less<>>& Strings() {
    static std::map<std::string, std::string, std::less<>> strings;
    return strings;
}
} // namespace

bool TranslationHelper::LoadFromXML(std::string_view xml, std::string* error) {
    Strings().clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    std::string reason;
    if (!parsed) reason = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    const pugi::xml_node root = doc.child("resources");
    // pugixml keeps what it parsed before an error, so the root can exist although parsing failed,
    // and its entries are then still read.
    if (!root) {
        if (reason.empty()) reason = "no resources element";
        if (error != nullptr) *error = reason;
        return false;
    }
    // After a parse error the last entry may be cut short: only the ones before it are whole.
    const pugi::xml_node suspect = parsed ? pugi::xml_node() : root.last_child();
    for (const pugi::xml_node s : root.children("string")) {
        if (s == suspect) break;
        const pugi::xml_attribute name = s.attribute("name");
        if (!name) continue;
        // emplace keeps the first text when a name occurs twice.
        Strings().emplace(name.value(), s.text().get());
    }
    // Written on success too, as an empty string, so a reason left from an earlier load does not
    // linger.
    if (error != nullptr) *error = reason;
    return reason.empty();
}

std::optional<std::string> TranslationHelper::Get(std::string_view name) {
    auto it = Strings().find(name);
    if (it == Strings().end()) return std::nullopt;
    return it->second;
}

int TranslationHelper::count() { return static_cast<int>(Strings().size()); }

void TranslationHelper::Clear() { Strings().clear(); }

} // namespace UIKit
