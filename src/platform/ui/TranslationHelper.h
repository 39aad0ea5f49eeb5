#pragma once
// The toolkit's strings source: translated texts of package items by name, read from the
// toolkit's XML (<resources><string name="...">text</string>...</resources>).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace UIKit {

class TranslationHelper {
public:
    // Replaces the strings with those of the document. A damaged document keeps the strings
    // read before the damage and returns false with the reason in `error`.
    static bool LoadFromXML(std::string_view xml, std::string* error = nullptr);
    static std::optional<std::string> Get(std::string_view name);
    static int count();
    static void Clear();
};

} // namespace UIKit
