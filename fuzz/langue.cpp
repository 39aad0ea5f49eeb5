// The language file reader: any bytes as a code-text file keep what could be read, never more
// entries than the text has elements, and reading the same text twice gives the same table.
#include "FuzzSupport.h"

#include "core/text/LangueModel.h"
#include "platform/engine/Resources.h"

#include <algorithm>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = [] {
        fuzz::QuietConsole();
        const fs::path r = fuzz::ScratchDir() / "assets";
        fs::create_directories(r / "Langue");
        Resources::SetRoot(r);
        return r;
    }();
    const std::string_view text = fuzz::Text(data, size);
    LangueModel& model = LangueModel::inst();
    fuzz::WriteFile(root / "Langue" / (model.langueCode() + "_code.xml"), text);

    Resources::UnloadUnusedAssets();
    model.LoadCodeText();
    const std::size_t count = model.codeTextCount();
    FUZZ_CHECK(count <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '<')), std::to_string(count));
    FUZZ_CHECK(model.TransCodeText("\x01 not a key \x02") == "\x01 not a key \x02", "a missing key was translated");

    Resources::UnloadUnusedAssets();
    model.LoadCodeText();
    FUZZ_CHECK(model.codeTextCount() == count, "the same text read twice differs");
    return 0;
}
