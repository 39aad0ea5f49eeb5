/*
 * Draws random eggs from weighted config tables, shows one at a time on the shop's stand and sells
 * it for money or for a watched video. A refresh takes the front of the queue, charges for it and
 * sends it to ShowNextSellingEgg, whose tweens hold _state at MovingEgg until they finish, and
 * that blocks another refresh. Buying ends in GetCurEggWithoutPay, which clears the stand, and
 * GiveEggToPlayer, which turns the egg into a bag entry. The level chooses the weights and costs,
 * and Update finishes a running upgrade by comparing UTC times. Awake has to fill the cost lists
 * before Start loads the record and draws the first queue.
 */
#include "economy/shop/EggShop.h"

#include "ads/game/AdLabor.h"
#include "ads/game/AdSceneName.h"
#include "ads/game/AnalysticsUtil.h"
#include "config/ConfigManager.h"
#include "core/audio/AudioManager.h"
#include "core/runtime/CommandManager.h"
#include "core/audio/EffectManager.h"
#include "core/text/GameText.h"
#include "core/components/InfoPanel.h"
#include "core/components/MutualTrigger.h"
#include "core/save/SaveManager.h"
#include "core/startup/WindowId.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "framework/ReferencePool.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/EggShopUpgradeWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>

HATCH_REGISTER_COMPONENT(GameLogic::EggShop);

namespace GameLogic {

namespace {

// Closed interval: the top value is reachable as well.
float DefaultUniformFloat(float max) { return Random::Range(0.f, max); }

int DefaultUniformInt(int count) { return Random::Range(0, count); }

// The source sits in a function-local static, so it is built on first use and shared by every
// draw. SetRandomSource replaces it through the returned reference.
std::function<float(float)>& UniformFloat() {
    static std::function<float(float)> f = DefaultUniformFloat;
    return f;
}

std::function<int(int)>& UniformInt() {
    static std::function<int(int)> f = DefaultUniformInt;
    return f;
}

// Equal to the two one-second halves of the machine animation in ShowNextSellingEgg, so the egg
// arrives as the machine comes to a stop.
constexpr float MoveSeconds = 2.f;
constexpr float InsertAdDelay = 5.f;
constexpr cfg::EnumEggType FallbackType = cfg::EnumEggType::TestEgg;

} // namespace

// Puts back the values of a shop without an egg or an upgrade, so a pooled record carries nothing
// over from its last use. MaxValue is the start time used while no upgrade is running.
void EggShop::SaveData::Clear() {
    SaveRecord::Clear();
    level = 0;
    sellingEggType = cfg::EnumEggType::None;
    sellingAddition = cfg::EnumAddition::None;
    startUpgradeUtcTime = DateTime::MaxValue();
    isUpgrading = false;
    refreshCount = 0;
}

// An empty function restores the default for that source, so passing two empty ones undoes an
// earlier replacement.
void EggShop::SetRandomSource(std::function<float(float)> uniformFloat, std::function<int(int)> uniformInt) {
    UniformFloat() = uniformFloat ? std::move(uniformFloat) : std::function<float(float)>(DefaultUniformFloat);
    UniformInt() = uniformInt ? std::move(uniformInt) : std::function<int(int)>(DefaultUniformInt);
}

// The lists are cleared and filled in row order, so the level can serve directly as an index into
// them.
void EggShop::Awake() {
    SingletonMonoBase::Awake();
    _upgradeCosts.clear();
    _upgradeTimes.clear();
    _refreshCosts.clear();
    const auto rows = cfg::ConfigManager::inst().GetEggShopLevelData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        _upgradeCosts.push_back(rows[i]->UpgradeCost);
        _upgradeTimes.push_back(TimeSpan::FromSeconds(rows[i]->UpgradeTime));
        _refreshCosts.push_back(rows[i]->RefreshCost);
        Debug::Log(Format("UpgradeCost {0}: {1}", static_cast<int>(i), rows[i]->UpgradeCost.ToString()));
    }
    if (!rows.empty()) _refreshCosts.push_back(rows.back()->RefreshCost);
    if (GameObject* obj = _levelUpTriggerObj.get()) _levelUpTrigger = obj->GetComponentInChildren<MutualTrigger>(true);
    _upgradeInfoPanel = GetComponentInChildren<InfoPanel>(true);
    _eggMachineAnimator = GetComponentInChildren<Animator>(true);
    SaveManager::RegisterSaveable(this);
    // The lambda holds a bare this, so the command must be unregistered in OnDestroy or it could
    // run on a destroyed shop.
    CommandManager::inst().RegisterCommand(CommandName,
                                           [this](const std::vector<std::string>& args) { SetEggCommand(args); });
}

