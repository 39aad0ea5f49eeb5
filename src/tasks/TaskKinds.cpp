/*
 * Implements the task kinds, each measuring one condition and reporting to its manager. Event
 * kinds subscribe to a game message and update in its handler; timer kinds poll through Check.
 * Both paths end the same way: report progress, then call NotifyCompletion when the target is met.
 * Kinds that count what happens after their start keep and save their own counter, while those
 * that read a total from the wallet, the shop, the spawners or the play clock keep none. Where the
 * target may already be met at the start, CheckStartCondition tests for it at once.
 */
#include "tasks/TaskKinds.h"

#include "config/ConfigManager.h"
#include "config/EggData.h"
#include "config/EggSpawnerData.h"
#include "core/save/HeartTimeManager.h"
#include "core/text/GameText.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "library/TimeManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

#include <algorithm>

using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;
using GameLogic::FeatureEnum;
using GameLogic::MsgType;

namespace {

// Returns the row's condition as C, pointing into the row without owning it. The typeid test also
// refuses classes derived from C, which dynamic_cast alone would accept; a missing condition
// throws too.
template <class C> const C* ConditionOf(const cfg::TaskData& taskData) {
    const auto* condition = taskData.Condition ? dynamic_cast<const C*>(taskData.Condition.get()) : nullptr;
    if (!condition || typeid(*taskData.Condition) != typeid(C)) throw ArgumentException("任务条件类型不匹配");
    return condition;
}

std::string Pair(const std::string& a, const std::string& b) { return a + "/" + b; }
std::string Kmb(const BigInteger& v) { return VorLabs::VorBigIntExtend::FormatToKMB(v); }

// A target of 0 counts as reached, which also avoids the division. Otherwise 250 of 1000 gives
// 0.25, and 1500 of 1000 is capped at 1.
float Fraction(const BigInteger& value, const BigInteger& target) {
    if (target == 0) return 1.f;
    return static_cast<float>(std::min(1.0, value.ToDouble() / target.ToDouble()));
}

void LogInvalid(const char* kindName, const std::string& reason) {
    Debug::LogError(std::string(kindName) + " SaveData is invalid: " + reason);
}

// Item 0 into the progress field, item 1 into the start time; any failure resets the progress.
template <class Read, class Reset>
void LoadTwoItems(const char* kindName, const std::string& text, int& startHeartTime, Read read, Reset reset) {
    // For "3|120" the items are "3" and "120": the progress becomes 3 and the start time 120.
    const auto items = TaskText::SplitSave(text);
    if (items.empty()) {
        LogInvalid(kindName, "no item in \"" + text + "\"");
        reset();
        return;
    }
    if (!read(items[0])) {
        LogInvalid(kindName, "unreadable item \"" + items[0] + "\"");
        reset();
        return;
    }
    // A text with one item is accepted and leaves the start time as it was.
    if (items.size() > 1 && !TaskText::ReadInt(items[1], startHeartTime)) {
        LogInvalid(kindName, "unreadable start time \"" + items[1] + "\"");
        reset();
    }
}

bool ReadBig(const std::string& text, BigInteger& out) { return BigInteger::TryParse(text, out); }

// Case is ignored because the save writes "True" and "False". Any other text returns false and
// leaves out unchanged.
bool ReadFlag(const std::string& text, bool& out) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") out = true;
    else if (lower == "false") out = false;
    else return false;
    return true;
}

// The egg filters: None (0) in the condition matches anything.
template <class C> bool Matches(const C& condition, EnumEggType type, EnumAddition addition, EnumQuality quality) {
    // Each filter stands alone: a condition with only Quality set accepts every type and addition
    // of that quality.
    if (condition.Type != EnumEggType::None && condition.Type != type) return false;
    if (condition.Addition != EnumAddition::None && condition.Addition != addition) return false;
    if (condition.Quality != EnumQuality::None && condition.Quality != quality) return false;
    return true;
}

