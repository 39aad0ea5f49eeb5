/*
 * Gives device detection, text loading and the language names one shared spelling for each
 * language. A code also becomes part of a file name, such as "Langue/pt_code", so changing a value
 * here changes which file is looked for.
 */
#pragma once
// The game's language codes and their ISO forms.
#include <string>

class LangueCode {
public:
    LangueCode() = delete;

    // These are plain character pointers: == compares the text only when the other side is a
    // std::string or std::string_view.
    static constexpr const char* Default = "default";
    // This code and the two Chinese ones already carry a region.
    static constexpr const char* en_US = "en_US";
    static constexpr const char* zh_CN = "zh_CN";
    static constexpr const char* zh_TW = "zh_TW";
    static constexpr const char* pt = "pt";
    static constexpr const char* ru = "ru";
    static constexpr const char* ja = "ja";
    static constexpr const char* es = "es";
    static constexpr const char* ko = "ko";
    static constexpr const char* id = "id";
    static constexpr const char* de = "de";
    static constexpr const char* ms = "ms";
    static constexpr const char* th = "th";
    static constexpr const char* vi = "vi";
    static constexpr const char* ar = "ar";
    static constexpr const char* it = "it";
    static constexpr const char* fr = "fr";
    static constexpr const char* tr = "tr";
    static constexpr const char* uk = "uk";
    static constexpr const char* pl = "pl";
    static constexpr const char* nl = "nl";

    // "pt" -> "pt_BR", "es" -> "es_ES", "ja" -> "ja_JP", "ko" -> "ko_KR"; others unchanged.
    static std::string Code2Iso(const std::string& code);
};
