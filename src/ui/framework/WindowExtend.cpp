/*
 * Runs a window's life from creation to disposal: it builds the content and modal layer, plays the
 * opening and closing animations and reports the stages through callbacks. BindInfo must come
 * before OnInit, which takes the skin from windowInfo. DoShowAnimation and DoHideAnimation start
 * tweens with a timer beside them, and the timer's completion, not the tween's, moves on to
 * OnShown or HideImmediately. Close goes through WindowManager by uuid, and OnHide cleans up and
 * disposes of the window unless onlyHideWhenClose is set.
 */
#include "ui/framework/WindowExtend.h"

#include "library/SoundTool.h"
#include "platform/engine/Input.h"
#include "platform/lang/Log.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowResource.h"

#include <cstdio>
#include <memory>
#include <random>

using UIKit::EaseType;
using UIKit::EventCallback;
using UIKit::EventContext;
using UIKit::GRoot;

namespace {
std::string NewUuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    char buf[33];
    // Two 64-bit numbers at 16 hex digits each make 32 characters, and the terminator fills the
    // 33rd byte. The static generator is seeded once, on first use.
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return buf;
}
} // namespace

WindowExtend::WindowExtend() : uuid(NewUuid()) { bringToFontOnClick = false; }

WindowExtend::~WindowExtend() = default;

void WindowExtend::BindInfo(std::type_index ownType) {
    // A type without registered info keeps a null windowInfo: it gets no name or package source
    // here, OnInit sets no skin, and windowId() gives the default value.
    windowInfo = WindowManager::GetWindowInfo(ownType);
    if (windowInfo != nullptr) name = EnumToString(windowInfo->windowId);
    if (windowInfo != nullptr) AddUISource(std::make_shared<WindowResource>(windowInfo->packageName));
}

WindowId WindowExtend::windowId() const { return windowInfo != nullptr ? windowInfo->windowId : WindowId{}; }

void WindowExtend::Close() { Close(false); }

void WindowExtend::Close(bool onlyHide) {
    // Stored first because OnHide reads it to choose between hiding and disposing.
    onlyHideWhenClose = onlyHide;
    WindowManager::Close(uuid, onlyHide);
}

void WindowExtend::ReShow(const std::vector<std::any>&) {
    // OnHide releases the modal layer, so a window that was only hidden needs a new one before it
    // shows again.
    if (useModal && modalLayer == nullptr) MakeModalLayer();
    Show();
}

void WindowExtend::OnInit() {
    Window::OnInit();
    // Comes before the sizing below, which passes over a missing content pane.
    if (windowInfo != nullptr && windowInfo->skinType.CreateInstance)
        SetContentPane(windowInfo->skinType.CreateInstance());
    switch (fitType) {
    case FitScreen::Center:
        Center(true);
        break;
    case FitScreen::FullScreen:
        MakeFullScreen();
        AddRootSizeRelation();
        if (contentPane() != nullptr) {
            contentPane()->SetSize(width(), height());
            contentPane()->AddRootSizeRelation();
        }
        break;
    default:
        Debug::LogWarning("@WindowExtend unhandle fitType " + EnumToString(fitType));
        break;
    }
    if (useModal && modalLayer == nullptr) MakeModalLayer();
    if (UIKit::GComponent* f = frame())
        if (UIKit::GObject* close = f->GetChild("btnClose")) {
            _closeClick = EventCallback::Bind(this, &WindowExtend::OnCloseBtnClick);
            close->onClick.Add(_closeClick);
        }
}

void WindowExtend::MakeModalLayer() {
    auto layer = std::make_unique<UIKit::GGraph>();
    GRoot& root = GRoot::inst();
    layer->DrawRect(root.width(), root.height(), 0.f, UIKit::Color(0.f), UIKit::Color(0.f, 0.f, 0.f, modalAlpha));
    layer->name = "ModalLayer";
    layer->AddRootSizeRelation();
    // Index 0 puts the layer behind the content. The window owns it from here, and modalLayer only
    // points to it.
    modalLayer = static_cast<UIKit::GGraph*>(AddChildAt(std::move(layer), 0));
    PlaceModalLayer(nullptr);
    _modalResize = EventCallback::Bind(this, &WindowExtend::PlaceModalLayer);
    modalLayer->onSizeChanged.Add(_modalResize);
}

void WindowExtend::PlaceModalLayer(EventContext*) {
    if (modalLayer == nullptr) return;
    // Centres the layer on the window: a layer 1000 wide over a window 600 wide goes to x -200 and
    // sticks out 200 on both sides.
    modalLayer->SetXY((width() - modalLayer->width()) / 2.f, (height() - modalLayer->height()) / 2.f);
}