const GameLogic::MoneyManager& Wallet() { return GameLogic::MoneyManager::inst(); }
int PlayClock() { return HeartTimeManager::inst().HeartTime(); }
// Without a shop the count reads 0, so a check made too early sees no refreshes instead of
// failing.
int ShopRefreshCount() { return GameLogic::EggShop::inst() ? GameLogic::EggShop::inst()->RefreshCount() : 0; }

} // namespace

// ---- counting kinds ----

float CountingTask::GetProgress() const { return static_cast<float>(_curCount) / static_cast<float>(_target); }
std::string CountingTask::GetProgressText() const { return Pair(std::to_string(_curCount), std::to_string(_target)); }
// Count first, start time second, the order LoadSaveData reads: 3 counted from clock 120 gives
// "3|120".
std::string CountingTask::GetSaveData() const {
    return std::to_string(_curCount) + "|" + std::to_string(StartHeartTime);
}
void CountingTask::LoadSaveData(const std::string& saveData) {
    LoadTwoItems(_kindName, saveData, StartHeartTime, [this](const std::string& s) { return TaskText::ReadInt(s, _curCount); },
                 [this] { _curCount = 0; });
}
// Shared last step of the counting handlers, reached once an event has passed its filters. The
// count rises before the report, so an owner that asks for progress gets the new value. Events
// past the target call NotifyCompletion again.
void CountingTask::CountOne() {
    ++_curCount;
    ReportProgress();
    if (_curCount >= _target) NotifyCompletion();
}

BuyEggTask::BuyEggTask(const cfg::TaskData& taskData)
    : CountingTask(taskData, "BuyEggTask", 0), _condition(ConditionOf<cfg::BuyEggConditionData>(taskData)) {
    // Set in the body because _condition is initialised only after the CountingTask base has been
    // built; the other counting and level kinds do the same.
    _target = _condition->Count;
}
void BuyEggTask::SubscribeEvents() {
    MsgType::ON_PLAYER_BOUGHT_EGG += Action<EnumEggType, EnumAddition>::Bind(this, &BuyEggTask::OnPlayerBoughtEgg);
}
// The two bindings have to stay a pair, here and in the other event kinds: same message, same
// object, same method.
void BuyEggTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_BOUGHT_EGG -= Action<EnumEggType, EnumAddition>::Bind(this, &BuyEggTask::OnPlayerBoughtEgg);
}
void BuyEggTask::OnPlayerBoughtEgg(EnumEggType type, EnumAddition addition) {
    // The message carries no quality, so it is looked up by type and addition; a pair missing from
    // the table is not counted.
    const auto* egg = cfg::ConfigManager::inst().GetEggData(type, addition);
    if (!egg || !Matches(*_condition, type, addition, egg->Quality)) return;
    CountOne();
}

PutEggToWorkbenchTask::PutEggToWorkbenchTask(const cfg::TaskData& taskData)
    : CountingTask(taskData, "PutEggToWorkbenchTask", 0),
      _condition(ConditionOf<cfg::PutEggToWorkbenchConditionData>(taskData)) {
    _target = _condition->Count;
}
void PutEggToWorkbenchTask::SubscribeEvents() {
    MsgType::ON_EGG_PUT_TO_WORKBENCH +=
        Action<int, int, EnumEggType, EnumAddition>::Bind(this, &PutEggToWorkbenchTask::OnEggPutToWorkbench);
}
void PutEggToWorkbenchTask::UnsubscribeEvents() {
    MsgType::ON_EGG_PUT_TO_WORKBENCH -=
        Action<int, int, EnumEggType, EnumAddition>::Bind(this, &PutEggToWorkbenchTask::OnEggPutToWorkbench);
}
// The first two values of the message play no part. Quality comes from the spawner table, not from
// the egg table that BuyEggTask uses.
void PutEggToWorkbenchTask::OnEggPutToWorkbench(int, int, EnumEggType type, EnumAddition addition) {
    const auto* spawner = cfg::ConfigManager::inst().GetEggSpawnerData(type, addition);
    if (!spawner || !Matches(*_condition, type, addition, spawner->Quality)) return;
    CountOne();
}