void EggShop::Start() {
    // Load comes first because UpdateOnLevelUpOrInit writes the level to the panel and draws the
    // queue with that level's weights.
    Load();
    UpdateOnLevelUpOrInit();
    if (MutualTrigger* t = _optionTrigger.get()) {
        t->onTriggerEnter.AddListener(_onEnter);
        t->onTriggerExit.AddListener(_onExit);
        t->onTriggerStay.AddListener(_onStay);
    }
    if (MutualTrigger* t = _levelUpTrigger.get()) {
        t->onFirstStop.AddListener(_onFirstStop);
        t->onTriggerStay.AddListener(_onUpgradeStay);
    }
    _hooked = true;
    // Runs after UpdateOnLevelUpOrInit, which can switch the trigger on, so a feature that is
    // still locked has the last word. The subscription on the next line covers an unlock that
    // happens later.
    SetLevelUpTriggerShown(FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::EggShopUpgrade));
    MsgType::ON_FEATURE_UNLOCKED += _onFeatureUnlocked;
    if (Animator* a = _eggMachineAnimator.get()) a->SetSpeed(0.f);
}

void EggShop::Update() { UpdateUpgrade(); }

void EggShop::OnDestroy() {
    // The listeners are added in Start, so a shop destroyed before Start has none to remove. The
    // save and command registrations below come from Awake and are undone regardless of this flag.
    if (_hooked) {
        if (MutualTrigger* t = _optionTrigger.get()) {
            t->onTriggerEnter.RemoveListener(_onEnter);
            t->onTriggerExit.RemoveListener(_onExit);
            t->onTriggerStay.RemoveListener(_onStay);
        }
        if (MutualTrigger* t = _levelUpTrigger.get()) {
            t->onFirstStop.RemoveListener(_onFirstStop);
            t->onTriggerStay.RemoveListener(_onUpgradeStay);
        }
        MsgType::ON_FEATURE_UNLOCKED -= _onFeatureUnlocked;
        _hooked = false;
    }
    SaveManager::UnregisterSaveable(this);
    CommandManager::inst().UnregisterCommand(CommandName);
    SingletonMonoBase::OnDestroy();
}

Egg::Egg* EggShop::CurSellingEgg() const { return _curSellingEgg.get(); }

// The clamp keeps a level outside 0 to MaxLevel() from being used as an index. An empty table
// gives a cost of zero.
BigInteger EggShop::CurUpgradeCost() const {
    if (_upgradeCosts.empty()) return BigInteger(0);
    return _upgradeCosts[static_cast<std::size_t>(std::clamp(_level, 0, MaxLevel()))];
}

TimeSpan EggShop::CurUpgradeTime() const {
    if (_upgradeTimes.empty()) return TimeSpan();
    return _upgradeTimes[static_cast<std::size_t>(std::clamp(_level, 0, MaxLevel()))];
}

BigInteger EggShop::RefreshCurEggCost() const {
    // The table's rows come first; the extra last entry only pads the list.
    const int rows = _upgradeCosts.empty() ? static_cast<int>(_refreshCosts.size()) : static_cast<int>(_upgradeCosts.size());
    if (_refreshCosts.empty() || rows <= 0) return BigInteger(0);
    // With 5 table rows there are 5 upgrade costs and 6 refresh costs. Level 7 is then clamped to
    // min(5, 6) - 1 = 4, the last real row.
    return _refreshCosts[static_cast<std::size_t>(std::clamp(_level, 0, std::min(rows, static_cast<int>(_refreshCosts.size())) - 1))];
}

