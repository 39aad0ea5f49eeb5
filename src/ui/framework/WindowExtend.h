#pragma once
// The base of every window of the game: a unique id and the registry record of its own class,
// the loading of its UI package before the first show, its content made from the record's
// binding class, a fit to the root, an optional dimming layer, a close button, optional show and
// hide animations on the toolkit's clock, open and close events the registry listens to, and two
// static hooks through which the UI state tracker hears every open and close.
#include "core/startup/WindowId.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Window.h"
#include "ui/framework/WindowInfo.h"

#include <any>
#include <string>
#include <typeindex>
#include <vector>

class AudioClip;

enum class FitScreen { None = 0, Center = 1, FullScreen = 2 };
HATCH_ENUM_NAMES(FitScreen, None, Center, FullScreen)
enum class FadeInType { None = 0, ScaleIn = 1, UpIn = 2, DownIn = 3, LeftIn = 4, RightIn = 5 };
HATCH_ENUM_NAMES(FadeInType, None, ScaleIn, UpIn, DownIn, LeftIn, RightIn)
enum class FadeOutType { None = 0, ScaleOut = 1, UpOut = 2, DownOut = 3, LeftOut = 4, RightOut = 5, AlphaOut = 6 };
HATCH_ENUM_NAMES(FadeOutType, None, ScaleOut, UpOut, DownOut, LeftOut, RightOut, AlphaOut)

class WindowExtend : public UIKit::Window {
public:
    static inline float fadeInDuration = 0.5f;
    static inline float fadeOutDuration = 0.3f;
    static inline AudioClip* openAudio = nullptr;
    static inline AudioClip* closeAudio = nullptr;
    static inline Action<> calleeWindowOpen;
    static inline Action<> calleeWindowClose;

    bool useModal = false;
    float modalAlpha = 0.4f;
    bool closeWhenClickModal = false;
    FitScreen fitType = FitScreen::Center;
    FadeInType fadeInType = FadeInType::None;
    UIKit::EaseType fadeInEase = UIKit::EaseType::BackOut;
    FadeOutType fadeOutType = FadeOutType::None;
    UIKit::EaseType fadeOutEase = UIKit::EaseType::BackIn;
    bool ignoreEngineTimeScale = false;
    bool playAudio = false;
    bool onlyHideWhenClose = false;
    bool closeWhenEscape = false;
    std::string uuid;
    const WindowInfo* windowInfo = nullptr;
    Action<> onOpened;
    Action<> onClosed;
    UIKit::GGraph* modalLayer = nullptr;

    WindowExtend();
    ~WindowExtend() override;

    WindowId windowId() const;
    virtual void Close();
    void Close(bool onlyHide);
    virtual void ReShow(const std::vector<std::any>& values);

    // Looks up the record of the window's class and adds its package as the window's UI source;
    // the registry calls it right after making the window.
    void BindInfo(std::type_index ownType);

    // The standard pop: scale and fade, 0.46 s in and 0.36 s out for every window from then on.
    void UseStandScaleFadeAnm();
    void StandScaleFadeIn();
    void StandScaleFadeOut();

    // True while the window runs its own hide (the registry keeps it alive until it has returned).
    bool isHiding() const { return _inHide; }

    void Dispose() override;
    void OnUpdate() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    void OnSourcesFailed() override;
    virtual void OnModalLayerClick(UIKit::EventContext* context);
    virtual void OnStandFadeOut(const std::any& param) { (void)param; }
    virtual void OnCloseBtnClick(UIKit::EventContext* context);

private:
    void MakeModalLayer();
    void ReleaseModalLayer();
    void PlaceModalLayer(UIKit::EventContext* context);
    void OnFadeInComplete();
    void OnFadeOutComplete();

    unsigned _fadeInTimer = 0;
    unsigned _fadeOutTimer = 0;
    unsigned _standFadeOutTimer = 0;
    bool _inHide = false;
    UIKit::EventCallback _modalClick;
    UIKit::EventCallback _modalResize;
    UIKit::EventCallback _closeClick;
};