SellEggSpawnerTask::SellEggSpawnerTask(const cfg::TaskData& taskData)
    : CountingTask(taskData, "SellEggSpawnerTask", 0),
      _condition(ConditionOf<cfg::SellEggSpawnerConditionData>(taskData)) {
    _target = _condition->Count;
}
void SellEggSpawnerTask::SubscribeEvents() {
    MsgType::ON_PLAYER_SELL_EGG_SPAWNER +=
        Action<EnumEggType, EnumAddition, int>::Bind(this, &SellEggSpawnerTask::OnPlayerSellEggSpawner);
}
void SellEggSpawnerTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_SELL_EGG_SPAWNER -=
        Action<EnumEggType, EnumAddition, int>::Bind(this, &SellEggSpawnerTask::OnPlayerSellEggSpawner);
}
void SellEggSpawnerTask::OnPlayerSellEggSpawner(EnumEggType type, EnumAddition addition, int level) {
    const auto* spawner = cfg::ConfigManager::inst().GetEggSpawnerData(type, addition);
    if (!spawner || !Matches(*_condition, type, addition, spawner->Quality)) return;
    // TargetLevel is a minimum for the sold spawner, not the task's target: with TargetLevel 5 a
    // sale at level 4 is ignored, one at 5 or above adds one.
    if (level < _condition->TargetLevel) return;
    CountOne();
}

SwapSpawnerOnWorkbenchTask::SwapSpawnerOnWorkbenchTask(const cfg::TaskData& taskData)
    : CountingTask(taskData, "SwapSpawnerOnWorkbenchTask", 0),
      _condition(ConditionOf<cfg::SwapSpawnerOnWorkbenchConditionData>(taskData)) {
    _target = _condition->Count;
}
void SwapSpawnerOnWorkbenchTask::SubscribeEvents() {
    MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH +=
        Action<int, int>::Bind(this, &SwapSpawnerOnWorkbenchTask::OnSwapSpawnerOnWorkbench);
}
void SwapSpawnerOnWorkbenchTask::UnsubscribeEvents() {
    MsgType::ON_SWAP_SPAWNER_ON_WORKBENCH -=
        Action<int, int>::Bind(this, &SwapSpawnerOnWorkbenchTask::OnSwapSpawnerOnWorkbench);
}
void SwapSpawnerOnWorkbenchTask::OnSwapSpawnerOnWorkbench(int, int) { CountOne(); }

// ---- level kinds ----

float LevelTask::GetProgress() const { return static_cast<float>(_level) / static_cast<float>(_target); }
std::string LevelTask::GetProgressText() const { return Pair(std::to_string(_level), std::to_string(_target)); }
std::string LevelTask::GetSaveData() const { return std::to_string(_level) + "|" + std::to_string(StartHeartTime); }
// On a restore this runs after Start, so the saved level replaces whatever the start check had
// found. The recheck in Init then reads the game again, unless the completion is already queued.
void LevelTask::LoadSaveData(const std::string& saveData) {
    LoadTwoItems(_kindName, saveData, StartHeartTime, [this](const std::string& s) { return TaskText::ReadInt(s, _level); },
                 [this] { _level = 0; });
}

