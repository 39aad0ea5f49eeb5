/*
 * Turns a tree of UI objects into indented text, with one entry per visible object.
 * DumpVisibleTree prints the root's size and scale and then starts Write at each window, while
 * DumpObject starts it at a single object. Write recurses through the children, and the whole walk
 * appends to one shared stream.
 */
#include "platform/ui/Dump.h"

#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Window.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace UIKit {

namespace {

// dynamic_cast also matches base classes, so derived types have to be tested before their bases: a
// GRichTextField is a GTextField too and would come out as "text" if that test ran first.
const char* Kind(const GObject& o) {
    if (dynamic_cast<const Window*>(&o)) return "window";
    if (dynamic_cast<const GList*>(&o)) return "list";
    if (dynamic_cast<const GProgressBar*>(&o)) return "progress";
    if (dynamic_cast<const GButton*>(&o)) return "button";
    if (dynamic_cast<const GLabel*>(&o)) return "label";
    if (dynamic_cast<const GComponent*>(&o)) return "component";
    if (dynamic_cast<const GTextInput*>(&o)) return "input";
    if (dynamic_cast<const GRichTextField*>(&o)) return "richtext";
    if (dynamic_cast<const GTextField*>(&o)) return "text";
    if (dynamic_cast<const GLoader*>(&o)) return "loader";
    if (dynamic_cast<const GImage*>(&o)) return "image";
    if (dynamic_cast<const GGraph*>(&o)) return "graph";
    return "object";
}

// Rounds to hundredths, and %g then drops trailing zeros: 33.3333 gives 33.33 and 100.0 gives 100.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100.0) / 100.0);
    return buf;
}

void Write(std::ostringstream& out, const GObject& o, int depth) {
    // A hidden object ends the walk here, so its children are left out even if their own visible
    // flag is set.
    if (!o.visible) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (o.name.empty() ? "-" : o.name) << " [" << Kind(o)
        << "] " << Number(o.width()) << "x" << Number(o.height()) << " at " << Number(o.x()) << "," << Number(o.y());
    if (o.alpha < 1.f) out << " alpha=" << Number(o.alpha);
    if (!o.touchable) out << " untouchable";
    if (o.grayed) out << " grayed";
    const auto* comp = dynamic_cast<const GComponent*>(&o);
    const bool label = dynamic_cast<const GLabel*>(&o) != nullptr;
    // Among components, only those that are a GLabel print their own text.
    if (!o.text().empty() && (comp == nullptr || label)) out << " \"" << o.text() << "\"";
    if (const auto* bar = dynamic_cast<const GProgressBar*>(&o)) out << " value=" << Number(bar->value()) << "/" << Number(bar->max());
    if (const auto* loader = dynamic_cast<const GLoader*>(&o); loader != nullptr && !loader->url().empty())
        out << " url=" << loader->url();
    if (comp != nullptr)
        for (const auto& c : comp->controllers()) out << " " << c->name << "=" << c->selectedPage();
    out << "\n";
    if (comp == nullptr) return;
    for (int i = 0; i < comp->numChildren(); ++i) Write(out, *comp->GetChildAt(i), depth + 1);
}

} // namespace

// A hidden object gives an empty result.
std::string DumpObject(const GObject& object, int depth) {
    std::ostringstream out;
    Write(out, object, depth);
    return out.str();
}

std::string DumpVisibleTree() {
    std::ostringstream out;
    const GRoot& root = GRoot::inst();
    out << "root " << Number(root.width()) << "x" << Number(root.height()) << " scale " << Number(root.contentScaleFactor())
        << "\n";
    for (const Window* w : root.windows()) Write(out, *w, 1);
    return out.str();
}

} // namespace UIKit
