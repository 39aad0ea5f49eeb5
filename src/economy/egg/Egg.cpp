/*
 * Runs an egg from sale to hatching: Init stores the table values, SetState moves it along and
 * sets what the panel shows, and Incubate, called on each update, compares the wall clock with the
 * buffed duration. Base price and base seconds are kept apart from the buffed results, so a buff
 * change can recompute them at any time. To restore an egg, call Init first and then SetSaveData,
 * because the record holds no name, price or duration.
 */
#include "economy/egg/Egg.h"

#include "core/save/HeartTimeManager.h"
#include "economy/buff/BuffInfo.h"
#include "economy/buff/BuffManager.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/events/MsgType.h"
#include "platform/engine/GameObject.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(GameLogic::Egg::Egg);

namespace GameLogic::Egg {

void Egg::SaveData::Clear() {
    Id = -1;
    Type = cfg::EnumEggType::None;
    Addition = cfg::EnumAddition::None;
    State = EnumEggState::WaitForBuy;
    IsForcedToFinishIncubate = false;
    StartIncubationUtcTime = DateTime::MinValue();
    StartIncubationHeartTime = 0;
}

Egg::~Egg() = default;

void Egg::Awake() {
    Entity::Awake();
    // The true argument takes in inactive children, so a panel that starts hidden is found too.
    _eggInfoPanel = GetComponentInChildren<EggInfoPanel>(true);
    MsgType::ON_GLOBAL_BUFF_CHANGED += Action<>::Bind(this, &Egg::RefreshByGlobalBuffs);
}

void Egg::OnDestroy() {
    // Has to name the same object and method as the subscription in Awake, or the event would keep
    // a handler to a destroyed egg.
    MsgType::ON_GLOBAL_BUFF_CHANGED -= Action<>::Bind(this, &Egg::RefreshByGlobalBuffs);
}

void Egg::OnUpdate(float, float) {
    Incubate();
}

void Egg::Init(int id, cfg::EnumEggType type, cfg::EnumAddition addition, const std::string& name,
               cfg::EnumQuality quality, const BigInteger& price, const BigInteger& sellPrice, int incubationTime) {
    _eggId = id;
    _type = type;
    _addition = addition;
    _name = name;
    _quality = quality;
    _basePrice = price;
    _sellPrice = sellPrice;
    _baseIncubationSeconds = static_cast<float>(incubationTime);
    RefreshByGlobalBuffs();
}

void Egg::RefreshByGlobalBuffs() {
    // The values are needed with or without a panel: an egg without one must not be free.
    Buff::EggBuffInfo info(_basePrice, _baseIncubationSeconds);
    BuffManager::inst().CalculateGlobalBuffs(info);
    _price = info.GetEggPrice();
    // Kept within what a duration can hold.
    const double seconds = std::clamp(static_cast<double>(info.GetIncubationSeconds()), 0.1, 1e11);
    _incubationTime = TimeSpan::FromSeconds(seconds);
    if (EggInfoPanel* panel = _eggInfoPanel.get()) panel->SetEggInfo(_name, _quality, _addition, _price);
}

void Egg::SetState(EnumEggState value) {
    // Stored before the panel check, so an egg without a panel still goes through its states.
    _state = value;
    EggInfoPanel* panel = _eggInfoPanel.get();
    if (panel == nullptr) return;
    switch (value) {
    case EnumEggState::WaitForBuy:
        panel->ShowPrice(true);
        panel->ShowIncubationTime(false);
        break;
    case EnumEggState::HasBought:
        panel->ShowPrice(false);
        panel->ShowIncubationTime(false);
        break;
    case EnumEggState::Incubating:
    case EnumEggState::IncubatingFinish:
        panel->ShowPrice(false);
        panel->ShowIncubationTime(true);
        break;
    }
}

void Egg::StartIncubate() {
    SetState(EnumEggState::Incubating);
    _startIncubationUtcTime = DateTime::UtcNow();
    // The play clock at the start, so the hatch report can tell how long incubation took in play.
    _startIncubationHeartTime = HeartTimeManager::inst().HeartTime();
}

void Egg::StopIncubate() {
    SetState(EnumEggState::HasBought);
}

EggSpawner* Egg::FinishIncubate() {
    if (_state != EnumEggState::IncubatingFinish) Debug::LogWarning("蛋尚未孵化完成");
    SetState(EnumEggState::IncubatingFinish);
    // An unfinished egg gets the warning but hatches all the same. The spawner receives the egg's
    // own id.
    return EggSpawnerFactory::CreateEggSpawner(_type, _addition, _eggId);
}

void Egg::RemoveIncubateTime() {
    _isForcedToFinishIncubate = true;
    // With the start at the earliest date, Incubate sees a huge elapsed time and finishes along
    // its normal path. The state does not change here.
    _startIncubationUtcTime = DateTime::MinValue();
}

TimeSpan Egg::CurIncubationTime() const {
    return DateTime::UtcNow().Subtract(_startIncubationUtcTime);
}

void Egg::Incubate() {
    // Also what ends the work: once the state is IncubatingFinish, later updates return here.
    if (_state != EnumEggState::Incubating) return;
    const TimeSpan elapsed = CurIncubationTime();
    EggInfoPanel* panel = _eggInfoPanel.get();
    if (elapsed >= _incubationTime) {
        // Equal arguments give a full bar and "00:00", whatever the real overshoot was.
        if (panel != nullptr) panel->SetIncubationTime(1.f, 1.f);
        SetState(EnumEggState::IncubatingFinish);
        return;
    }
    if (panel != nullptr)
        panel->SetIncubationTime(static_cast<float>(elapsed.TotalSeconds()),
                                 static_cast<float>(_incubationTime.TotalSeconds()));
}

std::unique_ptr<Egg::SaveData> Egg::GetSaveData() const {
    auto data = std::make_unique<SaveData>();
    data->Id = _eggId;
    data->Type = _type;
    data->Addition = _addition;
    data->State = _state;
    data->IsForcedToFinishIncubate = _isForcedToFinishIncubate;
    data->StartIncubationUtcTime = _startIncubationUtcTime;
    data->StartIncubationHeartTime = _startIncubationHeartTime;
    return data;
}

void Egg::SetSaveData(const SaveData& data) {
    _eggId = data.Id;
    // Goes through SetState rather than assigning the field, so the panel matches the restored
    // state. An egg saved while incubating is measured from its old start time at the next update.
    SetState(data.State);
    _startIncubationUtcTime = data.StartIncubationUtcTime;
    _isForcedToFinishIncubate = data.IsForcedToFinishIncubate;
    _startIncubationHeartTime = data.StartIncubationHeartTime;
}

} // namespace GameLogic::Egg