UpgradeEggSpawnerTask::UpgradeEggSpawnerTask(const cfg::TaskData& taskData)
    : LevelTask(taskData, "UpgradeEggSpawnerTask", 0),
      _condition(ConditionOf<cfg::UpgradeEggSpawnerConditionData>(taskData)) {
    _target = _condition->TargetLevel;
}
void UpgradeEggSpawnerTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
// Runs every existing spawner through the live handler, which applies the same filters and keeps
// the highest level. Spawners with and without an instance are held in separate collections, so
// both are walked. The two zeros fill arguments that the handler ignores.
void UpgradeEggSpawnerTask::CheckStartCondition() {
    const auto& spawners = GameLogic::Egg::EggSpawnerManager::inst();
    for (const auto& [id, info] : spawners.SpawnerWithoutInstance())
        OnEggSpawnerUpgrade(0, 0, info.type, info.addition, info.level);
    for (const auto& [id, ref] : spawners.SpawnerHasInstance())
        if (auto* spawner = ref.get()) OnEggSpawnerUpgrade(0, 0, spawner->Type(), spawner->Addition(), spawner->Level());
}
void UpgradeEggSpawnerTask::SubscribeEvents() {
    MsgType::ON_EGG_SPAWNER_UPGRADE +=
        Action<int, int, EnumEggType, EnumAddition, int>::Bind(this, &UpgradeEggSpawnerTask::OnEggSpawnerUpgrade);
}
void UpgradeEggSpawnerTask::UnsubscribeEvents() {
    MsgType::ON_EGG_SPAWNER_UPGRADE -=
        Action<int, int, EnumEggType, EnumAddition, int>::Bind(this, &UpgradeEggSpawnerTask::OnEggSpawnerUpgrade);
}
void UpgradeEggSpawnerTask::OnEggSpawnerUpgrade(int, int, EnumEggType type, EnumAddition addition, int level) {
    const auto* spawner = cfg::ConfigManager::inst().GetEggSpawnerData(type, addition);
    if (!spawner) return;
    // Matches is not used here, because it asks for the exact quality while this kind treats it as
    // an upper bound.
    if (_condition->Type != EnumEggType::None && _condition->Type != type) return;
    if (_condition->Addition != EnumAddition::None && _condition->Addition != addition) return;
    // Spawners of the asked quality or below count.
    if (_condition->Quality != EnumQuality::None && _condition->Quality < spawner->Quality) return;
    // Each call tells of one spawner, so the maximum is kept: levels 3, 7 and 5 leave 7, and a
    // weaker spawner never lowers the progress.
    _level = std::max(_level, level);
    ReportProgress();
    if (_level >= _target) NotifyCompletion();
}

EggShopUpgradeTask::EggShopUpgradeTask(const cfg::TaskData& taskData)
    : LevelTask(taskData, "EggShopUpgradeTask", 0), _condition(ConditionOf<cfg::EggShopUpgradeConditionData>(taskData)) {
    _target = _condition->TargetLevel;
}
void EggShopUpgradeTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
// If the shop does not exist yet, nothing is read and the task waits for an upgrade message or for
// the recheck of a restored task.
void EggShopUpgradeTask::CheckStartCondition() {
    if (auto* shop = GameLogic::EggShop::inst()) OnEggShopUpgrade(shop->Level());
}
void EggShopUpgradeTask::SubscribeEvents() {
    MsgType::ON_EGG_SHOP_UPGRADE += Action<int>::Bind(this, &EggShopUpgradeTask::OnEggShopUpgrade);
}
void EggShopUpgradeTask::UnsubscribeEvents() {
    MsgType::ON_EGG_SHOP_UPGRADE -= Action<int>::Bind(this, &EggShopUpgradeTask::OnEggShopUpgrade);
}
void EggShopUpgradeTask::OnEggShopUpgrade(int level) {
    _level = level;
    ReportProgress();
    const bool reached = _level >= _target;
    Debug::Log("EggShopUpgradeTask OnEggShopUpgrade: " + std::to_string(_level) + " >= " + std::to_string(_target) +
               " : " + (reached ? "True" : "False"));
    if (reached) NotifyCompletion();
}

// ---- workbench ----

UnlockWorkbenchTask::UnlockWorkbenchTask(const cfg::TaskData& taskData)
    : BaseTask(taskData), _condition(ConditionOf<cfg::UnlockWorkbenchConditionData>(taskData)) {}
