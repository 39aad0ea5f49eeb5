/*
 * Places UI components in the 3D world. The stage takes its root from the panel on the same object
 * and announces that it is ready; probes create their component at once or wait for that signal.
 * The root owns the components while probes keep plain pointers, so a probe asks the stage whether
 * it still holds the component before using it. Adding a component marks the order dirty, and the
 * next Update sorts once however many were added.
 */
#include "ui/world/VorWorldUIStage.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>
#include <cmath>
#include <vector>

HATCH_REGISTER_COMPONENT(VorWorldUIProbe);
HATCH_REGISTER_COMPONENT(FollowWorldUIProbe);
HATCH_REGISTER_COMPONENT(BillboardWorldUIProbe);

// ---- stage ------------------------------------------------------------------------------------

UIKit::UIPanel* VorWorldUIStageBase::Panel() const {
    return gameObject() != nullptr ? gameObject()->GetComponent<UIKit::UIPanel>() : nullptr;
}

void VorWorldUIStageBase::Awake() {
    // The first stage wins. A second one returns before subscribing to its panel, so it gets no
    // root from that event.
    if (inst_.get() != nullptr && inst_.get() != this) {
        Debug::LogWarning("VorWorldUIStageBase: a second stage is ignored");
        return;
    }
    inst_ = this;
    if (UIKit::UIPanel* panel = Panel())
        panel->OnEnableInPlayMode += Action<>::Bind(this, &VorWorldUIStageBase::ValidateRoot);
    ValidateBinder();
}

void VorWorldUIStageBase::OnDestroy() {
    if (UIKit::UIPanel* panel = Panel())
        panel->OnEnableInPlayMode -= Action<>::Bind(this, &VorWorldUIStageBase::ValidateRoot);
    if (inst_.get() == this) inst_ = nullptr;
    _root = nullptr;
}

void VorWorldUIStageBase::ValidateBinder() {
    // Reported, not thrown: a stage without its binder must not stop the scene from loading.
    Debug::LogError("VorWorldUIStageBase.ValidateBinder is not implemented by this stage");
}

void VorWorldUIStageBase::ValidateRoot() {
    // The root is taken once, but the signal goes out on each call that finds a root, so listeners
    // must cope with repeats or unsubscribe as the probes do.
    if (_root == nullptr)
        if (UIKit::UIPanel* panel = Panel()) _root = panel->ui();
    if (_root != nullptr) OnStageReady.SafeInvoke();
}

UIKit::GComponent* VorWorldUIStageBase::CreateUI(const std::string& packageName, const std::string& componentName,
                                                 const Vector3& worldPos) {
    if (!isReady()) return nullptr;
    std::unique_ptr<UIKit::GComponent> made = UIKit::UIPackage::CreateObject(packageName, componentName);
    if (!made) return nullptr;
    return AddUIAt(std::move(made), worldPos);
}

UIKit::GComponent* VorWorldUIStageBase::CreateUI(const std::string& url, const Vector3& worldPos) {
    if (!isReady()) return nullptr;
    std::unique_ptr<UIKit::GObject> made = UIKit::UIPackage::CreateObjectFromURL(url);
    auto* component = dynamic_cast<UIKit::GComponent*>(made.get());
    if (component == nullptr) return nullptr;
    // Ownership is released only after the cast has succeeded; on the failing path above, the
    // smart pointer still destroys the object.
    made.release();
    return AddUIAt(std::unique_ptr<UIKit::GComponent>(component), worldPos);
}

UIKit::GComponent* VorWorldUIStageBase::AddUIAt(std::unique_ptr<UIKit::GComponent> ui, const Vector3& worldPos) {
    if (!ui || _root == nullptr) return nullptr;
    // The position is set before the component joins the root, so it does not first appear at a
    // default place.
    SyncPos(ui.get(), worldPos);
    auto* added = static_cast<UIKit::GComponent*>(_root->AddChild(std::move(ui)));
    _isOrderDirty = true;
    return added;
}

void VorWorldUIStageBase::SyncPos(UIKit::GObject* ui, const Vector3& worldPos) {
    if (ui == nullptr) return;
    const Vector3 local = WorldPos2Local(worldPos);
    ui->SetXY(local.x, local.y);
}

Vector3 VorWorldUIStageBase::WorldPos2Local(const Vector3& pos) {
    if (_tfCached == nullptr && gameObject() != nullptr) _tfCached = gameObject()->transform();
    Vector3 local = _tfCached != nullptr ? _tfCached->InverseTransformPoint(pos) : pos;
    // The UI counts y downwards: a local point (2, 3, 0) becomes (2, -3, 0). Without a transform
    // the world point is flipped as it stands.
    local.y = -local.y;
    return local;
}

void VorWorldUIStageBase::CleanStageBeforeLoadScene() {
    if (_root != nullptr) _root->RemoveChildren();
}

bool VorWorldUIStageBase::Holds(const UIKit::GObject* ui) const {
    return ui != nullptr && _root != nullptr && _root->GetChildIndex(ui) >= 0;
}

void VorWorldUIStageBase::Update() {
    if (!_isOrderDirty) return;
    // Cleared before sorting, so a component added by SortUI itself marks the order dirty again
    // for the next frame.
    _isOrderDirty = false;
    SortUI();
}

