/*
 * Holds the process-wide font table, whose entries keep a Ref to each font, and expands bracket
 * markup through the handlers a parser has registered.
 */
#include "platform/ui/UIConfig.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace UIKit {

namespace {
std::map<std::string, Ref<Object>, std::less<>>& Fonts() {
    static std::map<std::string, Ref<Object>, std::less<>> fonts;
    return fonts;
}
} // namespace

void FontManager::RegisterFont(Object* font, const std::string& name) { Fonts()[name] = Ref<Object>(font); }

Object* FontManager::GetFont(std::string_view name) {
    auto it = Fonts().find(name);
    return it == Fonts().end() ? nullptr : it->second.get();
}

bool FontManager::HasFont(std::string_view name) { return Fonts().find(name) != Fonts().end(); }

void FontManager::Clear() { Fonts().clear(); }

// Scans left to right and passes each tag to its handler by itself, so nesting and pairing are not
// tracked. For "[b]x[/b]" the handler of b runs with end false, x is copied, then it runs with end
// true.
std::string UBBParser::Parse(std::string_view text) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        const std::size_t close = text.find(']', open);
        if (close == std::string_view::npos) {
            // Without a closing bracket the rest is plain text, copied from pos and including the
            // open bracket.
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        std::string_view tag = text.substr(open + 1, close - open - 1);
        const bool end = !tag.empty() && tag.front() == '/';
        if (end) tag.remove_prefix(1);
        std::string_view attr;
        // "color=red" splits into the tag color and the attr red.
        if (const std::size_t eq = tag.find('='); eq != std::string_view::npos) {
            attr = tag.substr(eq + 1);
            tag = tag.substr(0, eq);
        }
        auto it = handlers.find(tag);
        if (it != handlers.end()) out.append(it->second(tag, end, attr));
        else out.append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    return out;
}

} // namespace UIKit