// Counts from zero each time, so calling it again never counts a workbench twice. Workbench i is
// feature 2000 + i: a WorkbenchIndex of 3 tests features 2000 to 2003.
void UnlockWorkbenchTask::CountUnlocked() {
    const auto& features = GameLogic::FeatureManager::inst();
    _unlockedWorkbenchCount = 0;
    for (int i = 0; i <= _condition->WorkbenchIndex; ++i)
        if (features.IsFeatureUnlocked(static_cast<FeatureEnum>(2000 + i))) ++_unlockedWorkbenchCount;
}
void UnlockWorkbenchTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
void UnlockWorkbenchTask::CheckStartCondition() {
    CountUnlocked();
    // The target workbench alone decides, not the count: with WorkbenchIndex 3 the task is done
    // once feature 2003 is unlocked, even if 2001 is still locked.
    if (GameLogic::FeatureManager::inst().IsFeatureUnlocked(static_cast<FeatureEnum>(2000 + _condition->WorkbenchIndex))) {
        _isCompleted = true;
        ReportProgress();
        NotifyCompletion();
    }
}
void UnlockWorkbenchTask::SubscribeEvents() {
    MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &UnlockWorkbenchTask::OnFeatureUnlocked);
}
void UnlockWorkbenchTask::UnsubscribeEvents() {
    MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &UnlockWorkbenchTask::OnFeatureUnlocked);
}
void UnlockWorkbenchTask::OnFeatureUnlocked(FeatureEnum feature) {
    CountUnlocked();
    const int index = static_cast<int>(feature) - 2000;
    const bool match = index == _condition->WorkbenchIndex;
    Debug::Log("UnlockWorkbenchTask OnFeatureUnlocked: feature: " + EnumToString(feature) +
               " workbenchIndex: " + std::to_string(index) + " == " + std::to_string(_condition->WorkbenchIndex) +
               " : " + (match ? "True" : "False"));
    if (!match) return;
    _isCompleted = true;
    ReportProgress();
    NotifyCompletion();
}
float UnlockWorkbenchTask::GetProgress() const {
    // Indexes start at 0, so WorkbenchIndex 3 stands for four workbenches; two unlocked give 0.5
    // and the text "2/4".
    return static_cast<float>(_unlockedWorkbenchCount) / static_cast<float>(_condition->WorkbenchIndex + 1);
}
std::string UnlockWorkbenchTask::GetProgressText() const {
    return Pair(std::to_string(_unlockedWorkbenchCount), std::to_string(_condition->WorkbenchIndex + 1));
}
std::string UnlockWorkbenchTask::GetSaveData() const {
    // The count is not saved, because CountUnlocked rebuilds it from the features at each start.
    return std::string(_isCompleted ? "True" : "False") + "|" + std::to_string(StartHeartTime);
}
void UnlockWorkbenchTask::LoadSaveData(const std::string& saveData) {
    LoadTwoItems("UnlockWorkbenchTask", saveData, StartHeartTime,
                 [this](const std::string& s) { return ReadFlag(s, _isCompleted); }, [this] { _isCompleted = false; });
}

// ---- money ----

EarnMoneyTask::EarnMoneyTask(const cfg::TaskData& taskData)
    : BaseTask(taskData), _condition(ConditionOf<cfg::EarnMoneyConditionData>(taskData)) {}
void EarnMoneyTask::SubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED += Action<const BigInteger&>::Bind(this, &EarnMoneyTask::OnPlayerMoneyChanged);
}
void EarnMoneyTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED -= Action<const BigInteger&>::Bind(this, &EarnMoneyTask::OnPlayerMoneyChanged);
}
void EarnMoneyTask::OnPlayerMoneyChanged(const BigInteger& change) {
    // Spending and zero changes are dropped, so the sum never falls: +500, -200, +300 give 800.
    // Without this the task would measure the net change.
    if (change <= 0) return;
    _earnedMoney += change;
    ReportProgress();
    if (_earnedMoney >= _condition->Count) NotifyCompletion();
}
float EarnMoneyTask::GetProgress() const { return Fraction(_earnedMoney, _condition->Count); }
std::string EarnMoneyTask::GetProgressText() const { return Pair(Kmb(_earnedMoney), Kmb(_condition->Count)); }
std::string EarnMoneyTask::GetSaveData() const { return _earnedMoney.ToString() + "|" + std::to_string(StartHeartTime); }
void EarnMoneyTask::LoadSaveData(const std::string& saveData) {
    LoadTwoItems("EarnMoneyTask", saveData, StartHeartTime, [this](const std::string& s) { return ReadBig(s, _earnedMoney); },
                 [this] { _earnedMoney = 0; });
}

EarnMoneyBySecondTask::EarnMoneyBySecondTask(const cfg::TaskData& taskData)
    : BaseTask(taskData), _condition(ConditionOf<cfg::EarnMoneyBySecondConditionData>(taskData)) {}