// Throws away what is queued and draws QueueLength new entries for the current level. Each draw
// picks a quality by weight, then an addition by that quality's own weights, then an egg type
// evenly among those that have a table row for the pair.
void EggShop::RefreshEggQueue() {
    const auto& config = cfg::ConfigManager::inst();
    const auto q = config.GetEggShopRefreshQualityData(_level);
    _queueSellingEggs.clear();
    float total = 0.f;
    // Negative weights count as zero here and in the walk below. Both places must treat them
    // alike, or the total would no longer match what the walk subtracts.
    for (const auto* row : q) total += std::max(row->Weight, 0.f);
    // Without rows or positive weights there is nothing to draw from, so the queue is filled with
    // the fallback egg. Callers can then read the front without checking for an empty queue.
    if (q.empty() || total <= 0.f) {
        for (int i = 0; i < QueueLength; ++i) _queueSellingEggs.emplace_back(FallbackType, cfg::EnumAddition::None);
        return;
    }
    for (int n = 0; n < QueueLength; ++n) {
        // The walk subtracts weights until the roll is used up. With weights 70, 25 and 5 a roll
        // of 80 leaves 10 after the first row and -15 after the second, so the second row is
        // chosen.
        float r = UniformFloat()(total);
        // Starting from the last row covers float rounding that leaves a tiny positive remainder
        // after all weights are subtracted.
        const cfg::QualityWeightData* chosen = q.back();
        for (const auto* row : q) {
            r -= std::max(row->Weight, 0.f);
            if (r <= 0.f) {
                chosen = row;
                break;
            }
        }
        // Stays None when the quality has no positive addition weights, or when rounding leaves a
        // remainder after the last one.
        cfg::EnumAddition addition = cfg::EnumAddition::None;
        float total2 = 0.f;
        for (const auto& a : chosen->LstAdditionData) total2 += std::max(a.Weight, 0.f);
        if (total2 > 0.f) {
            float r2 = UniformFloat()(total2);
            for (const auto& a : chosen->LstAdditionData) {
                r2 -= std::max(a.Weight, 0.f);
                if (r2 <= 0.f) {
                    addition = a.Addition;
                    break;
                }
            }
        }
        // Types without data for this addition are left out, because RefreshCurEgg would drop such
        // an entry instead of showing it.
        std::vector<cfg::EnumEggType> candidates;
        for (const cfg::EnumEggType t : config.GetEggTypesByQuality(chosen->Quality))
            if (config.GetEggData(t, addition) != nullptr) candidates.push_back(t);
        if (candidates.empty()) {
            _queueSellingEggs.emplace_back(FallbackType, cfg::EnumAddition::None);
            continue;
        }
        const int count = static_cast<int>(candidates.size());
        // The clamp keeps the index valid whatever a replaced random source returns. With 3
        // candidates a result of 3 becomes 2.
        const int pick = std::clamp(UniformInt()(count), 0, count - 1);
        _queueSellingEggs.emplace_back(candidates[static_cast<std::size_t>(pick)], addition);
    }
}

// Does nothing while an egg is still moving. When the player cannot pay, the entry stays at the
// front, so the next attempt offers the same egg rather than a new draw.
void EggShop::RefreshCurEgg() {
    if (_state != State::Idle) return;
    if (_queueSellingEggs.empty()) RefreshEggQueue();
    // Taken as a copy, since the entry is popped before its type and addition are used for the
    // last time.
    const EggEntry next = _queueSellingEggs.front();
    // An egg without a table row cannot be made: drop it before anything is paid.
    if (cfg::ConfigManager::inst().GetEggData(next.first, next.second) == nullptr) {
        Debug::LogError(Format("EggShop: no egg data for {0} {1}", EnumToString(next.first), EnumToString(next.second)));
        _queueSellingEggs.pop_front();
        return;
    }
    if (!MoneyManager::inst().TrySubtractMoney(RefreshCurEggCost())) return;
    _queueSellingEggs.pop_front();
    ++_refreshCount;
    ShowNextSellingEgg(next.first, next.second);
    _isDirty = true;
    if (Egg::Egg* egg = CurSellingEgg())
        AnalysticsUtil::EggRefresh(EnumToString(next.first), static_cast<int>(next.second), egg->EggId());
}

