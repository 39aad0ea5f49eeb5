/*
 * Keeps the balances and takes each change through the same path: the new balance is stored, the
 * wallet is marked dirty, and then an event goes out, so listeners already read the new value.
 * Money events carry the signed change, while ticket and diamond events carry the new count. A
 * payment is checked first and returns false with nothing touched when the balance is too small.
 * The constructor fills the wallet from the saved record or the stage's starting amounts, and
 * GetSaveData copies it back out.
 */
#include "economy/wallet/MoneyManager.h"

#include "config/ConfigManager.h"
#include "core/save/SaveManager.h"
#include "economy/events/MsgType.h"
#include "economy/player/Player.h"
#include "economy/wallet/ResourceData.h"
#include "framework/ReferencePool.h"
#include "library/VorBigIntExtend.h"
#include "library/VorIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "ui/hud/TipWithIconComponent.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace GameLogic {

namespace {

// Counts saturate instead of overflowing: a wrapped diamond count would be a corrupt wallet.
int Saturate(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Looked up anew for each tip, so no pointer to a player who has left the scene is kept.
const Transform* TipAnchor() {
    const Player::Player* player = Player::Player::inst();
    return player != nullptr ? player->showTipPos.get() : nullptr;
}

} // namespace

// The balances are filled in before the wallet registers with SaveManager, so a save cannot see it
// half loaded. Loading raises no change event; whoever needs the starting values reads the
// getters.
MoneyManager::MoneyManager() {
    _playerGetMoneyPerSecond = 1;
    if (auto record = SaveManager::LoadData<SaveData>(SaveKey)) {
        // The wallet never holds less than nothing: only a damaged file says so. Repaired, so the
        // next save writes the value it loads as.
        const auto atLeastZero = [this](const char* field, auto value) {
            using T = decltype(value);
            // Zero itself passes unchanged; only a value below it is reported and replaced.
            if (!(value < T(0))) return value;
            // The choice is made at compile time because std::to_string does not accept a
            // BigInteger and an int has no ToString, so a plain if would not compile for either
            // type.
            if constexpr (std::is_integral_v<T>) SaveManager::ReportOutOfRange(SaveKey, field, std::to_string(value));
            else SaveManager::ReportOutOfRange(SaveKey, field, value.ToString());
            _isDirty = true;
            return T(0);
        };
        _totalGetMoney = atLeastZero("totalGetMoney", record->totalGetMoney);
        _money = atLeastZero("money", record->money);
        _playerGetMoneyPerSecond = record->playerGetMoneyPerSecond;
        _adTicketCount = atLeastZero("adTicketCount", record->adTicketCount);
        _diamondCount = atLeastZero("diamondCount", record->diamondCount);
        _hasSaveData = true;
    } else {
        // A new game; nothing is dirty, so the first file comes with the first change.
        const cfg::StageData& stage = cfg::ConfigManager::inst().GetStageData();
        // The starting money is not counted as earned: _totalGetMoney stays 0, as does the ad
        // ticket count.
        _money = stage.InitMoney;
        _diamondCount = stage.InitDiamond;
    }
    SaveManager::RegisterSaveable(this);
    MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED += Action<>::Bind(this, &MoneyManager::RecalculatePlayerGetMoneyPerSecond);
}

MoneyManager::~MoneyManager() {
    // Both registrations refer to this object. Left in place, a later save or spawner change would
    // call into a destroyed wallet.
    SaveManager::UnregisterSaveable(this);
    MsgType::ON_EGG_SPAWNER_PROPERTY_CHANGED -= Action<>::Bind(this, &MoneyManager::RecalculatePlayerGetMoneyPerSecond);
}

void MoneyManager::SetMoney(const BigInteger& money) {
    // Taken before _money is overwritten, or the change would always be 0. Going from 500 to 350
    // announces -150. The earned total is left alone.
    const BigInteger change = money - _money;
    _money = money;
    _isDirty = true;
    MsgType::ON_PLAYER_MONEY_CHANGED.SafeInvoke(change);
}

// A negative amount lowers the balance and is announced, but neither reduces the earned total nor
// shows a tip. An amount of 0 still marks the wallet dirty and raises the event.
void MoneyManager::AddMoney(const BigInteger& amount) {
    _money += amount;
    if (amount.Sign() > 0) _totalGetMoney += amount;
    _isDirty = true;
    MsgType::ON_PLAYER_MONEY_CHANGED.SafeInvoke(amount);
    if (amount.Sign() > 0) ShowMoneyTip(amount);
}

bool MoneyManager::TrySubtractMoney(const BigInteger& amount) {
    // An amount equal to the balance is accepted and leaves 0.
    if (_money < amount) return false;
    _money -= amount;
    _isDirty = true;
    // Negated so that listeners see a payment as a loss: paying 30 announces -30.
    MsgType::ON_PLAYER_MONEY_CHANGED.SafeInvoke(-amount);
    return true;
}

void MoneyManager::AddAdTicket(int count) {
    _isDirty = true;
    // Widened to 64 bits before adding, since an int sum could overflow before Saturate sees it:
    // 2147483640 plus 10 gives 2147483650, stored as 2147483647.
    _adTicketCount = Saturate(static_cast<std::int64_t>(_adTicketCount) + count);
    MsgType::ON_AD_TICKET_CHANGED.SafeInvoke(_adTicketCount);
}

void MoneyManager::SetAdTicketCount(int count) {
    _adTicketCount = count;
    _isDirty = true;
    MsgType::ON_AD_TICKET_CHANGED.SafeInvoke(count);
}

bool MoneyManager::TrySubtractAdTicket(int count) {
    if (_adTicketCount < count) return false;
    _adTicketCount = Saturate(static_cast<std::int64_t>(_adTicketCount) - count);
    _isDirty = true;
    MsgType::ON_AD_TICKET_CHANGED.SafeInvoke(_adTicketCount);
    return true;
}

void MoneyManager::AddDiamond(int count) {
    _isDirty = true;
    _diamondCount = Saturate(static_cast<std::int64_t>(_diamondCount) + count);
    MsgType::ON_DIAMOND_CHANGED.SafeInvoke(_diamondCount);
    if (count > 0) ShowDiamondTip(count);
}

// Stores the count as given, with no tip, unlike AddDiamond.
void MoneyManager::SetDiamondCount(int count) {
    _diamondCount = count;
    _isDirty = true;
    MsgType::ON_DIAMOND_CHANGED.SafeInvoke(count);
}

bool MoneyManager::TrySubtractDiamond(int count) {
    if (_diamondCount < count) return false;
    _diamondCount = Saturate(static_cast<std::int64_t>(_diamondCount) - count);
    _isDirty = true;
    MsgType::ON_DIAMOND_CHANGED.SafeInvoke(_diamondCount);
    return true;
}

namespace {

void LogUnsupported(const ResourceData* resource) {
    // The null test must come first, because typeid of a dereferenced null pointer throws
    // std::bad_typeid. With no resource the logged name is empty.
    const std::string name = resource != nullptr ? std::string(TypeFullNameOf(typeid(*resource))) : std::string();
    Debug::LogError(Format("不支持的资源类型: {0}", name));
}

} // namespace

// dynamic_cast turns a null pointer into null, so a missing resource falls through to the log. A
// class derived from one of the three kinds is handled as that kind.
void MoneyManager::TryAddResource(const ResourceData* resource) {
    if (auto* money = dynamic_cast<const MoneyResourceData*>(resource)) {
        AddMoney(money->Count);
    } else if (auto* diamond = dynamic_cast<const DiamondResourceData*>(resource)) {
        AddDiamond(diamond->Count);
    } else if (auto* ticket = dynamic_cast<const AdTicketResourceData*>(resource)) {
        AddAdTicket(ticket->Count);
    } else {
        LogUnsupported(resource);
    }
}

bool MoneyManager::TrySubtractResource(const ResourceData* resource) {
    if (auto* money = dynamic_cast<const MoneyResourceData*>(resource)) return TrySubtractMoney(money->Count);
    if (auto* diamond = dynamic_cast<const DiamondResourceData*>(resource)) return TrySubtractDiamond(diamond->Count);
    if (auto* ticket = dynamic_cast<const AdTicketResourceData*>(resource)) return TrySubtractAdTicket(ticket->Count);
    LogUnsupported(resource);
    // False therefore means either too small a balance or an unsupported kind; only the second is
    // logged.
    return false;
}

BigInteger MoneyManager::GetPerModelMoney() const {
    const int unlocked = _lineTotals != nullptr ? _lineTotals->GetTotalUnlockedWorkbenchCount() : 0;
    if (unlocked <= 0) return 1;
    // The table is indexed from 0 by unlocked benches: three benches read entry 2. The test above
    // keeps the index from going below 0 and gives 1 when there is no source or no bench.
    return cfg::ConfigManager::inst().GetMoneyPerModel(unlocked - 1);
}

// Without a source the rate becomes 0. The dirty flag is not set here, so a new rate alone does
// not ask for a save.
void MoneyManager::RecalculatePlayerGetMoneyPerSecond() {
    const double rate = _lineTotals != nullptr ? _lineTotals->GetTotalEarnMoneyPerSecond() : 0.0;
    if (std::isfinite(rate)) {
        _playerGetMoneyPerSecond = BigInteger::FromDouble(rate);
    } else {
        // A spawner with no interval sums to infinity; keep the last rate rather than crash.
        Debug::LogError(Format("Money per second is not a finite number: {0}", rate));
    }
    // Raised in both cases; after a non-finite sum it carries the rate kept from before.
    MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED.SafeInvoke(_playerGetMoneyPerSecond);
}

// Fills each field of a record taken from the pool, so nothing from an earlier use shows through.
// The record is a copy, and the dirty flag is not touched.
std::unique_ptr<SaveDataBase> MoneyManager::GetSaveData() {
    auto record = Framework::ReferencePool::Acquire<SaveData>();
    record->FileName = SaveKey;
    record->totalGetMoney = _totalGetMoney;
    record->money = _money;
    record->playerGetMoneyPerSecond = _playerGetMoneyPerSecond;
    record->adTicketCount = _adTicketCount;
    record->diamondCount = _diamondCount;
    return record;
}

void MoneyManager::ShowMoneyTip(const BigInteger& amount) const {
    // No player in the scene (start-up, tests, another scene): no anchor, no tip.
    if (const Transform* anchor = TipAnchor())
        TipWithIconComponent::ShowMoneyTip(anchor->position(), "+" + VorLabs::VorBigIntExtend::FormatToKMB(amount), true);
}

void MoneyManager::ShowDiamondTip(int count) const {
    if (const Transform* anchor = TipAnchor())
        TipWithIconComponent::ShowDiamondTip(anchor->position(), "+" + VorLabs::VorIntExtend::FormatToKMB(count), true);
}

} // namespace GameLogic
