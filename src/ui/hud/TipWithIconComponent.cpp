#include "ui/hud/TipWithIconComponent.h"

void TipWithIconComponent::Keep(Shown tip) {
    _shown.push_back(std::move(tip));
    while (_shown.size() > Kept) _shown.pop_front();
}

void TipWithIconComponent::ShowMoneyTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump) {
    Keep({Icon::Money, worldPosition, text, isRandomJump});
}

void TipWithIconComponent::ShowDiamondTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump) {
    Keep({Icon::Diamond, worldPosition, text, isRandomJump});
}