// Puts a new egg on the stand and sends the old one away, without charging. RefreshCurEgg calls it
// after payment, and Load calls it to bring back the saved egg.
void EggShop::ShowNextSellingEgg(cfg::EnumEggType eggType, cfg::EnumAddition addition) {
    if (_state == State::MovingEgg) return;
    // The egg is created before any state changes, so a failed creation leaves the present egg on
    // the stand and the shop not marked as moving.
    Egg::Egg* egg = Egg::EggFactory::CreateEgg(eggType, addition, -1);
    if (egg == nullptr) {
        Debug::LogError(Format("EggShop: cannot create egg {0} {1}", EnumToString(eggType), EnumToString(addition)));
        return;
    }
    _state = State::MovingEgg;
    // The tween callbacks run later, when the shop may already be gone, so they hold a Ref and
    // test it instead of using this.
    const Ref<EggShop> self(this);

    if (Animator* animator = _eggMachineAnimator.get()) {
        const Ref<Animator> anim(animator);
        auto get = [anim] { return anim ? anim->speed() : 0.f; };
        auto set = [anim](float v) {
            if (anim) anim->SetSpeed(v);
        };
        // Speeds the machine up to 1 over one second and back down to 0 over the next. The egg's
        // own tween also returns the state to Idle, so a shop without an animator does not stay
        // stuck in MovingEgg.
        Tweening::Tweens::NewSequence()
            .Append(Tweening::Tweens::To(get, set, 1.f, 1.f).SetEase(Tweening::Ease::InOutSine))
            .Append(Tweening::Tweens::To(get, set, 0.f, 1.f).SetEase(Tweening::Ease::InOutSine))
            .OnComplete([self, anim] {
                if (anim) anim->SetSpeed(0.f);
                if (self) self->_state = State::Idle;
            });
    }

    if (Egg::Egg* old = CurSellingEgg()) {
        // Cleared before the old egg slides off, so it can no longer be bought on its way out.
        // Without a recycle point it waits in place for the same time and is then destroyed.
        _curSellingEgg = nullptr;
        const Ref<GameObject> oldObj(old->gameObject());
        const Vector3 to = _eggRecyclePoint ? _eggRecyclePoint->position() : old->transform()->position();
        Tweening::DOMove(old->transform(), to, MoveSeconds).SetEase(Tweening::Ease::InOutSine).OnComplete([oldObj] {
            if (oldObj) Object::Destroy(oldObj.get());
        });
    }

    egg->transform()->SetParent(transform(), true);
    if (_eggSpawnPoint) egg->transform()->SetPosition(_eggSpawnPoint->position());
    const Vector3 sellAt = _eggSellPoint ? _eggSellPoint->position() : egg->transform()->position();
    Tweening::DOMove(egg->transform(), sellAt, MoveSeconds).SetEase(Tweening::Ease::InOutSine).OnComplete([self] {
        if (self) self->_state = State::Idle;
    });
    // Set before the event below, so listeners that ask for the selling egg already get the new
    // one.
    _curSellingEgg = egg;

    MsgType::ON_PLAYER_REFRESH_EGG.SafeInvoke(eggType, addition);
    _isDirty = true;
}

void EggShop::ShowTipAtBuyButton(const std::string& tip) {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr) return;
    const Vector2 at = hud->GetBuyButtonPosition();
    hud->ShowTip(tip, 1.f, Vector3(at.x, at.y, 0.f), false);
}

