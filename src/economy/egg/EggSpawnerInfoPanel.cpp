/*
 * Fills the labels above a spawner with the values EggSpawner passes in. Awake looks the parts up
 * by name, Start colours three of the texts, and SetEggSpawnerInfo may then be called as often as
 * the values change. A part the template lacks stays null and is skipped.
 */
#include "economy/egg/EggSpawnerInfoPanel.h"

#include "economy/egg/EggInfoPanel.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Format.h"

HATCH_REGISTER_COMPONENT(GameLogic::Egg::EggSpawnerInfoPanel);

namespace GameLogic::Egg {

namespace {
template <class T>
T* ChildComponent(const Transform* parent, const char* name) {
    // Only direct children are searched, so a label nested deeper in the template counts as
    // absent.
    GameObject* child = FindDirectChild(parent, name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
} // namespace

EggSpawnerInfoPanel::~EggSpawnerInfoPanel() = default;

void EggSpawnerInfoPanel::Awake() {
    const Transform* t = transform();
    _nameText = ChildComponent<TextMesh>(t, NAME);
    _qualityText = ChildComponent<TextMesh>(t, QUALITY);
    _additionSprite = ChildComponent<SpriteRenderer>(t, ADDITION);
    _priceText = ChildComponent<TextMesh>(t, PRICE);
    _levelText = ChildComponent<TextMesh>(t, LEVEL);
}

void EggSpawnerInfoPanel::Start() {
    EggInfoPanel::SetTMPColor(_nameText.get(), "Fonts/Name", *this);
    EggInfoPanel::SetTMPColor(_priceText.get(), "Fonts/Price", *this);
    EggInfoPanel::SetTMPColor(_levelText.get(), "Fonts/Level", *this);
}

void EggSpawnerInfoPanel::SetEggSpawnerInfo(const std::string& name, cfg::EnumQuality quality,
                                            cfg::EnumAddition addition, const BigInteger& price, int level) {
    if (TextMesh* t = _nameText.get()) t->text = name;
    if (TextMesh* t = _priceText.get()) t->text = "$" + VorLabs::VorBigIntExtend::FormatToKMB(price);
    if (TextMesh* t = _qualityText.get()) {
        t->text = EnumToString(quality);
        // Quality None has no gradient to load and hides the text; any other value must switch it
        // on again, since an earlier call may have hidden it.
        if (quality == cfg::EnumQuality::None) {
            t->gameObject()->SetActive(false);
        } else {
            t->gameObject()->SetActive(true);
            t->colorGradientPreset = Resources::Load<ColorGradient>(Format("Fonts/{0}", EnumToString(quality)));
        }
    }
    if (SpriteRenderer* s = _additionSprite.get()) {
        s->sprite = "Sprites/Addition/" + EnumToString(addition);
        // The badge gets a sprite path even for None, but its object is then inactive.
        s->gameObject()->SetActive(addition != cfg::EnumAddition::None);
    }
    if (TextMesh* t = _levelText.get()) t->text = Format("Lv.{0}", level);
}

} // namespace GameLogic::Egg
