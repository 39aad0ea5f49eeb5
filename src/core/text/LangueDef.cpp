/*
 * Finds a language's name by scanning a fixed table from the top; "de" gives "Deutsche", for
 * example.
 */
#include "core/text/LangueDef.h"

#include "core/text/LangueCode.h"
#include "platform/lang/Log.h"

#include <string_view>
#include <utility>

std::string LangueDef::GetLangueName(const std::string& langueCode) {
    // The string_view keys make the comparison below work on characters, not on pointers. They
    // refer to literals, which live as long as the program.
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {LangueCode::en_US, "English"},    {LangueCode::zh_CN, "简体中文"},   {LangueCode::zh_TW, "繁體中文"},
        {LangueCode::pt, "Português"},     {LangueCode::ru, "русский язык"}, {LangueCode::ja, "日本語"},
        {LangueCode::es, "Español"},       {LangueCode::ko, "한국어"},       {LangueCode::id, "Indonesia"},
        {LangueCode::de, "Deutsche"},      {LangueCode::ms, "Melayu"},       {LangueCode::th, "ไทย"},
        {LangueCode::vi, "Tiếng việt"},    {LangueCode::ar, "العربية"},      {LangueCode::it, "Italiano"},
        {LangueCode::fr, "Le français"},   {LangueCode::tr, "Türk dili"},    {LangueCode::uk, "Українська"},
        {LangueCode::pl, "Polski"},        {LangueCode::nl, "Nederlands"},
    };
    for (const auto& [code, name] : kNames)
        if (code == langueCode) return std::string(name);
    // Only a whole code matches, so the ISO form "pt_BR" ends here although "pt" has a row; so
    // does LangueCode::Default.
    Debug::LogError("@LangueDefine un handle langue name: " + langueCode);
    return {};
}