void VorWorldUIStageBase::DefaultSortingRule() {
    if (_root == nullptr || _root->numChildren() <= 1) return;
    // The children are copied first because SetChildIndex reorders the root's own list. Heights 3,
    // none and 1 end as none, 1, 3, and the stable sort keeps equal heights in their former order.
    std::vector<UIKit::GObject*> children;
    for (int i = 0; i < _root->numChildren(); ++i) children.push_back(_root->GetChildAt(i));
    const auto height = [](UIKit::GObject* c) {
        return c->hasDisplayObject() ? c->displayObject()->transform()->position().y : 0.f;
    };
    std::stable_sort(children.begin(), children.end(), [&](UIKit::GObject* a, UIKit::GObject* b) {
        if (a->hasDisplayObject() != b->hasDisplayObject()) return !a->hasDisplayObject();
        return height(a) < height(b);
    });
    for (int i = 0; i < static_cast<int>(children.size()); ++i) _root->SetChildIndex(children[i], i);
}

// ---- probes -----------------------------------------------------------------------------------

VorWorldUIProbe::~VorWorldUIProbe() = default;

UIKit::GComponent* VorWorldUIProbe::createdUI() const {
    VorWorldUIStageBase* stage = VorWorldUIStageBase::inst();
    return stage != nullptr && stage->Holds(_ui) ? _ui : nullptr;
}

UIKit::GComponent* VorWorldUIProbe::ui() {
    // A component lost to a clean-up or a change of stage counts as not created, so asking again
    // makes a new one.
    if (createdUI() == nullptr) CreateUI();
    return createdUI();
}

void VorWorldUIProbe::Start() {
    VorWorldUIStageBase* stage = VorWorldUIStageBase::inst();
    if (stage == nullptr) return;
    if (stage->isReady()) {
        CreateUI();
        return;
    }
    // The stage subscribed to is remembered, so StopWaiting leaves that one even if the current
    // stage has changed since.
    waitingOn_ = stage;
    stage->OnStageReady += Action<>::Bind(this, &VorWorldUIProbe::OnStageReady);
}

void VorWorldUIProbe::OnStageReady() {
    StopWaiting();
    CreateUI();
}

void VorWorldUIProbe::StopWaiting() {
    if (VorWorldUIStageBase* stage = waitingOn_.get())
        stage->OnStageReady -= Action<>::Bind(this, &VorWorldUIProbe::OnStageReady);
    waitingOn_ = nullptr;
}

void VorWorldUIProbe::CreateUI() {
    if (createdUI() != nullptr || _hasDestory || packageName.empty() || componentName.empty()) return;
    VorWorldUIStageBase* stage = VorWorldUIStageBase::inst();
    if (stage == nullptr) return;
    _ui = stage->CreateUI(packageName, componentName, transform()->position());
    if (_ui == nullptr) return;
    if (_syncLayer) _ui->displayObject()->SetLayer(gameObject()->layer());
    if (_useGlobalAlign) {
        Align();
    } else {
        // The remainder keeps the sign of the angle, hence the correction into 0 to 360: -30
        // becomes 330, and 725 becomes 5.
        float yaw = std::fmod(transform()->eulerAngles().y, 360.f);
        if (yaw < 0.f) yaw += 360.f;
        _ui->SetRotation(yaw);
    }
    _ui->sortingOrder = _sortingOrder;
    OnUICreated();
    // Set after the OnUICreated hook, so a probe on an inactive object starts hidden whatever the
    // hook did.
    _ui->visible = gameObject()->activeInHierarchy();
}

void VorWorldUIProbe::SetUIVisible(bool value) {
    if (UIKit::GComponent* made = createdUI(); made != nullptr && !made->isDisposed()) made->visible = value;
}

void VorWorldUIProbe::OnEnable() { SetUIVisible(true); }

void VorWorldUIProbe::OnDisable() { SetUIVisible(false); }

void VorWorldUIProbe::OnDestroy() {
    // Waiting ends first, so the stage cannot call a destroyed probe.
    StopWaiting();
    if (UIKit::GComponent* made = createdUI()) {
        // RemoveChild hands ownership back from the root; the component is disposed here and freed
        // at the end of the block.
        std::unique_ptr<UIKit::GObject> own = made->parent()->RemoveChild(made);
        if (own) own->Dispose();
    }
    _ui = nullptr;
    // From here on CreateUI refuses, so a late call to ui() cannot make a component that nobody
    // would remove.
    _hasDestory = true;
}

void VorWorldUIProbe::Align() {
    UIKit::GComponent* made = createdUI();
    if (made == nullptr) return;
    Transform* tf = made->displayObject()->transform();
    // Writes the world position and rotation straight to the display object, replacing the flat
    // placement made by SyncPos. The scale copied is the probe's local one, so scaling of its
    // parents is not included.
    tf->SetPositionAndRotation(transform()->position(), transform()->rotation());
    tf->SetLocalScale(transform()->localScale());
}

void BillboardWorldUIProbe::LateUpdate() {
    // The probe itself turns to the camera's rotation before Align copies it; the other order
    // would show the component one frame behind. Without a main camera it keeps its last rotation
    // and still follows the position.
    if (const Camera* cam = Camera::main()) transform()->SetRotation(cam->transform()->rotation());
    Align();
}