void EarnMoneyBySecondTask::Start() {
    BaseTask::Start();
    // Fixes the target once from the income at this moment: 50 per second and a Count of 60 give
    // 3000. Later changes of income do not move it. With no income the target is 0 and the first
    // gain completes the task.
    _targetMoney = Wallet().PlayerGetMoneyPerSecond() * BigInteger(_condition->Count);
}
void EarnMoneyBySecondTask::SubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED +=
        Action<const BigInteger&>::Bind(this, &EarnMoneyBySecondTask::OnPlayerMoneyChanged);
}
void EarnMoneyBySecondTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED -=
        Action<const BigInteger&>::Bind(this, &EarnMoneyBySecondTask::OnPlayerMoneyChanged);
}
void EarnMoneyBySecondTask::OnPlayerMoneyChanged(const BigInteger& change) {
    if (change <= 0) return;
    _earnedMoney += change;
    ReportProgress();
    if (_earnedMoney >= _targetMoney) NotifyCompletion();
}
float EarnMoneyBySecondTask::GetProgress() const {
    if (_condition->Count == 0) return 1.f;
    return Fraction(_earnedMoney, _targetMoney);
}
std::string EarnMoneyBySecondTask::GetProgressText() const { return Pair(Kmb(_earnedMoney), Kmb(_targetMoney)); }
// Replaces the base version because the text has to show the computed sum, not the condition's
// Count: 3000 where the row says 60.
std::optional<std::string> EarnMoneyBySecondTask::GetDescription() const {
    std::string text = GameText::_(TaskData->DescriptionT);
    const std::string placeholder = "{Count}";
    const std::string value = Kmb(_targetMoney);
    // The search goes on behind the inserted value, so each pass moves forward and inserted text
    // is not scanned again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
std::string EarnMoneyBySecondTask::GetSaveData() const {
    // Three items here, as the target cannot be recomputed once the income has changed: 1200
    // earned of 3000 from clock 45 gives "1200|3000|45".
    return _earnedMoney.ToString() + "|" + _targetMoney.ToString() + "|" + std::to_string(StartHeartTime);
}
// Unlike LoadTwoItems, each item has its own fallback, so a bad start time does not cost the
// earned money.
void EarnMoneyBySecondTask::LoadSaveData(const std::string& saveData) {
    const auto items = TaskText::SplitSave(saveData);
    const auto item = [&](std::size_t i) { return i < items.size() ? items[i] : std::string(); };
    if (!ReadBig(item(0), _earnedMoney)) {
        LogInvalid("EarnMoneyBySecondTask", "unreadable earned money \"" + item(0) + "\"");
        _earnedMoney = 0;
    }
    if (!ReadBig(item(1), _targetMoney)) {
        LogInvalid("EarnMoneyBySecondTask", "unreadable target \"" + item(1) + "\"");
        _targetMoney = Wallet().PlayerGetMoneyPerSecond() * BigInteger(_condition->Count);
    }
    if (!TaskText::ReadInt(item(2), StartHeartTime)) {
        LogInvalid("EarnMoneyBySecondTask", "unreadable start time \"" + item(2) + "\"");
        StartHeartTime = PlayClock();
    }
}

// ---- start-time-only kinds ----

std::string StartTimeOnlyTask::GetSaveData() const { return std::to_string(StartHeartTime); }
// There is no progress to restore: EggShopRefreshCountTask and TotalMoneyTask read their values
// live from the game. An unreadable text only sets the start time to 0.
void StartTimeOnlyTask::LoadSaveData(const std::string& saveData) {
    const auto items = TaskText::SplitSave(saveData);
    if (items.empty() || !TaskText::ReadInt(items[0], StartHeartTime)) {
        LogInvalid(_kindName, "unreadable start time \"" + saveData + "\"");
        StartHeartTime = 0;
    }
}

EggShopRefreshCountTask::EggShopRefreshCountTask(const cfg::TaskData& taskData)
    : StartTimeOnlyTask(taskData, "EggShopRefreshCountTask"),
      _condition(ConditionOf<cfg::EggShopRefreshCountConditionData>(taskData)) {}
void EggShopRefreshCountTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
// The two None values are only there to fit the signature; the handler ignores them and asks the
// shop.
void EggShopRefreshCountTask::CheckStartCondition() {
    OnPlayerRefreshEgg(EnumEggType::None, EnumAddition::None);
}
void EggShopRefreshCountTask::SubscribeEvents() {
    MsgType::ON_PLAYER_REFRESH_EGG +=
        Action<EnumEggType, EnumAddition>::Bind(this, &EggShopRefreshCountTask::OnPlayerRefreshEgg);
}
void EggShopRefreshCountTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_REFRESH_EGG -=
        Action<EnumEggType, EnumAddition>::Bind(this, &EggShopRefreshCountTask::OnPlayerRefreshEgg);
}
// The message is a signal only: the count comes from the shop, so refreshes made before the task
// began count too. With Count 10 and 12 refreshes the start check already completes it.
void EggShopRefreshCountTask::OnPlayerRefreshEgg(EnumEggType, EnumAddition) {
    ReportProgress();
    if (ShopRefreshCount() >= _condition->Count) NotifyCompletion();
}
float EggShopRefreshCountTask::GetProgress() const {
    return static_cast<float>(ShopRefreshCount()) / static_cast<float>(_condition->Count);
}
std::string EggShopRefreshCountTask::GetProgressText() const {
    return Pair(std::to_string(ShopRefreshCount()), std::to_string(_condition->Count));
}

