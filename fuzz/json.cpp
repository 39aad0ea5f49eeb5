// The JSON layer: any bytes either give a value or a short error; a value writes, reads back and
// writes again to the same text; an excerpt is the start of that text.
#include "FuzzSupport.h"

#include "platform/lang/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<Json> value = JsonUtil::TryParse(fuzz::Text(data, size), &error);
    if (!value) {
        FUZZ_CHECK(!error.empty() && error.size() <= JsonUtil::MaxErrorLength + 3, error);
        return 0;
    }
    const std::string written = JsonUtil::Write(*value);
    const std::optional<Json> back = JsonUtil::TryParse(written, &error);
    FUZZ_CHECK(back.has_value(), error + " reading back " + written.substr(0, 200));
    FUZZ_CHECK(JsonUtil::Write(*back) == written, written.substr(0, 200));

    const std::string excerpt = JsonUtil::Excerpt(*value, 40);
    const bool cut = excerpt.size() >= 3 && excerpt.compare(excerpt.size() - 3, 3, "...") == 0 && written != excerpt;
    const std::string start = cut ? excerpt.substr(0, excerpt.size() - 3) : excerpt;
    FUZZ_CHECK(written.compare(0, start.size(), start) == 0, excerpt);
    FUZZ_CHECK(cut || excerpt == written, excerpt);
    return 0;
}
