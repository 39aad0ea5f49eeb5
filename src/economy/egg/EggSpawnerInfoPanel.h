#pragma once
// The panel above a spawner: name, quality, gold badge, egg price and level. Its texts are direct
// children of the panel's object, found by name when it wakes.
#include "config/Enums.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/TextMesh.h"
#include "platform/lang/BigInteger.h"

#include <string>

namespace GameLogic::Egg {

class EggSpawnerInfoPanel : public MonoBehaviour {
public:
    static constexpr const char* NAME = "TMP_Name";
    static constexpr const char* QUALITY = "TMP_Quality";
    static constexpr const char* ADDITION = "Sprite_Addition";
    static constexpr const char* PRICE = "TMP_Price";
    static constexpr const char* LEVEL = "TMP_Level";

    ~EggSpawnerInfoPanel() override;

    void Awake() override;
    void Start() override;

    void SetEggSpawnerInfo(const std::string& name, cfg::EnumQuality quality, cfg::EnumAddition addition,
                           const BigInteger& price, int level);

    TextMesh* NameText() const { return _nameText.get(); }
    TextMesh* QualityText() const { return _qualityText.get(); }
    TextMesh* PriceText() const { return _priceText.get(); }
    TextMesh* LevelText() const { return _levelText.get(); }
    SpriteRenderer* AdditionSprite() const { return _additionSprite.get(); }

private:
    Ref<TextMesh> _nameText;
    Ref<TextMesh> _qualityText;
    Ref<TextMesh> _priceText;
    Ref<TextMesh> _levelText;
    Ref<SpriteRenderer> _additionSprite;
};

} // namespace GameLogic::Egg