void EggShop::OnClickBuyButton() {
    // A button shown a frame ago may still be tapped after the egg is gone.
    if (!CanBuyEgg()) return;
    Player::Player* player = Player::Player::inst();
    // CurSellingEgg is dereferenced here unchecked, so CanBuyEgg may return true only while an egg
    // is present.
    if (!MoneyManager::inst().CanAfford(CurSellingEgg()->Price())) {
        ShowTipAtBuyButton(GameText::TIPS_NOT_ENOUGH_MONEY());
        return;
    }
    // The bag is checked before paying because GiveEggToPlayer destroys the egg object whether or
    // not a slot is found. A missing player is treated like a full bag.
    if (player == nullptr || player->IsBagFull()) {
        ShowTipAtBuyButton(GameText::TIPS_BAG_IS_FULL());
        return;
    }
    // Remembered until the player steps off the spot, where OnExitOptionTrigger uses it to decide
    // on an interstitial.
    _isBuyEggInThisTrigger = true;
    if (Egg::Egg* egg = BuyCurEgg()) GiveEggToPlayer(egg);
}

// The bag stores type, addition and id rather than the scene object, so these are read first and
// the object is then destroyed.
void EggShop::GiveEggToPlayer(Egg::Egg* egg) {
    Player::Player* player = Player::Player::inst();
    const cfg::EnumEggType type = egg->Type();
    const cfg::EnumAddition addition = egg->Addition();
    const int id = egg->EggId();
    Object::Destroy(egg->gameObject());
    if (player == nullptr) return;
    const int slot = player->TryAddEggToBag(type, addition, id);
    // Slot 0 is a valid result, hence the test for zero or more. The egg goes into the player's
    // hands only if they are empty.
    if (slot >= 0 && player->CurPickUpItem() == nullptr) player->PickUpItemFromBag(slot);
}

// The money is taken before the egg leaves the stand, so a failed payment leaves the egg on sale.
// The last analytics argument is 0 for a paid egg and 1 for one earned by video.
Egg::Egg* EggShop::BuyCurEgg() {
    if (!CanBuyEgg()) return nullptr;
    Egg::Egg* egg = CurSellingEgg();
    if (!MoneyManager::inst().TrySubtractMoney(egg->Price())) return nullptr;
    AnalysticsUtil::BuyEgg(EnumToString(egg->Type()), static_cast<int>(egg->Addition()), egg->EggId(), 0);
    return GetCurEggWithoutPay();
}

// Shared end of the paid and the video purchase. The returned egg is detached from the shop and no
// longer referenced by it, so the caller must dispose of it. The stand stays empty until the next
// refresh.
Egg::Egg* EggShop::GetCurEggWithoutPay() {
    if (!CanBuyEgg()) return nullptr;
    Egg::Egg* egg = CurSellingEgg();
    egg->SetState(Egg::Egg::EnumEggState::HasBought);
    egg->transform()->SetParent(nullptr, true);
    _curSellingEgg = nullptr;
    MsgType::ON_PLAYER_BOUGHT_EGG.SafeInvoke(egg->Type(), egg->Addition());
    if (Utility::AudioManager* audio = Utility::AudioManager::inst())
        audio->PlayAudio(Utility::EnumAudioType::BuyEgg, 0.f, true, Action<>());
    _isDirty = true;
    return egg;
}

// Bound in place of the reward callback when the bag is full, so a tap explains the problem and no
// egg is handed out.
void EggShop::OnClickAcceptAdForGoldEgg() {
    Player::Player* player = Player::Player::inst();
    if (player != nullptr && player->IsBagFull()) ShowTipAtBuyButton(GameText::TIPS_BAG_IS_FULL());
}

void EggShop::OnAdForGoldEggClose(bool canRwd) {
    if (!canRwd) return;
    // The egg may have left the stand while the video was playing, so the result can be null even
    // though the reward was earned.
    Egg::Egg* egg = GetCurEggWithoutPay();
    if (egg == nullptr) return;
    AnalysticsUtil::BuyEgg(EnumToString(egg->Type()), static_cast<int>(egg->Addition()), egg->EggId(), 1);
    GiveEggToPlayer(egg);
}

