#pragma once
// The world-space panel: a scene component that shows a UI root in the 3D world. When enabled it
// makes its container (the root component) and, when a package path is set, adds that package;
// then it tells OnEnableInPlayMode.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/GObject.h"

#include <memory>
#include <string>
#include <vector>

class Transform;

namespace UIKit {

// Containers shown in the 3D world on a scene object's plane: one root unit is one unit of the
// object's own space, x to the right and y downwards. The front end draws each through the
// camera. A world-space panel lists its own container; other world containers list theirs.
class WorldRoots {
public:
    struct Entry {
        const GComponent* root;
        const Transform* host;
    };
    static void Add(const GComponent* root, GameObject* host);
    static void Remove(const GComponent* root);
    // The ones whose container and host still live.
    static std::vector<Entry> All();
};

using vorCalleeEnableInPlayMode = Action<>;

class UIPanel : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, packagePath)
    ~UIPanel() override;

    // Resource path of a package to add when enabled ("UI/Game"); empty for none.
    std::string packagePath;
    vorCalleeEnableInPlayMode OnEnableInPlayMode;

    // The container, none until the panel was first enabled.
    GComponent* ui() const { return root_.get(); }

    void OnEnable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GComponent> root_;
};

} // namespace UIKit
