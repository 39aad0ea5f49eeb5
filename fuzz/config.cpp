// The design tables, through the text loader hook: the first byte picks the table whose text is
// the rest of the input, the others are the shipped ones. Loading gives the tables or one of the
// errors the loader documents (missing, not JSON, the wrong shape, a key twice), nothing else.
#include "FuzzSupport.h"

#include "config/ConfigManager.h"
#include "config/ConfigSerializationError.h"
#include "platform/lang/Exceptions.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Shipped {
    std::vector<std::string> names;
    std::map<std::string, std::string> texts;
};

const Shipped& ShippedTables() {
    static const Shipped shipped = [] {
        Shipped s;
        for (const auto& e : fs::directory_iterator(fs::path(HATCH_ASSETS_DIR) / "Configs"))
            if (e.path().extension() == ".json") {
                s.names.push_back(e.path().stem().string());
                s.texts[e.path().stem().string()] = fuzz::ReadFile(e.path());
            }
        std::sort(s.names.begin(), s.names.end());
        return s;
    }();
    return shipped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const Shipped& shipped = ShippedTables();
    if (size == 0 || shipped.names.empty()) return 0;
    const std::string& target = shipped.names[data[0] % shipped.names.size()];
    const std::string text(fuzz::Text(data + 1, size - 1));
    cfg::ConfigManager::SetTextLoader([&](const std::string& name) -> std::optional<std::string> {
        if (name == target) return text;
        const auto it = shipped.texts.find(name);
        if (it == shipped.texts.end()) return std::nullopt;
        return it->second;
    });
    try {
        const cfg::Tables tables(&cfg::ConfigManager::Loader);
    } catch (const cfg::ConfigSerializationError&) {
    } catch (const FormatException&) {
    } catch (const IOException&) {
    } catch (const ArgumentException& e) {
        FUZZ_CHECK(std::string(e.what()).find("An item with the same key has already been added") != std::string::npos,
                   e.what());
    }
    return 0;
}
