/*
 * Collects the text components of the direct children on Awake and writes to them by index. The
 * setters that take one index go through CheckIndex, which warns when it is out of range, whereas
 * GetText just returns none.
 */
#include "core/components/InfoPanel.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(InfoPanel);

InfoPanel::~InfoPanel() = default;

// Indices count texts, not children: with a text on the first and third child only, those are 0
// and 1.
void InfoPanel::Awake() {
    _texts.clear();
    for (Transform* child : transform()->children())
        if (TextMesh* text = child->GetComponent<TextMesh>()) _texts.emplace_back(text);
}

TextMesh* InfoPanel::GetText(int index) const {
    return index >= 0 && index < TextCount() ? _texts[static_cast<std::size_t>(index)].get() : nullptr;
}

bool InfoPanel::CheckIndex(int index) const {
    if (index >= 0 && index < TextCount()) return true;
    Debug::LogWarning(Format("Index out of range: {0}", index));
    return false;
}

void InfoPanel::SetInfo(const std::vector<std::string>& lstStr) {
    // With 2 strings for 3 texts, n is 2 and the third text keeps what it showed.
    const std::size_t n = std::min(lstStr.size(), _texts.size());
    for (std::size_t i = 0; i < n; ++i)
        if (TextMesh* text = _texts[i].get()) text->text = lstStr[i];
}

void InfoPanel::SetInfo(int index, const std::string& str) {
    if (!CheckIndex(index)) return;
    // A valid index can still give none, when the text was destroyed after Awake; its slot stays,
    // so the other indices do not shift.
    if (TextMesh* text = GetText(index)) text->text = str;
}

void InfoPanel::SetColor(int index, const std::string& colorGradientPresetPath) {
    if (colorGradientPresetPath.empty()) {
        Debug::LogWarning("Color gradient preset path is null or empty");
        return;
    }
    if (!CheckIndex(index)) return;
    if (TextMesh* text = GetText(index))
        text->colorGradientPreset = Resources::Load<ColorGradient>(colorGradientPresetPath);
}
