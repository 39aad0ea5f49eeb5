/*
 * Uses the language code itself as the font name when FONT_SUPPORT contains it: "th" gives "th",
 * while "pt" gives "impact".
 */
#include "core/text/CustomFontConfig.h"

#include "core/text/LangueModel.h"
#include "platform/ui/UIConfig.h"

#include <string_view>

void CustomFontConfig::ValidateFontByLangCode() {
    const std::string& code = LangueModel::inst().langueCode();
    UIKit::UIConfig::defaultFont = std::string_view(FONT_SUPPORT).find(code) != std::string_view::npos ? code : FONT_DEF;
}
