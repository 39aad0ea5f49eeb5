/*
 * Keeps one overlay window that owns a money and a diamond particle object and replays them on
 * request. inst finds or opens the window, OnInit builds both effects once, and each play call
 * moves the holder to the start point, restarts the effect and sets its end object. The cached
 * pointer is cleared on Dispose and on destruction, so inst can open a fresh window afterwards.
 */
#include "ads/game/PlayEffectWindow.h"

#include "core/components/ParticleEndPosFixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

PlayEffectWindow::PlayEffectWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

PlayEffectWindow::~PlayEffectWindow() {
    // The comparison keeps an old window from clearing the pointer when another one has already
    // taken its place.
    if (_inst == this) _inst = nullptr;
}

PlayEffectWindow* PlayEffectWindow::inst() {
    if (_inst == nullptr || _inst->isDisposed()) {
        _inst = nullptr;
        // A window still opening is not opened a second time. GetWindow may then find none, the
        // caller gets null, and the next call looks again.
        if (!WindowManager::IsOpened(WindowId::PLAY_EFFECT) && !WindowManager::IsOpening(WindowId::PLAY_EFFECT))
            WindowManager::Open(WindowId::PLAY_EFFECT);
        _inst = WindowManager::GetWindow<PlayEffectWindow>(WindowId::PLAY_EFFECT);
    }
    return _inst;
}

ParticleSystem* PlayEffectWindow::MakeEffect(const char* path, UIKit::GGraph* holder,
                                             std::unique_ptr<UIKit::GoWrapper>& wrapper) {
    const GameObject* original = Resources::Load<GameObject>(path);
    if (original == nullptr) {
        Debug::LogWarning(std::string("PlayEffectWindow: effect not found: ") + path);
        return nullptr;
    }
    GameObject* made = Object::Instantiate(original);
    auto* effect = made->GetComponent<ParticleSystem>();
    wrapper = std::make_unique<UIKit::GoWrapper>();
    wrapper->SetWrapTarget(made);
    // The holder receives a raw pointer while the window keeps ownership through the unique_ptr,
    // which is why Dispose detaches the holders.
    if (holder != nullptr) holder->SetNativeObject(wrapper.get());
    made->transform()->SetLocalPosition(Vector3(0.f));
    // Keeps a freshly made effect quiet until Play asks for it.
    if (effect != nullptr) effect->Stop();
    return effect;
}

void PlayEffectWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIPlayEffectFrame*>(contentPane());
    // The overlay never takes a tap meant for the HUD below it.
    touchable = false;
    // Without the panel both effects stay null, which Play accepts.
    if (_uiPanel == nullptr) return;
    _moneyEffect = MakeEffect(MONEY_EFFECT_PATH, _uiPanel->moneyEffectHolder, _moneyWrapper);
    _diamondEffect = MakeEffect(DIAMOND_EFFECT_PATH, _uiPanel->diamondEffectHolder, _diamondWrapper);
}

void PlayEffectWindow::Dispose() {
    // The holders let go of their wrappers first, so the UI tree no longer refers to the particle
    // objects when they are destroyed below.
    for (UIKit::GGraph* holder : {_uiPanel != nullptr ? _uiPanel->moneyEffectHolder : nullptr,
                                  _uiPanel != nullptr ? _uiPanel->diamondEffectHolder : nullptr})
        if (holder != nullptr) holder->SetNativeObject(nullptr);
    for (ParticleSystem* effect : {_moneyEffect, _diamondEffect})
        if (effect != nullptr) Object::Destroy(effect->gameObject());
    _moneyEffect = _diamondEffect = nullptr;
    _uiPanel = nullptr;
    if (_inst == this) _inst = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void PlayEffectWindow::MoveToFront() { UIKit::GRoot::inst().BringToFront(this); }

void PlayEffectWindow::Play(ParticleSystem* effect, UIKit::GGraph* holder, const Vector2& startPos, GameObject* endObj) {
    // Done on each play, because other windows may have been placed above the overlay since the
    // last one.
    MoveToFront();
    // startPos is in root coordinates, while the holder is placed in this window's own.
    if (holder != nullptr) holder->SetXY(RootToLocal(startPos));
    if (effect == nullptr) return;
    effect->Play();
    // Set again on each play, so a reused effect does not fly to the target of the previous call.
    if (auto* fixer = effect->gameObject()->GetComponentInChildren<ParticleEndPosFixer>(true)) fixer->objEnd = endObj;
}

void PlayEffectWindow::PlayMoneyEffect(const Vector2& startPos, GameObject* endObj) {
    Play(_moneyEffect, _uiPanel != nullptr ? _uiPanel->moneyEffectHolder : nullptr, startPos, endObj);
}

void PlayEffectWindow::PlayDiamondEffect(const Vector2& startPos, GameObject* endObj) {
    Play(_diamondEffect, _uiPanel != nullptr ? _uiPanel->diamondEffectHolder : nullptr, startPos, endObj);
}
