/*
 * Fills and toggles the display above an egg. Awake looks up the parts by child name, Start
 * colours three of the texts, and the setters then write into whatever was found. A part missing
 * from the prefab leaves an empty reference, and each use checks for that, so a panel may leave
 * parts out. Setters called before Awake change nothing, as the references are still empty.
 */
#include "economy/egg/EggInfoPanel.h"

#include "config/ConfigManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>

HATCH_REGISTER_COMPONENT(GameLogic::Egg::EggInfoPanel);

namespace GameLogic::Egg {

GameObject* FindDirectChild(const Transform* parent, const char* name) {
    // Looks one level down only and returns the first match, so a deeper object with the same name
    // is not found.
    for (Transform* child : parent->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

namespace {
template <class T>
T* ChildComponent(const Transform* parent, const char* name) {
    GameObject* child = FindDirectChild(parent, name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void ShowObject(Component* c, bool show) {
    // Switches the whole game object, not just the component, so anything beneath it goes too.
    if (c != nullptr) c->gameObject()->SetActive(show);
}
} // namespace

EggInfoPanel::~EggInfoPanel() = default;

void EggInfoPanel::Awake() {
    const Transform* t = transform();
    _nameText = ChildComponent<TextMesh>(t, NAME);
    _qualityText = ChildComponent<TextMesh>(t, QUALITY);
    _additionSprite = ChildComponent<SpriteRenderer>(t, ADDITION);
    _priceText = ChildComponent<TextMesh>(t, PRICE);
    _progressBar = ChildComponent<Utility::ProgressBar>(t, PROGRESS_BAR);
    _incubationTimeText = ChildComponent<TextMesh>(t, INCUBATION_TIME);
}

void EggInfoPanel::Start() {
    SetTMPColor(_nameText.get(), "Fonts/Name", *this);
    SetTMPColor(_priceText.get(), "Fonts/Price", *this);
    SetTMPColor(_incubationTimeText.get(), "Fonts/IncubationTime", *this);
}

void EggInfoPanel::SetTMPColor(TextMesh* text, const std::string& gradientPath, const Component& owner) {
    if (text == nullptr) return;
    ColorGradient* gradient = Resources::Load<ColorGradient>(gradientPath);
    if (gradient == nullptr) {
        Debug::LogWarning(text->gameObject()->name() + " color is null for " + owner.gameObject()->name());
        return;
    }
    text->colorGradientPreset = gradient;
}

void EggInfoPanel::SetEggInfo(const std::string& name, cfg::EnumQuality quality, cfg::EnumAddition addition,
                              const BigInteger& price) {
    if (TextMesh* t = _nameText.get()) t->text = name;
    if (TextMesh* t = _priceText.get()) t->text = "$" + VorLabs::VorBigIntExtend::FormatToKMB(price);
    if (TextMesh* t = _qualityText.get()) {
        t->text = EnumToString(quality);
        // An object hidden for None must be shown again in the other branch, since the same panel
        // can be refilled with a different quality.
        if (quality == cfg::EnumQuality::None) {
            ShowObject(t, false);
        } else {
            ShowObject(t, true);
            t->colorGradientPreset = cfg::ConfigManager::inst().GetQualityColorGradient(quality);
        }
    }
    if (SpriteRenderer* s = _additionSprite.get()) {
        s->sprite = "Sprites/Addition/" + EnumToString(addition);
        ShowObject(s, addition != cfg::EnumAddition::None);
    }
}

std::string EggInfoPanel::FormatMinutesSeconds(float seconds) {
    // Whole seconds, truncated; NaN and negatives show as zero.
    const double clamped = seconds > 0.f ? std::min(static_cast<double>(seconds), 1e15) : 0.0;
    const long long total = static_cast<long long>(std::floor(clamped));
    // 125.9 seconds truncates to 125, giving 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
    // Minutes wrap at the hour, so 3725 seconds also shows "02:05".
    return Format("{0:D2}:{1:D2}", (total / 60) % 60, total % 60);
}

void EggInfoPanel::SetIncubationTime(float currentTime, float totalTime) {
    // A total of 0 counts as complete and avoids a division by zero.
    if (Utility::ProgressBar* bar = _progressBar.get()) bar->SetRatio(totalTime != 0.f ? currentTime / totalTime : 1.f);
    if (TextMesh* t = _incubationTimeText.get()) t->text = FormatMinutesSeconds(totalTime - currentTime);
}

void EggInfoPanel::ShowPrice(bool show) {
    ShowObject(_priceText.get(), show);
}

void EggInfoPanel::ShowIncubationTime(bool show) {
    // Text and bar are separate children, so both have to be switched to stay in step.
    ShowObject(_incubationTimeText.get(), show);
    ShowObject(_progressBar.get(), show);
}

} // namespace GameLogic::Egg
