#pragma once
// The one watch-ad control: shows whether its scene's video is ready or that the player holds ad
// tickets, and on a tap spends a ticket (a finished video at once) or asks for the video.
#include "platform/lang/Delegate.h"
#include "platform/ui/Events.h"

#include <memory>
#include <string>

namespace UI::Game {
class UIbtnAcceptAd;
}

class AcceptAdButton {
public:
    static constexpr const char* PAGE_UNLOADED = "Unload";
    static constexpr const char* PAGE_LOADED = "Loaded";
    static constexpr const char* PAGE_TICKET = "Ticket";

    explicit AcceptAdButton(UI::Game::UIbtnAcceptAd* uiAcceptAd);
    ~AcceptAdButton();
    AcceptAdButton(const AcceptAdButton&) = delete;
    AcceptAdButton& operator=(const AcceptAdButton&) = delete;

    void Dispose();
    void SetAd(const std::string& adId, const Action<>& onClick, const Action<bool>& onAdClose);
    void SetAd(const std::string& adId);
    // Hiding forgets the scene code: a button shown again needs SetAd before it works.
    void SetActive(bool isActive);
    void SetTitle(const std::string& title);

    void OnClick();
    void OnAdClose(bool canRwd);

    const std::string& adId() const { return _adId; }
    UI::Game::UIbtnAcceptAd* ui() const { return _ui; }

private:
    void OnAdTicketChanged(int count);
    void OnAdVideoStateChange(bool avaiable);
    void UpdateButtonState();

    UI::Game::UIbtnAcceptAd* _ui = nullptr;
    Action<> _onClick;
    Action<bool> _onAdClose;
    std::string _adId;
    UIKit::EventCallback _click;
    // The event handlers reach the button through this; a button destroyed without Dispose (at
    // shutdown, after the event slots may be gone) only clears it.
    std::shared_ptr<AcceptAdButton*> _self;
    Action<int> _onTicketChanged;
    Action<bool> _onVideoChanged;
    bool _disposed = false;
};
