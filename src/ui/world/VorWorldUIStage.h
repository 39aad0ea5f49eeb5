#pragma once
// UI components in the 3D world. A stage turns a world-space panel into a place where components
// of any package are made at world positions; probes are scene components that each ask the
// stage for one component at their own position and show, hide and dispose it with themselves.
// The stage is abstract: a concrete stage binds the packages its components come from.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/GObject.h"
#include "platform/ui/UIPanel.h"

#include <memory>
#include <string>

class VorWorldUIStageBase : public MonoBehaviour {
public:
    // The stage of the running scene, or none.
    static VorWorldUIStageBase* inst() { return inst_.get(); }

    Action<> OnStageReady;

    bool isReady() const { return _root != nullptr; }
    UIKit::GComponent* root() const { return _root; }
    // None while not ready or when the toolkit makes no component; the stage's root owns it.
    UIKit::GComponent* CreateUI(const std::string& packageName, const std::string& componentName, const Vector3& worldPos);
    UIKit::GComponent* CreateUI(const std::string& url, const Vector3& worldPos);
    UIKit::GComponent* AddUIAt(std::unique_ptr<UIKit::GComponent> ui, const Vector3& worldPos);
    void SyncPos(UIKit::GObject* ui, const Vector3& worldPos);
    // The world point in the root's space, y downwards as the UI counts it.
    Vector3 WorldPos2Local(const Vector3& pos);
    void CleanStageBeforeLoadScene();
    // Takes the panel's root when there is none yet; tells OnStageReady once there is one.
    void ValidateRoot();
    // The component still belongs to this stage (a clean-up may have taken it).
    bool Holds(const UIKit::GObject* ui) const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    // Binds the packages of the stage's components; every concrete stage has its own.
    virtual void ValidateBinder();
    virtual void SortUI() {}
    // By the display objects' heights, lowest first; children without one first of all.
    void DefaultSortingRule();

private:
    UIKit::UIPanel* Panel() const;

    static inline Ref<VorWorldUIStageBase> inst_;
    UIKit::GComponent* _root = nullptr;
    bool _isOrderDirty = false;
    Transform* _tfCached = nullptr;
};

class VorWorldUIProbe : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, packageName, componentName, _useGlobalAlign, _sortingOrder, _syncLayer)
    ~VorWorldUIProbe() override;

    std::string packageName;
    std::string componentName;
    bool _useGlobalAlign = false;
    int _sortingOrder = 0;
    bool _syncLayer = false;

    // Made when needed.
    UIKit::GComponent* ui();
    UIKit::GComponent* createdUI() const;
    void SetUIVisible(bool value);

    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnUICreated() {}
    void Align();

    UIKit::GComponent* _ui = nullptr;
    bool _hasDestory = false;

private:
    void CreateUI();
    void OnStageReady();
    void StopWaiting();
    Ref<VorWorldUIStageBase> waitingOn_;
};

class FollowWorldUIProbe : public VorWorldUIProbe {
public:
    void LateUpdate() override { Align(); }
};

class BillboardWorldUIProbe : public FollowWorldUIProbe {
public:
    void LateUpdate() override;
};
