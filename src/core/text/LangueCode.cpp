/*
 * Tests the four short codes in turn; "en_US" matches none of them and returns as given.
 */
#include "core/text/LangueCode.h"

std::string LangueCode::Code2Iso(const std::string& code) {
    if (code == pt) return "pt_BR";
    if (code == es) return "es_ES";
    if (code == ja) return "ja_JP";
    if (code == ko) return "ko_KR";
    return code;
}