TotalMoneyTask::TotalMoneyTask(const cfg::TaskData& taskData)
    : StartTimeOnlyTask(taskData, "TotalMoneyTask"), _condition(ConditionOf<cfg::TotalMoneyConditionData>(taskData)) {}
void TotalMoneyTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
void TotalMoneyTask::CheckStartCondition() {
    OnPlayerMoneyChanged(BigInteger::Zero());
}
void TotalMoneyTask::SubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED += Action<const BigInteger&>::Bind(this, &TotalMoneyTask::OnPlayerMoneyChanged);
}
void TotalMoneyTask::UnsubscribeEvents() {
    MsgType::ON_PLAYER_MONEY_CHANGED -= Action<const BigInteger&>::Bind(this, &TotalMoneyTask::OnPlayerMoneyChanged);
}
// Unlike EarnMoneyTask it ignores the change and compares the wallet's running total, so earlier
// income counts: 5000 in total meets a Count of 4000 at the start. Spending messages land here too
// and merely repeat the test.
void TotalMoneyTask::OnPlayerMoneyChanged(const BigInteger&) {
    ReportProgress();
    if (Wallet().TotalGetMoney() >= _condition->Count) NotifyCompletion();
}
float TotalMoneyTask::GetProgress() const { return Fraction(Wallet().TotalGetMoney(), _condition->Count); }
std::string TotalMoneyTask::GetProgressText() const {
    return Pair(Kmb(Wallet().TotalGetMoney()), Kmb(_condition->Count));
}

// ---- timer kinds ----

void TimerTask::SubscribeEvents() { _timerId = VorLabs::TimeManager::Add(_period, Action<>::Bind(this, &TimerTask::Check), -1); }
// The id from Add is the task's only handle on the timer. Once the timer is removed the id is
// cleared, so the task does not keep the number of a timer that is gone.
void TimerTask::UnsubscribeEvents() {
    VorLabs::TimeManager::Remove(_timerId);
    _timerId = 0;
}

PlayerGetMoneyPerSecondTask::PlayerGetMoneyPerSecondTask(const cfg::TaskData& taskData)
    : TimerTask(taskData, "PlayerGetMoneyPerSecondTask", 1.f),
      _condition(ConditionOf<cfg::PlayerGetMoneyPerSecondConditionData>(taskData)) {}
void PlayerGetMoneyPerSecondTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
void PlayerGetMoneyPerSecondTask::CheckStartCondition() {
    Check();
}
// The rate is a momentary value that may fall again, and the shown progress falls with it; a
// single check at or above Count is enough to complete.
void PlayerGetMoneyPerSecondTask::Check() {
    ReportProgress();
    if (Wallet().PlayerGetMoneyPerSecond() >= _condition->Count) NotifyCompletion();
}
float PlayerGetMoneyPerSecondTask::GetProgress() const {
    return Fraction(Wallet().PlayerGetMoneyPerSecond(), _condition->Count);
}
std::string PlayerGetMoneyPerSecondTask::GetProgressText() const {
    return Pair(Kmb(Wallet().PlayerGetMoneyPerSecond()), Kmb(_condition->Count));
}

TotalSpawnedEggTask::TotalSpawnedEggTask(const cfg::TaskData& taskData)
    : TimerTask(taskData, "TotalSpawnedEggTask", 1.f),
      _condition(ConditionOf<cfg::TotalSpawnedEggConditionData>(taskData)) {}
void TotalSpawnedEggTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
void TotalSpawnedEggTask::CheckStartCondition() {
    Check();
}
// Compares the manager's overall total, so eggs spawned before the task started are included.
void TotalSpawnedEggTask::Check() {
    ReportProgress();
    if (GameLogic::Egg::EggSpawnerManager::inst().TotalSpawnedEggCount() >= _condition->Count) NotifyCompletion();
}
float TotalSpawnedEggTask::GetProgress() const {
    return static_cast<float>(GameLogic::Egg::EggSpawnerManager::inst().TotalSpawnedEggCount()) /
           static_cast<float>(_condition->Count);
}
std::string TotalSpawnedEggTask::GetProgressText() const {
    return Pair(std::to_string(GameLogic::Egg::EggSpawnerManager::inst().TotalSpawnedEggCount()),
                std::to_string(_condition->Count));
}

PlayTimeTask::PlayTimeTask(const cfg::TaskData& taskData)
    : TimerTask(taskData, "PlayTimeTask", 30.f), _condition(ConditionOf<cfg::PlayTimeConditionData>(taskData)) {}
// Measured from StartHeartTime, so time played before the task does not count and this kind needs
// no start check.
int PlayTimeTask::ElapsedSeconds() const { return PlayClock() - StartHeartTime; }
void PlayTimeTask::Check() {
    ReportProgress();
    // Whole minutes only: 119 seconds give 1, so a Count of 2 is met from 120 seconds on.
    if (ElapsedSeconds() / 60 >= _condition->Count) NotifyCompletion();
}
float PlayTimeTask::GetProgress() const {
    if (_condition->Count == 0) return 1.f;
    // Divides as float, so the value moves within a minute: 90 seconds of Count 2 give 0.75 while
    // the text still shows "1/2".
    return std::min(1.f, (static_cast<float>(ElapsedSeconds()) / 60.f) / static_cast<float>(_condition->Count));
}
std::string PlayTimeTask::GetProgressText() const {
    return Pair(std::to_string(ElapsedSeconds() / 60), std::to_string(_condition->Count));
}

TotalPlayTimeTask::TotalPlayTimeTask(const cfg::TaskData& taskData)
    : TimerTask(taskData, "TotalPlayTimeTask", 30.f), _condition(ConditionOf<cfg::TotalPlayTimeConditionData>(taskData)) {}
void TotalPlayTimeTask::Start() {
    BaseTask::Start();
    CheckStartCondition();
}
// Needed here and not in PlayTimeTask: the whole play clock counts, so the target may be passed
// before the task begins.
void TotalPlayTimeTask::CheckStartCondition() {
    Check();
}
void TotalPlayTimeTask::Check() {
    ReportProgress();
    // With 7250 seconds on the clock the division gives 120, which meets a Count of 120 but not
    // 121.
    if (PlayClock() / 60 >= _condition->Count) NotifyCompletion();
}
float TotalPlayTimeTask::GetProgress() const {
    if (_condition->Count == 0) return 1.f;
    return std::min(1.f, (static_cast<float>(PlayClock()) / 60.f) / static_cast<float>(_condition->Count));
}
std::string TotalPlayTimeTask::GetProgressText() const {
    return Pair(std::to_string(PlayClock() / 60), std::to_string(_condition->Count));
}
