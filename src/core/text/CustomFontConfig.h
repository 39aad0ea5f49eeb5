#pragma once
// The UI font by language: the languages in FONT_SUPPORT have a font of their own.
class CustomFontConfig {
public:
    CustomFontConfig() = delete;

    static constexpr const char* FONT_SUPPORT = "th";
    static constexpr const char* FONT_DEF = "impact";

    // Sets the UI toolkit's default font from the current language code.
    static void ValidateFontByLangCode();
};