void EggShop::CheckShowButtons() {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr) return;
    // The refresh button is withdrawn while an egg moves, matching the Idle test at the top of
    // RefreshCurEgg.
    const bool canRefresh = FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::EggShopRefresh) && _state == State::Idle;
    hud->ShowRefreshButton(canRefresh, canRefresh ? Action<>::Bind(this, &EggShop::RefreshCurEgg) : Action<>());
    // An egg with an addition is offered for a video and a plain one for money. Each branch hides
    // the other's button, so one left from the previous egg does not linger.
    if (CanBuyEgg() && CurSellingEgg()->Addition() != cfg::EnumAddition::None) {
        const Player::Player* player = Player::Player::inst();
        const bool bagFull = player == nullptr || player->IsBagFull();
        if (bagFull)
            hud->ShowAcceptAdButton(true, AdSceneName::SCN_VIDEO_GOLD_EGG,
                                    Action<>::Bind(this, &EggShop::OnClickAcceptAdForGoldEgg), Action<bool>(),
                                    GameText::TIP_AD_FREE());
        else
            hud->ShowAcceptAdButton(true, AdSceneName::SCN_VIDEO_GOLD_EGG, Action<>(),
                                    Action<bool>::Bind(this, &EggShop::OnAdForGoldEggClose), GameText::TIP_AD_FREE());
        hud->ShowBuyButton(false, false, BigInteger(0), Action<>());
        return;
    }
    if (CanBuyEgg()) {
        const BigInteger& price = CurSellingEgg()->Price();
        hud->ShowBuyButton(true, MoneyManager::inst().CanAfford(price), price,
                           Action<>::Bind(this, &EggShop::OnClickBuyButton));
    } else {
        hud->ShowBuyButton(false, false, BigInteger(0), Action<>());
    }
    hud->ShowAcceptAdButton(false, "", Action<>(), Action<bool>(), "");
}

void EggShop::OnEnterOptionTrigger() {
    // Starts each visit fresh, so a purchase on an earlier visit does not bring up an ad on this
    // one.
    _isBuyEggInThisTrigger = false;
    AnalysticsUtil::ShopUI(true);
}

void EggShop::OnExitOptionTrigger() {
    GameMainWindow* hud = GameMainWindow::inst;
    if (hud == nullptr) return;
    hud->ShowRefreshButton(false, Action<>());
    hud->ShowBuyButton(false, false, BigInteger(0), Action<>());
    hud->ShowAcceptAdButton(false, "", Action<>(), Action<bool>(), "");
    AnalysticsUtil::ShopUI(false);
    // OnClickBuyButton is what sets this flag, so an egg earned by watching a video does not lead
    // to a further ad on leaving.
    if (_isBuyEggInThisTrigger) AdLabor::ShowInsertAd(InsertAdDelay);
}

void EggShop::OnFirstStopUpgradeTrigger() {
    // A window still opening counts as open, so a second stop during that time does not request it
    // again.
    if (WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE) || WindowManager::IsOpening(WindowId::EGG_SHOP_UPGRADE))
        return;
    WindowManager::Open(WindowId::EGG_SHOP_UPGRADE);
}

// Hands the window fresh values on each stay event. While an upgrade runs it gets the video
// callback and no start action, otherwise the reverse.
void EggShop::OnUpgradeTriggerStay() {
    if (!WindowManager::IsOpened(WindowId::EGG_SHOP_UPGRADE)) return;
    auto* window = WindowManager::GetWindow<EggShopUpgradeWindow>(WindowId::EGG_SHOP_UPGRADE);
    if (window == nullptr) return;
    if (_isUpgrading) {
        // This is the time elapsed since the start, not the time left.
        const float curTime = static_cast<float>((DateTime::UtcNow() - _startUpgradeUtcTime).TotalSeconds());
        window->UpdateSpawnerUpgradePanel(_level, true, curTime, Action<>(),
                                          Action<bool>::Bind(this, &EggShop::OnAdForUpgradeClose));
    } else {
        window->UpdateSpawnerUpgradePanel(_level, false, 0.f, Action<>::Bind(this, &EggShop::StartUpgrade),
                                          Action<bool>());
    }
}

