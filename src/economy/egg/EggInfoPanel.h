#pragma once
// The panel above an egg: name, quality, gold badge, price, and the incubation bar with the time
// left. Its texts are direct children of the panel's object, found by name when it wakes.
#include "config/Enums.h"
#include "core/components/ProgressBar.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/BigInteger.h"

#include <string>

namespace GameLogic::Egg {

class EggInfoPanel : public MonoBehaviour {
public:
    static constexpr const char* NAME = "TMP_Name";
    static constexpr const char* QUALITY = "TMP_Quality";
    static constexpr const char* ADDITION = "Sprite_Addition";
    static constexpr const char* PRICE = "TMP_Price";
    static constexpr const char* PROGRESS_BAR = "ProgressBar";
    static constexpr const char* INCUBATION_TIME = "TMP_IncubationTime";

    ~EggInfoPanel() override;

    void Awake() override;
    void Start() override;

    void SetEggInfo(const std::string& name, cfg::EnumQuality quality, cfg::EnumAddition addition,
                    const BigInteger& price);
    // The bar at current / total and the time left as "mm:ss" (whole seconds, hours not shown).
    void SetIncubationTime(float currentTime, float totalTime);
    void ShowPrice(bool show);
    void ShowIncubationTime(bool show);

    TextMesh* NameText() const { return _nameText.get(); }
    TextMesh* QualityText() const { return _qualityText.get(); }
    TextMesh* PriceText() const { return _priceText.get(); }
    TextMesh* IncubationTimeText() const { return _incubationTimeText.get(); }
    SpriteRenderer* AdditionSprite() const { return _additionSprite.get(); }
    Utility::ProgressBar* Bar() const { return _progressBar.get(); }

    // "mm:ss" of whole seconds (negative counts as 0).
    static std::string FormatMinutesSeconds(float seconds);
    // Colours a text with the gradient asset at the path; a missing one is a warning.
    static void SetTMPColor(TextMesh* text, const std::string& gradientPath, const Component& owner);

private:
    Ref<TextMesh> _nameText;
    Ref<TextMesh> _qualityText;
    Ref<TextMesh> _priceText;
    Ref<TextMesh> _incubationTimeText;
    Ref<SpriteRenderer> _additionSprite;
    Ref<Utility::ProgressBar> _progressBar;
};

// The direct child of `parent` with that name, or none.
GameObject* FindDirectChild(const Transform* parent, const char* name);

} // namespace GameLogic::Egg
