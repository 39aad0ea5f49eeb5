/*
 * Keeps one shared list of UI containers that stand on scene objects, and the panel component that
 * fills it. A panel builds its container on the first enable, lists it with its host, and takes it
 * off the list before disposing it. The list owns neither side: it watches both through weak
 * handles and drops dead entries as it is used.
 */
#include "platform/ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"

HATCH_REGISTER_COMPONENT_AS(UIKit::UIPanel, "UIPanel");

namespace UIKit {

namespace {
struct WorldRoot {
    const GComponent* root;
    std::weak_ptr<const void> life;
    Ref<GameObject> host;
};
std::vector<WorldRoot>& Roots() {
    static std::vector<WorldRoot> roots;
    return roots;
}
} // namespace

void WorldRoots::Add(const GComponent* root, GameObject* host) {
    if (root == nullptr || host == nullptr) return;
    Remove(root);
    Roots().push_back({root, root->lifeToken(), host});
}

// Dropping expired entries here too keeps a new root, made at a dead one's address, from being
// mistaken for it.
void WorldRoots::Remove(const GComponent* root) {
    std::erase_if(Roots(), [&](const WorldRoot& r) { return r.root == root || r.life.expired(); });
}

std::vector<WorldRoots::Entry> WorldRoots::All() {
    std::erase_if(Roots(), [](const WorldRoot& r) { return r.life.expired() || r.host.get() == nullptr; });
    std::vector<Entry> out;
    for (const WorldRoot& r : Roots())
        if (!r.root->isDisposed()) out.push_back({r.root, r.host.get()->transform()});
    return out;
}

UIPanel::~UIPanel() {
    if (root_) {
        WorldRoots::Remove(root_.get());
        root_->Dispose();
    }
}

// Later enables keep the container and only fire the delegate. A package that fails to load is
// logged, and the empty container is still listed.
void UIPanel::OnEnable() {
    if (!root_) {
        root_ = std::make_unique<GComponent>();
        root_->name = gameObject() != nullptr ? gameObject()->name() : std::string("UIPanel");
        if (!packagePath.empty() && UIPackage::AddPackage(packagePath) == nullptr)
            Debug::LogError("UIPanel: package not found: " + packagePath);
        WorldRoots::Add(root_.get(), gameObject());
    }
    OnEnableInPlayMode.SafeInvoke();
}

void UIPanel::OnDestroy() {
    if (root_) {
        WorldRoots::Remove(root_.get());
        root_->Dispose();
    }
    root_.reset();
}

} // namespace UIKit
