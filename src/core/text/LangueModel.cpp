/*
 * Holds the current language code and turns English source texts into that language. Init settles
 * the code first, because the ISO form, the font and both file names are derived from it. The code
 * file fills a dictionary that TransCodeText reads, while the UI file goes to the UI toolkit. Both
 * files arrive through callbacks, and a lookup returns its source text as long as no entry is
 * there.
 */
#include "core/text/LangueModel.h"

#include "core/text/CustomFontConfig.h"
#include "core/text/LangueCode.h"
#include "core/text/LangueTool.h"
#include "core/startup/UiToolkitBridge.h"
#include "library/AssetManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

#include "platform/ui/TranslationHelper.h"

#include <pugixml.hpp>

// Created on first use and never deleted, so the this pointer captured by the load callbacks stays
// valid.
LangueModel& LangueModel::inst() {
    // Lives as long as the process.
    static LangueModel* model = new LangueModel();
    return *model;
}

void LangueModel::Init() {
    // A German device yields "de" here and ends up with "en_US"; a Portuguese one keeps "pt" and
    // gets the ISO code "pt_BR".
    std::string code = LangueTool::GetSystemDefaultLangue();
    // English is the fallback; Portuguese the one other language that ships.
    if (code != LangueCode::en_US && code != LangueCode::pt) code = LangueCode::en_US;
    langueCode_ = code;
    isoCode_ = LangueCode::Code2Iso(code);
    // Reads the code back through inst(), so langueCode_ must be set by now.
    CustomFontConfig::ValidateFontByLangCode();
    LoadCodeText();
    LoadUIText();
}

// Reloads both files for the current code. After ChangeLangue this is the step that requests the
// new language's texts; it leaves the ISO code and the font alone.
void LangueModel::LoadLangue() {
    LoadCodeText();
    LoadUIText();
}

void LangueModel::LoadCodeText() {
    // A null asset is passed on as a null text pointer, so OnCodeTextLoaded handles the absent
    // file as well.
    VorLabs::AssetManager::LoadResource<TextAsset>(
        "Langue/" + langueCode_ + "_code",
        Action<TextAsset*>([this](TextAsset* asset) { OnCodeTextLoaded(asset != nullptr ? &asset->text() : nullptr); }),
        false);
}

void LangueModel::LoadUIText() {
    VorLabs::AssetManager::LoadResource<TextAsset>("Langue/" + langueCode_ + "_ui", Action<TextAsset*>([this](TextAsset* asset) {
                                                       if (asset == nullptr) {
                                                           Debug::LogWarning("un find langue ui text @" + langueCode_);
                                                           return;
                                                       }
                                                       // The raw XML is stored before it is parsed, so
                                                       // stringsSource holds the full text even when the
                                                       // toolkit reports an error in it.
                                                       UiToolkitBridge::stringsSource = asset->text();
                                                       std::string error;
                                                       if (!UIKit::TranslationHelper::LoadFromXML(asset->text(), &error))
                                                           Debug::LogError("Malformed langue ui text @" + langueCode_ + ": " +
                                                                           error + "; keeping the strings before it");
                                                   }),
                                                   false);
}

void LangueModel::OnCodeTextLoaded(const std::string* text) {
    // Returning before the clear below keeps the entries loaded earlier when the new file is
    // absent.
    if (text == nullptr) {
        Debug::LogWarning("un find langue code text @" + langueCode_);
        return;
    }
    _dicCodeText.clear();
    const std::string where = "langue code text @" + langueCode_;

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    // On a parse error the document still holds the nodes read before it.
    if (!parsed)
        Debug::LogError("Malformed " + where + ": " + parsed.description() + " at byte " +
                        std::to_string(parsed.offset) + "; keeping the entries before it");

    // With nothing in the document this is a null node, whose type is not node_element, so the
    // next check covers that case too. The message there is limited to a successful parse because
    // a failed one has already been logged.
    const pugi::xml_node root = doc.last_child();
    if (root.type() != pugi::node_element) {
        if (parsed) Debug::LogError("Malformed " + where + ": no root element");
        return;
    }
    // After a parse error the last entry may be cut short: only the ones before it are whole.
    const pugi::xml_node suspect = parsed ? pugi::xml_node() : root.last_child();
    int skipped = 0;
    for (const pugi::xml_node entry : root.children()) {
        // After a successful parse suspect is a null node and equals no child. After a failed one
        // with three children, the first two are read and the third is dropped.
        if (entry == suspect) break;
        if (entry.type() != pugi::node_element) {
            ++skipped;
            continue;
        }
        // Only the first child node supplies the translation. An entry with no children gives a
        // null node here and counts as skipped.
        const pugi::xml_node first = entry.first_child();
        const pugi::xml_node_type kind = first.type();
        if (kind != pugi::node_pcdata && kind != pugi::node_cdata) {
            // An entry without text: its source text stands in for it.
            ++skipped;
            continue;
        }
        // An entry without the attribute gets the empty string as its key, so a second such entry
        // is reported as a duplicate.
        const pugi::xml_attribute original = entry.attribute("original");
        std::string key = original ? original.value() : "";
        if (_dicCodeText.contains(key)) {
            Debug::LogWarning("Duplicate key \"" + key + "\" in " + where + "; keeping the first");
            continue;
        }
        _dicCodeText.emplace(std::move(key), first.value());
    }
    if (skipped > 0)
        Debug::LogWarning("Malformed " + where + ": skipped " + std::to_string(skipped) +
                          " node(s) that are not entries with text");
}

// The key must match exactly, case and punctuation included: "Max Level" and "MAX" are separate
// entries.
std::string LangueModel::TransCodeText(const std::string& original) const {
    auto it = _dicCodeText.find(original);
    return it != _dicCodeText.end() ? it->second : original;
}

std::string LangueModel::TransTemplateText(const std::string& original) const {
    auto it = _dicTemplateText.find(original);
    return it != _dicTemplateText.end() ? it->second : original;
}

void LangueModel::ChangeLangue(const std::string& langueCode) {
    // An unchanged code returns before the store, so the preferences are not written.
    if (langueCode == langueCode_) return;
    langueCode_ = langueCode;
    PlayerPrefs::SetString(PREFS_KEY_LANGUE, langueCode);
}
