#include "platform/ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"

HATCH_REGISTER_COMPONENT_AS(UIKit::UIPanel, "UIPanel");

namespace UIKit {

UIPanel::~UIPanel() {
    if (root_) root_->Dispose();
}

void UIPanel::OnEnable() {
    if (!root_) {
        root_ = std::make_unique<GComponent>();
        root_->name = gameObject() != nullptr ? gameObject()->name() : std::string("UIPanel");
        if (!packagePath.empty() && UIPackage::AddPackage(packagePath) == nullptr)
            Debug::LogError("UIPanel: package not found: " + packagePath);
    }
    OnEnableInPlayMode.SafeInvoke();
}

void UIPanel::OnDestroy() {
    if (root_) root_->Dispose();
    root_.reset();
}

} // namespace UIKit