// The level and the running flag are tested before money is taken, so a repeated tap during an
// upgrade costs nothing.
void EggShop::StartUpgrade() {
    if (_level >= MaxLevel() || _isUpgrading) return;
    if (!MoneyManager::inst().TrySubtractMoney(CurUpgradeCost())) return;
    _isUpgrading = true;
    _startUpgradeUtcTime = DateTime::UtcNow();
    _isDirty = true;
}

// Works from the saved UTC start rather than a frame counter, so time spent with the game closed
// counts too and an overdue upgrade completes on the first Update after loading.
void EggShop::UpdateUpgrade() {
    if (!_isUpgrading) return;
    const double remaining = CurUpgradeTime().TotalSeconds() - (DateTime::UtcNow() - _startUpgradeUtcTime).TotalSeconds();
    InfoPanel* panel = _upgradeInfoPanel.get();
    if (remaining > 0.0) {
        // Whole minutes, so an upgrade of an hour or more still reads right.
        const long long secs = static_cast<long long>(remaining);
        if (panel != nullptr) panel->SetInfo(2, Format("{0:D2}:{1:D2}", secs / 60, secs % 60));
        return;
    }
    if (panel != nullptr) panel->SetInfo(2, "");
    Upgrade();
}

void EggShop::Upgrade() {
    if (_level >= MaxLevel()) {
        // Nothing further to reach: a stale upgrade flag would otherwise be checked forever.
        _isUpgrading = false;
        _startUpgradeUtcTime = DateTime::MaxValue();
        return;
    }
    _isUpgrading = false;
    // Raised only once the wait is over, so CurUpgradeCost and CurUpgradeTime read the same row
    // throughout an upgrade.
    ++_level;
    _startUpgradeUtcTime = DateTime::MaxValue();
    // Must follow the level change, because it redraws the queue with the new level's weights.
    // Eggs queued under the old level are lost, while the one on the stand stays.
    UpdateOnLevelUpOrInit();
    PlayLevelUpEffect();
    MsgType::ON_EGG_SHOP_UPGRADE.SafeInvoke(_level);
    AnalysticsUtil::LuckLevelUp(_level);
    AdLabor::ShowInsertAd(InsertAdDelay);
    Debug::Log(Format("Upgrade {0}", _level));
    _isDirty = true;
}

// Moving the start to the earliest date makes the elapsed time exceed any normal wait, so the next
// UpdateUpgrade completes the level through the usual path.
void EggShop::RemoveUpgradeTime() { _startUpgradeUtcTime = DateTime::MinValue(); }

void EggShop::OnAdForUpgradeClose(bool canRwd) {
    if (canRwd) RemoveUpgradeTime();
}

void EggShop::UpdateOnLevelUpOrInit() {
    InfoPanel* panel = _upgradeInfoPanel.get();
    if (panel != nullptr) panel->SetInfo(0, GameText::TIPS_INCREASE_LUCK());
    Debug::Log(Format("MaxLevel: {0}", MaxLevel()));
    if (_level < MaxLevel()) {
        if (panel != nullptr) panel->SetInfo(1, Format("Lv.{0}", _level));
        if (_levelUpTrigger) _levelUpTrigger->gameObject()->SetActive(true);
    } else if (panel != nullptr) {
        panel->SetInfo(1, GameText::TIPS_MAX_LEVEL());
    }
    RefreshEggQueue();
}

void EggShop::SetLevelUpTriggerShown(bool shown) {
    if (GameObject* obj = _levelUpTriggerObj.get()) obj->SetActive(shown);
}

