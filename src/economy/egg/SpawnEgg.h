#pragma once
// The small egg a spawner drops onto the belt. Pooled by EggFactory per (type, addition): taken
// with Init, given back with EggFactory::RecycleSpawnEgg.
#include "config/Enums.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/BigInteger.h"

namespace GameLogic::Egg {

class SpawnEgg : public MonoBehaviour {
public:
    ~SpawnEgg() override;

    void Awake() override;
    void OnDisable() override {}

    // A max-level spawner's eggs keep whatever scale they have.
    void Init(cfg::EnumEggType type, cfg::EnumAddition addition, const BigInteger& price,
              bool isSpawnByMaxLevelSpawner);

    cfg::EnumEggType Type() const { return _type; }
    cfg::EnumAddition Addition() const { return _addition; }
    const BigInteger& Price() const { return _price; }
    void SetPrice(const BigInteger& price) { _price = price; }
    const Vector3& InitialScale() const { return _initialScale; }

private:
    cfg::EnumEggType _type = cfg::EnumEggType::None;
    cfg::EnumAddition _addition = cfg::EnumAddition::None;
    BigInteger _price;
    Vector3 _initialScale{1.f};
};

} // namespace GameLogic::Egg
