#pragma once
// The ask-ad window: offers money, diamonds or a vehicle for a rewarded video. For money an arrow
// swings over a scale and the reward is the box's money times the factor under the arrow at the
// tap (1, 3 or 5). The window closes before the video plays; the offer lives on until its reward
// has been paid.
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Events.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>
#include <string>

class AcceptAdButton;

namespace UI::Game {
class UIAdAskFrame;
class UIcomAdForReward;
class UIcomAdForVehicle;
class UITurntableCom;
}

// What one opening of the window offers; the watch-ad button's reward callback holds it.
struct AdOffer {
    enum class Kind { Money, Diamond, Vehicle };
    Kind kind = Kind::Money;
    BigInteger baseMoney;
    int baseDiamond = 0;
    // The turntable's factor taken at the tap; 0 until then.
    int factor = 0;
    std::string vehicleKey;
    float time = 0.f;
    Action<> onPlayerAcceptAd;
    bool granted = false;

    // The video closed: with a reward, money and diamonds open the reward window and a vehicle is
    // given at once, then the box's callback runs. At most once per offer.
    void OnAdClose(bool canRwd);
};

class TurntableComponent {
public:
    explicit TurntableComponent(UI::Game::UITurntableCom* uiPanel) : _uiPanel(uiPanel) {}
    // The owner stops it in its Dispose; nothing else is touched on destruction (shutdown).
    ~TurntableComponent() = default;
    void StartTurntable();
    void StopTurntable();
    int GetFactor() const;
    // The factor under an arrow at that rotation, in degrees.
    static int FactorOf(float rotation);
    void Dispose() { StopTurntable(); }

private:
    UI::Game::UITurntableCom* _uiPanel = nullptr;
    Tweening::Tween _tween;
};

class AdForRewardComponent {
public:
    explicit AdForRewardComponent(UI::Game::UIcomAdForReward* uiPanel);
    ~AdForRewardComponent();
    void SetMoney(const std::shared_ptr<AdOffer>& offer);
    void SetDiamond(const std::shared_ptr<AdOffer>& offer, const std::string& adSceneName);
    void Update();
    void Show() { _turntable.StartTurntable(); }
    void Hide() { _turntable.StopTurntable(); }
    void OnClickClose();
    void OnClickAcceptAd();
    void Dispose();
    TurntableComponent& turntable() { return _turntable; }
    AcceptAdButton* acceptAdButton() const { return _btnAcceptAd.get(); }

private:
    void Bind(const std::string& adSceneName);

    UI::Game::UIcomAdForReward* _uiPanel = nullptr;
    TurntableComponent _turntable;
    std::unique_ptr<AcceptAdButton> _btnAcceptAd;
    std::shared_ptr<AdOffer> _offer;
    UIKit::EventCallback _closeClick;
    bool _disposed = false;
};

class AdForVehicleComponent {
public:
    explicit AdForVehicleComponent(UI::Game::UIcomAdForVehicle* uiPanel);
    ~AdForVehicleComponent();
    void SetVehicle(const std::shared_ptr<AdOffer>& offer, int rate, int minutes);
    void OnClickClose();
    void Dispose();
    AcceptAdButton* acceptAdButton() const { return _btnAcceptAd.get(); }

private:
    UI::Game::UIcomAdForVehicle* _uiPanel = nullptr;
    std::unique_ptr<AcceptAdButton> _btnAcceptAd;
    std::shared_ptr<AdOffer> _offer;
    UIKit::EventCallback _closeClick;
    bool _disposed = false;
};

class AskAdWindow : public OcclusionFullWinExtend {
public:
    enum class Page { None, Money, Diamond, Vehicle };

    AskAdWindow();
    ~AskAdWindow() override;

    void SetMoney(const BigInteger& money, const Action<>& onPlayerAcceptAd);
    void SetDiamond(int diamond, const Action<>& onPlayerAcceptAd, const std::string& adSceneName);
    void SetVehicle(const std::string& vehicleKey, float curSpeed, float targetSpeed, float time,
                    const Action<>& onPlayerAcceptAd);

    Page page() const { return _page; }
    const std::string& adSceneName() const { return _adSceneName; }
    // The vehicle page's texts: the speed gain in percent and the minutes, both whole numbers.
    int speedImprovement() const { return _speedImprovement; }
    int minutes() const { return _minutes; }
    const BigInteger& money() const { return _offer->baseMoney; }
    int diamond() const { return _offer->baseDiamond; }
    const std::string& vehicleKey() const { return _offer->vehicleKey; }
    float vehicleTime() const { return _offer->time; }
    const std::shared_ptr<AdOffer>& offer() const { return _offer; }
    UI::Game::UIAdAskFrame* panel() const { return _uiPanel; }
    AdForRewardComponent* rewardComponent() const { return _rewardComponent.get(); }
    AdForVehicleComponent* vehicleComponent() const { return _vehicleComponent.get(); }

    // The current offer's reward callback (what the watch-ad button calls after the video).
    void OnAdClose(bool canRwd);
    // The speed gain in whole percent; without a current vehicle (speed 0) the gain is shown as 0.
    static int SpeedImprovementOf(float curSpeed, float targetSpeed);

    void Dispose() override;
    void OnUpdate() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    UI::Game::UIAdAskFrame* _uiPanel = nullptr;
    std::unique_ptr<AdForRewardComponent> _rewardComponent;
    std::unique_ptr<AdForVehicleComponent> _vehicleComponent;
    Page _page = Page::None;
    std::string _adSceneName;
    int _speedImprovement = 0;
    int _minutes = 0;
    std::shared_ptr<AdOffer> _offer = std::make_shared<AdOffer>();
};