void EggShop::PlayLevelUpEffect() {
    Utility::EffectManager* fx = Utility::EffectManager::inst();
    if (fx == nullptr) return;
    const Vector3 at = _levelUpTrigger ? _levelUpTrigger->transform()->position() : transform()->position();
    fx->PlayEffect(Utility::EnumEffectType::EggShopLevelUp, at, true);
}

// Start handles a feature that was unlocked earlier. This handles one unlocked during play, with
// the effect as a cue.
void EggShop::OnFeatureUnlocked(FeatureEnum feature) {
    if (feature != FeatureEnum::EggShopUpgrade) return;
    SetLevelUpTriggerShown(true);
    PlayLevelUpEffect();
}

// The given pair becomes the whole queue, so the next refresh shows it and the one after that
// draws a new random queue.
void EggShop::ChangeRefreshEggResult(cfg::EnumEggType type, cfg::EnumAddition addition) {
    _queueSellingEggs.clear();
    _queueSellingEggs.emplace_back(type, addition);
}

// Reads the arguments in threes: queue index, egg type, addition. A faulty triple is logged and
// skipped while the others still apply, and an empty list just redraws the queue.
void EggShop::SetEggCommand(const std::vector<std::string>& args) {
    if (args.size() % 3 != 0) {
        Debug::LogWarning("SetRefreshEgg args length is not divisible by 3");
        return;
    }
    // Refills the queue to its full length first, so that indexes past the eggs already used up
    // can be set as well.
    RefreshEggQueue();
    for (std::size_t i = 0; i < args.size(); i += 3) {
        int index = 0;
        cfg::EnumEggType type{};
        cfg::EnumAddition addition{};
        try {
            const std::string& text = args[i];
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
            // The end check rejects text such as 12a, where from_chars alone would accept the
            // leading 12. A value like -1 parses and is caught by the range test below.
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                throw FormatException("Input string was not in a correct format: " + text);
            type = EnumParse<cfg::EnumEggType>(args[i + 1]);
            addition = EnumParse<cfg::EnumAddition>(args[i + 2]);
        } catch (const Exception& e) {
            Debug::LogError(std::string("SetRefreshEgg args parse error: ") + e.what());
            continue;
        }
        if (index < 0 || index >= static_cast<int>(_queueSellingEggs.size())) {
            Debug::LogError(Format("SetRefreshEgg args index out of range: {0}", index));
            continue;
        }
        _queueSellingEggs[static_cast<std::size_t>(index)] = EggEntry(type, addition);
    }
}

// Without a record the shop keeps its initial values. The queue is not part of the record, so
// Start draws a new one afterwards.
void EggShop::Load() {
    auto record = SaveManager::LoadData<SaveData>(SaveKey());
    if (record == nullptr) return;
    _level = std::max(record->level, 0);
    if (record->sellingEggType != cfg::EnumEggType::None)
        ShowNextSellingEgg(record->sellingEggType, record->sellingAddition);
    _startUpgradeUtcTime = record->startUpgradeUtcTime;
    _isUpgrading = record->isUpgrading;
    _refreshCount = record->refreshCount;
    // The record goes back to the pool here, so its fields must be read before this line.
    Framework::ReferencePool::Release(std::move(record));
}

// The caller owns the returned record. An egg still sliding into place is saved as the selling
// egg, since the reference is set when its move begins.
std::unique_ptr<SaveDataBase> EggShop::GetSaveData() {
    auto data = Framework::ReferencePool::Acquire<SaveData>();
    data->FileName = SaveKey();
    data->level = _level;
    if (const Egg::Egg* egg = CurSellingEgg()) {
        data->sellingEggType = egg->Type();
        data->sellingAddition = egg->Addition();
    } else {
        data->sellingEggType = cfg::EnumEggType::None;
        data->sellingAddition = cfg::EnumAddition::None;
    }
    data->startUpgradeUtcTime = _startUpgradeUtcTime;
    data->isUpgrading = _isUpgrading;
    data->refreshCount = _refreshCount;
    return data;
}

} // namespace GameLogic
