/*
 * Draws a gift by weight, scrolls a looping strip until that gift sits in the middle of the view,
 * then pays it out if it is money. Control runs from Show through the show transition to
 * StartLottery, which settles the result before PlayToIndex moves anything; the end of the scroll
 * calls OnLotteryComplete, which fires the particles, pays and hides the strip. The widths
 * measured once in the constructor are the basis of every scroll target. The scroll, timer,
 * transitions and item renderer all call back into the component, so Dispose has to run before it
 * is destroyed.
 */
#include "ui/hud/InsertAdGiftTurntableComponent.h"

#include "config/ConfigManager.h"
#include "economy/egg/EggFactory.h"
#include "economy/wallet/MoneyManager.h"
#include "library/TimeManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"

#include <cmath>
#include <exception>

namespace {

// A failed config read is logged and becomes an empty list, so the HUD still gets built and
// StartLottery then draws nothing.
std::vector<cfg::InsertAdGiftData> LoadGifts() {
    try {
        return cfg::ConfigManager::inst().GetInsertAdTurntableData().LstGift;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("InsertAdGiftTurntable: no gift record: ") + e.what());
        return {};
    }
}

// The income is read at the moment of the call: a Count of 60 at 5 per second gives 300.
BigInteger MoneyOf(const cfg::InsertAdGiftData& gift) {
    return BigInteger(gift.Count) * GameLogic::MoneyManager::inst().PlayerGetMoneyPerSecond();
}

} // namespace

// The config is read only when there is a panel to fill.
InsertAdGiftTurntableComponent::InsertAdGiftTurntableComponent(UI::Game::UIInsertAdGiftTurntable* component)
    : InsertAdGiftTurntableComponent(component, component != nullptr ? LoadGifts() : std::vector<cfg::InsertAdGiftData>{}) {}

InsertAdGiftTurntableComponent::InsertAdGiftTurntableComponent(UI::Game::UIInsertAdGiftTurntable* component,
                                                               std::vector<cfg::InsertAdGiftData> gifts)
    : _uiPanel(component), _lstGift(std::move(gifts)) {
    if (_uiPanel == nullptr) return;
    if (UIKit::GList* list = _uiPanel->lstTurntable) {
        // Set before the item count, so items created for that count can already be drawn. It
        // captures this, which is why Dispose clears it.
        list->itemRenderer = [this](int index, UIKit::GObject* item) { OnRenderItem(index, item); };
        list->SetVirtualAndLoop();
        list->SetNumItems(static_cast<int>(_lstGift.size()));
        // Without gifts there is no first item to measure: the strip stays empty.
        if (const UIKit::GObject* first = list->GetChildAt(0); first != nullptr && !_lstGift.empty())
            _itemWidth = first->width();
        // The length of one loop of the strip, used both to add whole turns and to wrap the
        // position.
        _totalWidth = _itemWidth * static_cast<float>(_lstGift.size());
        if (const UIKit::ScrollPane* pane = list->scrollPane()) _viewWidth = pane->viewWidth();
    }
    if (auto* original = Resources::Load<GameObject>(FinishEffectPath)) {
        _effectObject = Object::Instantiate(original);
        if (GameObject* effect = _effectObject.get()) {
            _lotteryFinishEffect = effect->GetComponentInChildren<ParticleSystem>(true);
            if (_uiPanel->graEffectHolder != nullptr) {
                // The wrapper belongs to this component while the holder only points at it, so
                // Dispose detaches it before it is freed.
                _effectWrapper = std::make_unique<UIKit::GoWrapper>();
                _effectWrapper->SetWrapTarget(effect);
                _uiPanel->graEffectHolder->SetNativeObject(_effectWrapper.get());
            }
            effect->transform()->SetLocalPosition(Vector3(0.f, 0.f, 1.f));
            // Keeps the particles quiet until a scroll has finished.
            if (ParticleSystem* ps = _lotteryFinishEffect.get()) ps->Stop();
        }
    } else {
        Debug::LogError(std::string("InsertAdGiftTurntable: missing effect ") + FinishEffectPath);
    }
    _uiPanel->visible = false;
}

