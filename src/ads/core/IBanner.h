#pragma once
// What the facade asks of a banner unit, whatever its network.
namespace Ad {

class IBanner {
public:
    virtual ~IBanner() = default;
    // Tears a banner down (back to its first state) unless it never started.
    virtual void CloseOnShow() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowCollapsibleBanner() = 0;
    virtual void HideCollapsibleBanner() = 0;
};

} // namespace Ad
