#include "ui/framework/OcclusionFullWinExtend.h"

#include "platform/ui/Window.h"

#include <vector>

OcclusionFullWinExtend::OcclusionFullWinExtend() {
    fitType = FitScreen::FullScreen;
    modalAlpha = 0.f;
}

namespace {
void Recompute(std::string& state) {
    state.clear();
    for (UIKit::Window* w : UIKit::GRoot::inst().windows()) {
        auto* ext = dynamic_cast<WindowExtend*>(w);
        if (ext == nullptr || ext->windowInfo == nullptr) continue;
        if (!state.empty()) state += ",";
        state += EnumToString(ext->windowInfo->windowId);
    }
}
} // namespace

void UIStacker::OnWindowOpen() {
    Recompute(_activeState);
    OcclusionFullWinUpdate(false);
}

void UIStacker::OnWindowClose() {
    Recompute(_activeState);
    OcclusionFullWinUpdate(false);
}

void UIStacker::OcclusionFullWinUpdate(bool) {
    const std::vector<UIKit::Window*> windows = UIKit::GRoot::inst().windows();
    bool covered = false;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        auto* full = dynamic_cast<OcclusionFullWinExtend*>(*it);
        if (full == nullptr) continue;
        full->OnUpdateOcclus(!covered);
        covered = true;
    }
}