// Nothing of the game's clocks is touched here: the HUD may go only at the process's exit, after
// them. Its Dispose ends the scroll, the timer and the effect.
InsertAdGiftTurntableComponent::~InsertAdGiftTurntableComponent() = default;

void InsertAdGiftTurntableComponent::Show() {
    if (_uiPanel == nullptr || _disposed) return;
    _uiPanel->visible = true;
    if (_uiPanel->transShow != nullptr) _uiPanel->transShow->Play([this] { StartLottery(); });
    else StartLottery();
}

std::optional<cfg::InsertAdGiftData> InsertAdGiftTurntableComponent::StartLottery() {
    if (_lstGift.empty()) return std::nullopt;
    const int index = CalculateLotteryResult();
    const cfg::InsertAdGiftData& gift = _lstGift[static_cast<std::size_t>(index)];
    Debug::Log("Lottery result: " + std::to_string(index) + " " + EnumToString(gift.Type) + " " +
               std::to_string(gift.Count));
    // The result is already fixed here; the scroll only reveals it.
    PlayToIndex(index, Action<int>::Bind(this, &InsertAdGiftTurntableComponent::OnLotteryComplete));
    return gift;
}

// Walks the running sum of weights until it passes r. With weights 10, -5, 30, r = 9 gives index 0
// and r = 10 gives index 2. A weight of 0 is never drawn, as it does not raise the sum.
int InsertAdGiftTurntableComponent::PickIndex(const std::vector<cfg::InsertAdGiftData>& gifts, int r) {
    long long sum = 0;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // Must skip the same weights that CalculateLotteryResult leaves out of its total, or r
        // would no longer match the sums.
        if (gifts[i].Weight < 0) continue;
        sum += gifts[i].Weight;
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

int InsertAdGiftTurntableComponent::CalculateLotteryResult() const {
    long long total = 0;
    for (const cfg::InsertAdGiftData& gift : _lstGift)
        if (gift.Weight >= 0) total += gift.Weight;
    // With no positive weight there is no range to draw from, so the first gift wins.
    if (total <= 0) return 0;
    // Weights are 32-bit each; a table whose sum passes the int range draws over the int range.
    const int bound = total > 0x7fffffffLL ? 0x7fffffff : static_cast<int>(total);
    return PickIndex(_lstGift, Random::Range(0, bound));
}

void InsertAdGiftTurntableComponent::PlayToIndex(int index, const Action<int>& onComplete) {
    if (_uiPanel == nullptr || _uiPanel->lstTurntable == nullptr) return;
    UIKit::ScrollPane* pane = _uiPanel->lstTurntable->scrollPane();
    if (pane == nullptr) return;
    // Puts the middle of the item at the middle of the view, two loops on. With 8 items of 100, a
    // view of 300 and index 3 this is 50 + 1900 - 150 = 1800, which wraps to 200: the view then
    // spans 200 to 500 and item 3 spans 300 to 400, both centred on 350.
    const float targetVirtual =
        _itemWidth * 0.5f + (_totalWidth * 2.f + _itemWidth * static_cast<float>(index)) - _viewWidth * 0.5f;
    const float currentVirtual = pane->posX();
    // Ends a scroll still running, so two never write the same position.
    _tween.Kill();
    _tween = Tweening::Tweens::To([] { return 0.f; },
                                  [this, currentVirtual, targetVirtual](float t) {
                                      t = std::clamp(t, 0.f, 1.f);
                                      // The travel is computed unwrapped and only the written
                                      // position is wrapped: halfway from 0 to 1800 is 900, shown
                                      // as 100 on a strip of 800.
                                      if (UIKit::ScrollPane* p = _uiPanel->lstTurntable->scrollPane())
                                          p->SetPosX(Mod(currentVirtual + t * (targetVirtual - currentVirtual),
                                                         _totalWidth),
                                                     false);
                                  },
                                  1.f, ScrollSeconds);
    _tween.SetEase(Tweening::Ease::OutQuart).OnComplete([onComplete, index] { onComplete.SafeInvoke(index); });
}

void InsertAdGiftTurntableComponent::OnLotteryComplete(int index) {
    if (_disposed || index < 0 || index >= static_cast<int>(_lstGift.size())) return;
    if (ParticleSystem* ps = _lotteryFinishEffect.get()) ps->Play();
    const cfg::InsertAdGiftData& gift = _lstGift[static_cast<std::size_t>(index)];
    if (gift.Type == cfg::EnumInsertAdGiftType::Money) {
        // The money is credited at once and only the coin flight waits for the timer, so a Dispose
        // in between loses the visual, not the payment.
        GameLogic::MoneyManager::inst().AddMoney(MoneyOf(gift));
        _effectTimer = VorLabs::TimeManager::Add(
            MoneyEffectDelay,
            Action<>([this] {
                // The timer has fired, so Dispose must not remove this id any more.
                _effectTimer = 0;
                if (_uiPanel == nullptr) return;
                const Vector2 centre = _uiPanel->LocalToRoot(Vector2(_uiPanel->width() * 0.5f, _uiPanel->height() * 0.5f));
                playMoneyEffect.SafeInvoke(centre);
            }),
            false, this);
    }
    Hide();
}

// With a hide transition the panel stays visible until that has played out.
void InsertAdGiftTurntableComponent::Hide() {
    if (_uiPanel == nullptr || _disposed) return;
    if (_uiPanel->transHide != nullptr)
        _uiPanel->transHide->Play([this] {
            if (_uiPanel != nullptr) _uiPanel->visible = false;
        });
    else _uiPanel->visible = false;
}

void InsertAdGiftTurntableComponent::OnRenderItem(int index, UIKit::GObject* item) {
    auto* ui = dynamic_cast<UI::Game::UIInsertAdGiftItem*>(item);
    if (ui == nullptr || index < 0 || index >= static_cast<int>(_lstGift.size())) return;
    const cfg::InsertAdGiftData& gift = _lstGift[static_cast<std::size_t>(index)];
    std::string icon;
    std::string count;
    if (gift.Type == cfg::EnumInsertAdGiftType::Egg) {
        icon = GameLogic::Egg::EggFactory::GetEggIconUrl(gift.EggType, gift.EggAddition);
    } else if (gift.Type == cfg::EnumInsertAdGiftType::Money) {
        icon = MoneyIconUrl;
        count = VorLabs::VorBigIntExtend::FormatToKMB(MoneyOf(gift));
    }
    // Both fields are written even when empty, because the looping list reuses its items and an
    // egg would otherwise keep the amount of an earlier money gift.
    if (ui->Icon != nullptr) ui->Icon->SetURL(icon);
    if (ui->Count != nullptr) ui->Count->SetText(count);
}

float InsertAdGiftTurntableComponent::Mod(float value, float mod) {
    if (mod <= 0.f) return 0.f;
    // fmod keeps the sign of the value: -50 on a strip of 800 gives -50, which is then lifted to
    // 750.
    float r = std::fmod(value, mod);
    if (r < 0.f) r += mod;
    // A tiny negative remainder lifted by mod can round up to mod itself.
    if (r >= mod) r = 0.f;
    return r;
}

void InsertAdGiftTurntableComponent::Dispose() {
    if (_disposed) return;
    // Raised first, so that Show, Hide and OnLotteryComplete do nothing from here on and a second
    // Dispose returns at once.
    _disposed = true;
    // Must end before the panel pointer is cleared, since each scroll step reads it unchecked.
    if (_tween.IsActive()) _tween.Kill();
    if (_effectTimer != 0) VorLabs::TimeManager::Remove(_effectTimer);
    _effectTimer = 0;
    if (_uiPanel != nullptr) {
        // Their completions call back into this component.
        if (_uiPanel->transShow != nullptr) _uiPanel->transShow->Stop();
        if (_uiPanel->transHide != nullptr) _uiPanel->transHide->Stop();
        if (_uiPanel->lstTurntable != nullptr) _uiPanel->lstTurntable->itemRenderer = nullptr;
        // Detaches only our own wrapper; content that something else has put in the holder stays.
        if (_uiPanel->graEffectHolder != nullptr && _uiPanel->graEffectHolder->nativeObject() == _effectWrapper.get())
            _uiPanel->graEffectHolder->SetNativeObject(nullptr);
    }
    if (GameObject* effect = _effectObject.get()) Object::Destroy(effect);
    _uiPanel = nullptr;
}
