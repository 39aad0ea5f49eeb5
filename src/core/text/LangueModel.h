#pragma once
// The game's language: chosen from the device at start, with its two text files loaded from
// "Langue/": "<code>_code" (English source text -> translation) and "<code>_ui" (the UI
// toolkit's strings). Until Init the code is "zh_CN" and every lookup gives its source text.
// Main thread only.
//
// A code-text file:
//   <langue>
//     <text original="Bag is Full">Mochila cheia</text>
//   </langue>
// A file that breaks this shape is logged; what could be read of it is kept, and the texts it
// lacks fall back to their English source.
#include <map>
#include <string>

class LangueModel final {
public:
    static constexpr const char* PREFS_KEY_LANGUE = "langue_code";

    static LangueModel& inst();

    const std::string& langueCode() const { return langueCode_; }
    const std::string& isoCode() const { return isoCode_; }

    // Picks the language (English or Portuguese), sets the UI font, loads both files.
    void Init();
    void LoadLangue();
    void LoadCodeText();
    void LoadUIText();

    // The translation, or `original` itself when there is none.
    std::string TransCodeText(const std::string& original) const;
    std::string TransTemplateText(const std::string& original) const;

    // Stores a new code under "langue_code"; the loaded texts, the ISO code and the font stay.
    void ChangeLangue(const std::string& langueCode);

    std::size_t codeTextCount() const { return _dicCodeText.size(); }

    // Back to before Init: Chinese codes, no texts (tests).
    void ResetForTests() { *this = LangueModel(); }

private:
    LangueModel() = default;

    void OnCodeTextLoaded(const std::string* text);

    std::string langueCode_ = "zh_CN";
    std::string isoCode_ = "zh_CN";
    std::map<std::string, std::string, std::less<>> _dicCodeText;
    std::map<std::string, std::string, std::less<>> _dicTemplateText;
};
