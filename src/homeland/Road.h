#pragma once
// A homeland road in the scene: bought on its diamond pay spot; its pieces drop into place each
// time the built look is applied, and the purchase sends a burst of coins to the player.
#include "economy/piles/DiamondTrigger.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace cfg::Homeland {
class RoadData;
}

namespace GameLogic {
class DiamondTrigger;
}

namespace GameLogic::Homeland {

class BuiltStateObjectSwitcher;

class Road : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, id, _roadPieceBuildYOffset, _roadPieceBuildIntervel, _roadPieceBuildDuration,
                 _moneyGeneratePoint, _buildTrigger, _builtStateSwitcher)

    // Coins flown for a reward, given the money of one coin model.
    static int CoinBurstCount(double reward, double perModel);
    // How far (0..1, eased) piece `index` has dropped `elapsed` seconds into the drop-in.
    static float PieceProgress(float elapsed, int index, float duration, float interval);

    int id = 1;
    bool isBuilt = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateData();
    void PlayBuildAnim(const std::vector<Ref<GameObject>>& builtObjects, const std::vector<Ref<GameObject>>& unbuiltObjects);
    void OnBuildTrigger();
    void OnBuildCostChanged(int curCost, int totalCost);

    bool IsAnimating() const { return _buildTween.IsActive(); }
    DiamondTrigger* buildTrigger() const { return _buildTrigger.get(); }

    float _roadPieceBuildYOffset = 30.f;
    float _roadPieceBuildIntervel = 0.1f;
    float _roadPieceBuildDuration = 1.f;
    Ref<Transform> _moneyGeneratePoint;
    Ref<DiamondTrigger> _buildTrigger;
    Ref<BuiltStateObjectSwitcher> _builtStateSwitcher;

private:
    struct Piece {
        Ref<Transform> transform;
        Vector3 end{0.f};
    };
    void StopBuildAnim();

    const cfg::Homeland::RoadData* _data = nullptr;
    int _buildPaid = 0;
    Tweening::Tween _buildTween;
    float _buildProgress = 0.f;
    std::vector<Piece> _pieces;
    bool _registered = false;
    bool _hooked = false;

    Action<> _onBuildTrigger = Action<>::Bind(this, &Road::OnBuildTrigger);
    Action<int, int> _onBuildCostChanged = Action<int, int>::Bind(this, &Road::OnBuildCostChanged);
    Action<const std::vector<Ref<GameObject>>&, const std::vector<Ref<GameObject>>&> _onBuild =
        Action<const std::vector<Ref<GameObject>>&, const std::vector<Ref<GameObject>>&>::Bind(this, &Road::PlayBuildAnim);
};

} // namespace GameLogic::Homeland
