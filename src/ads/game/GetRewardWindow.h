#pragma once
// The reward window: lists what the player receives, pays it on Get, and may offer one more
// video for a second copy of the same rewards.
#include "platform/lang/Delegate.h"
#include "platform/lang/TypeName.h"
#include "platform/ui/Events.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>
#include <string>
#include <vector>

class AcceptAdButton;

namespace UI::Game {
class UIGetRewardFrame;
}

class GetRewardWindow : public OcclusionFullWinExtend {
public:
    enum class EnumRewardType { Money = 0, Diamond = 1 };
    struct RewardData {
        EnumRewardType type = EnumRewardType::Money;
        std::string desc;
        // "Sprites/Reward/" and the type's name.
        std::string GetIconUrl() const;
    };

    GetRewardWindow();
    ~GetRewardWindow() override;

    void SetRewardData(const std::vector<RewardData>& rewardData, const Action<>& onGetClick,
                       const Action<>& onAcceptAd);
    void SetBtnAcceptAdActive(bool isActive);
    void OnClickGet();
    void OnClickAcceptAd();

    const std::vector<RewardData>& rewardData() const { return _rewardData; }
    bool hasAcceptAd() const { return !_onAcceptAd.IsEmpty(); }
    UI::Game::UIGetRewardFrame* panel() const { return _uiPanel; }
    AcceptAdButton* acceptAdButton() const { return _btnAcceptAd.get(); }

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    // What a watched second video pays: the same rows and pay action, kept alive past this window.
    struct Again {
        std::vector<RewardData> rows;
        Action<> onGetClick;
    };
    static void OnAdClose(const std::shared_ptr<Again>& again, bool canRwd);
    void BindAcceptAd();

    UI::Game::UIGetRewardFrame* _uiPanel = nullptr;
    std::unique_ptr<AcceptAdButton> _btnAcceptAd;
    Action<> _onGetClick;
    Action<> _onAcceptAd;
    std::vector<RewardData> _rewardData;
    UIKit::GObject* _btnGet = nullptr;
    UIKit::EventCallback _getClick;
    bool _closing = false;
};

HATCH_ENUM_NAMES(GetRewardWindow::EnumRewardType, Money, Diamond)
