#pragma once
// A homeland farmer: a character walked by its behaviour tree between its farm and the nearest
// homeland sale office. Its level sets its walking speed and how long one work at the farm takes.
#include "config/homeland/FarmerData.h"
#include "homeland/FarmerManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace UI::Game {
class UIcomFarmerWorkProgressBar;
}

namespace GameLogic::Homeland {

class Farmer : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, id, _box, _workProgressBarPoint)

    int id = 1;
    bool isBuilt = false;
    int level = 1;

    Farmer();
    ~Farmer() override;

    float MoveSpeed() const;
    float WorkTime() const;
    NavMeshAgent* navMeshAgent() const { return _agent.get(); }
    const cfg::Homeland::FarmerData* data() const { return _data; }

    void ApplyData(const FarmerRuntimeData& record, const cfg::Homeland::FarmerData* row);
    void StartMove();
    void StopMove();
    void MoveTo(const Vector3& point);
    void PlayCollectEggAnim(bool on);
    void ShowBox(bool show);
    void ShowWorkProgress(bool show);
    void UpdateWorkProgress(float progress);
    void UpdateWorkProgressBarPos();
    void SetBlackboard(const std::string& key, std::any value);
    // Found flag and value; an absent key counts as none.
    std::pair<bool, std::any> TryGetBlackboard(const std::string& key) const;
    void RemoveBlackboard(const std::string& key) { _blackboard.erase(key); }

    bool IsBoxShown() const { return _boxShown; }
    UI::Game::UIcomFarmerWorkProgressBar* workProgressBar() const { return _uiWorkProgressBar; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<GameObject> _box;
    Ref<Transform> _workProgressBarPoint;

private:
    const cfg::Homeland::FarmerLevelData* LevelRow() const;

    const cfg::Homeland::FarmerData* _data = nullptr;
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _animator;
    int _animIDRaiseHand = 0;
    int _animIDCollectEgg = 0;
    int _animIDSpeed = 0;
    Tweening::Tween _boxTween;
    bool _boxShown = false;
    // The bar lives with its farmer; it follows the farmer's point in UI root coordinates.
    UI::Game::UIcomFarmerWorkProgressBar* _uiWorkProgressBar = nullptr; // owned by the UI root's bar layer
    bool _workProgressShown = false;
    bool _workProgressInFront = true; // a point behind the camera would be drawn mirrored
    std::map<std::string, std::any> _blackboard;
};

} // namespace GameLogic::Homeland
