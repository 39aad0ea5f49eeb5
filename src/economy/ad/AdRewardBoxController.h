#pragma once
// Runs one world reward box: once its offer's feature is unlocked the box is hidden for a while,
// then shown at the appear point nearest the player for a while, and so on. A reward earned on
// the box hides it at once.
#include "economy/features/FeatureEnum.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace GameLogic::Ad {

class IAdRewardConfig;
class AdRewardBox;

enum class EnumBoxState : int { Lock = 0, Exist = 1, Disappear = 2 };

class AdRewardBoxController : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _boxAppearInterval, _boxExistTime)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Unlock();
    void ShowBox();
    void HideBox();
    void SwitchBoxState(EnumBoxState state);
    // The appear point nearest to the position (the first one wins a tie); nullptr when there is none.
    Transform* GetClosePoint(const Vector3& position) const;
    void OnFeatureUnlocked(FeatureEnum feature);

    EnumBoxState boxState() const { return _boxState; }
    float timer() const { return _timer; }
    AdRewardBox* box() const { return _box.get(); }

    // Set on the scene object; open for set-up in code.
    float _boxAppearInterval = 10.f;
    float _boxExistTime = 10.f;

private:
    IAdRewardConfig* _config = nullptr;
    bool _isUnlocked = false;
    std::vector<Ref<Transform>> _lstBoxAppearPoints;
    EnumBoxState _boxState = EnumBoxState::Lock;
    Ref<AdRewardBox> _box;
    float _timer = 0.f;
    bool _subscribed = false;
};

} // namespace GameLogic::Ad