void WindowExtend::ReleaseModalLayer() {
    if (modalLayer == nullptr) return;
    modalLayer->onSizeChanged.Clear();
    modalLayer->onClick.Clear();
    std::unique_ptr<UIKit::GObject> layer = RemoveChild(modalLayer);
    if (layer) layer->Dispose();
    // A tap on the layer may be what closes the window: free it once that tap is over.
    UIKit::Stage::DeferDelete(std::move(layer));
    // Null tells ReShow to build a new layer and makes a second release do nothing.
    modalLayer = nullptr;
}

void WindowExtend::OnShown() {
    Window::OnShown();
    if (modalLayer != nullptr) {
        // Added only once the window is shown, so taps during the fade-in do not close it.
        _modalClick = EventCallback::Bind(this, &WindowExtend::OnModalLayerClick);
        modalLayer->onClick.Add(_modalClick);
    }
}

void WindowExtend::OnModalLayerClick(EventContext*) {
    if (closeWhenClickModal) Close(onlyHideWhenClose);
}

void WindowExtend::DoShowAnimation() {
    // Runs when opening starts, before the fade; code that needs the finished window belongs in
    // OnShown.
    onOpened.SafeInvoke();
    calleeWindowOpen.SafeInvoke();
    if (openAudio != nullptr && playAudio) VorLabs::SoundTool::inst().PlaySoundEffect(openAudio, false);
    if (fadeInType == FadeInType::None) {
        OnShown();
        return;
    }
    UIKit::GComponent* content = contentPane();
    alpha = 0.f;
    TweenFade(1.f, fadeOutDuration).SetEase(EaseType::QuartOut).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
    // The content takes no touches until OnFadeInComplete turns them back on.
    if (content != nullptr) content->touchable = false;
    // The completion runs on the same clock as the tweens, so a paused game holds both.
    UIKit::Timers::Remove(_fadeInTimer);
    _fadeInTimer = UIKit::Timers::Add(fadeOutDuration, 1, [this] { OnFadeInComplete(); }, this, ignoreEngineTimeScale);
    if (content == nullptr) return;
    const GRoot& root = GRoot::inst();
    Vector2 from(0.f);
    switch (fadeInType) {
    case FadeInType::ScaleIn:
        content->SetPivot(0.5f, 0.5f);
        content->SetScale(0.f, 0.f);
        content->TweenScale({1.f, 1.f}, fadeInDuration).SetEase(fadeInEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
        return;
    // With a root 1334 high the content starts at y -1334, one screen above, and slides down to 0.
    case FadeInType::UpIn: from = {0.f, -root.height()}; break;
    case FadeInType::DownIn: from = {0.f, root.height()}; break;
    case FadeInType::LeftIn: from = {-root.width(), 0.f}; break;
    case FadeInType::RightIn: from = {root.width(), 0.f}; break;
    default:
        Debug::LogWarning("@WindowExtend->DoShowAnimation un handele FadeInType:" + EnumToString(fadeInType));
        return;
    }
    content->SetXY(from);
    content->TweenMove({0.f, 0.f}, fadeInDuration).SetEase(fadeInEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
}

void WindowExtend::OnFadeInComplete() {
    if (isDisposed()) return;
    UIKit::Timers::Remove(_fadeInTimer);
    _fadeInTimer = 0;
    if (contentPane() != nullptr) contentPane()->touchable = true;
    OnShown();
}

void WindowExtend::DoHideAnimation() {
    if (fadeOutType == FadeOutType::None) {
        HideImmediately();
        return;
    }
    UIKit::GComponent* content = contentPane();
    TweenFade(0.f, fadeOutDuration).SetEase(EaseType::QuartIn).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
    if (content != nullptr) content->touchable = false;
    // A repeated hide replaces the pending timer, so only one completion follows.
    UIKit::Timers::Remove(_fadeOutTimer);
    _fadeOutTimer = UIKit::Timers::Add(fadeOutDuration, 1, [this] { OnFadeOutComplete(); }, this, ignoreEngineTimeScale);
    if (content == nullptr) return;
    const GRoot& root = GRoot::inst();
    Vector2 to(0.f);
    switch (fadeOutType) {
    case FadeOutType::ScaleOut:
        content->SetPivot(0.5f, 0.5f);
        content->TweenScale({0.f, 0.f}, fadeOutDuration).SetEase(fadeOutEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
        return;
    case FadeOutType::AlphaOut:
        content->TweenFade(0.f, fadeOutDuration).SetEase(fadeOutEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
        return;
    case FadeOutType::UpOut: to = {0.f, -root.height()}; break;
    case FadeOutType::DownOut: to = {0.f, root.height()}; break;
    case FadeOutType::LeftOut: to = {-root.width(), 0.f}; break;
    case FadeOutType::RightOut: to = {root.width(), 0.f}; break;
    default:
        Debug::LogWarning("@WindowExtend->DoHideAnimation un handele fadeOutType:" + EnumToString(fadeOutType));
        return;
    }
    content->TweenMove(to, fadeOutDuration).SetEase(fadeOutEase).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
}

void WindowExtend::OnFadeOutComplete() {
    if (isDisposed()) return;
    UIKit::Timers::Remove(_fadeOutTimer);
    _fadeOutTimer = 0;
    // A window that is only hidden keeps its content, which must take touches when it is shown
    // again.
    if (contentPane() != nullptr) contentPane()->touchable = true;
    HideImmediately();
}

void WindowExtend::OnHide() {
    _inHide = true;
    Window::OnHide();
    if (closeAudio != nullptr && playAudio) VorLabs::SoundTool::inst().PlaySoundEffect(closeAudio, false);
    // Settled before the flag is read below: a multi-open window closed with hide-only loses the
    // flag here and is disposed of.
    if (onlyHideWhenClose && windowInfo != nullptr && windowInfo->multiOpen) {
        Debug::LogError("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    ReleaseModalLayer();
    // Stops a pending OnStandFadeOut from running on a hidden window.
    UIKit::Timers::Remove(_standFadeOutTimer);
    _standFadeOutTimer = 0;
    // Called before the disposal below, as Dispose clears onClosed.
    onClosed.SafeInvoke();
    calleeWindowClose.SafeInvoke();
    if (!onlyHideWhenClose) GRoot::inst().HideWindowImmediately(this, true);
    _inHide = false;
}

void WindowExtend::OnSourcesFailed() {
    Debug::LogError("@WindowExtend " + EnumToString(windowId()) + " has no UI package; it does not open");
    WindowManager::OnWindowFailed(uuid);
}

void WindowExtend::OnUpdate() {
    Window::OnUpdate();
    // The isTopWindow check limits one key press to the front window. The current flag decides
    // between hiding and disposing, while Close() without an argument passes false.
    if (closeWhenEscape && Input::GetKeyDown(KeyCode::Escape) && isTopWindow() && isShowing())
        Close(onlyHideWhenClose);
}

void WindowExtend::OnCloseBtnClick(EventContext*) { Close(); }

void WindowExtend::UseStandScaleFadeAnm() {
    // DoShowAnimation and DoHideAnimation read these fields when they start, so the preset must be
    // applied before them.
    fadeInType = FadeInType::ScaleIn;
    fadeInEase = EaseType::BackOut;
    fadeOutType = FadeOutType::ScaleOut;
    fadeOutEase = EaseType::BackIn;
    fadeInDuration = 0.46f;
    fadeOutDuration = 0.36f;
}

void WindowExtend::StandScaleFadeIn() {
    UIKit::GComponent* content = contentPane();
    if (content == nullptr) return;
    // Starts from the current scale, unlike the ScaleIn case, which first sets it to 0.
    content->TweenScale({1.f, 1.f}, 0.33f).SetEase(EaseType::BackOut).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
    content->alpha = 0.f;
    content->TweenFade(1.f, 0.17f).SetEase(EaseType::Linear);
}

void WindowExtend::StandScaleFadeOut() {
    UIKit::GComponent* content = contentPane();
    if (content == nullptr) return;
    content->TweenScale({0.f, 0.f}, 0.33f).SetEase(EaseType::BackIn).SetIgnoreEngineTimeScale(ignoreEngineTimeScale);
    UIKit::Timers::Remove(_standFadeOutTimer);
    // At 0.4 the timer runs 0.07 longer than the tween above.
    _standFadeOutTimer = UIKit::Timers::Add(0.4f, 1, [this] {
        if (!isDisposed()) OnStandFadeOut(std::any());
    }, this);
}

void WindowExtend::Dispose() {
    // Both timers hold a bare this, so they are cancelled before the window goes away.
    UIKit::Timers::Remove(_fadeInTimer);
    UIKit::Timers::Remove(_fadeOutTimer);
    _fadeInTimer = _fadeOutTimer = 0;
    onOpened = {};
    onClosed = {};
    Window::Dispose();
}
