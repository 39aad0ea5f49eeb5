#pragma once
// A finite state machine owned by an object of type T, with at most one state per class.
// States are addressed by their class; machines are made and kept by FSMMgr.
//
//   class Idle : public Framework::FSMState<Door> { void OnEnter(Machine* fsm) override { FSMState::OnEnter(fsm); ... } };
//   auto fsm = FSMMgr::inst().CreateFSM<Door>("door", this, {std::make_shared<Idle>(), std::make_shared<Open>()});
//   fsm->StartFSM<Idle>();
//   fsm->ChangeState<Open>();
#include "platform/lang/TypeName.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Framework {

// What FSMMgr keeps of every machine, whatever its owner type.
class IFSM {
public:
    virtual ~IFSM() = default;
    virtual const std::string& Name() const = 0;
    virtual std::type_index ownerType() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float deltaTime, float realDetaTime) = 0;
    virtual void ShotDown() = 0;
};

template <class T>
class FSM;

// The base of the states of an FSM<T>. Overrides of the virtual steps call the base step first.
// States are shared: the machine and whoever made them (ProcedureMgr's list) hold them.
template <class T>
class FSMState : public std::enable_shared_from_this<FSMState<T>> {
public:
    using Machine = Framework::FSM<T>;

    virtual ~FSMState() = default;

    // The machine this state belongs to, once the machine has initialised it.
    Machine* FSM() const { return fsm_; }

    Action<Machine*> OnInitEvent;
    Action<Machine*> OnEnterEvent;
    Action<Machine*, float, float> OnUpdateEvent;
    Action<Machine*> OnLeaveEvent;
    Action<Machine*> OnDestroyEvent;

    virtual void OnInit(Machine* fsm) {
        fsm_ = fsm;
        OnInitEvent.SafeInvoke(fsm);
    }
    virtual void OnEnter(Machine* fsm) { OnEnterEvent.SafeInvoke(fsm); }
    virtual void OnUpdate(Machine* fsm, float deltaTime, float realDeltaTime) {
        OnUpdateEvent.SafeInvoke(fsm, deltaTime, realDeltaTime);
    }
    virtual void OnLeave(Machine* fsm) {
        if (fsm) fsm->SetLastState(this->shared_from_this());
        OnLeaveEvent.SafeInvoke(fsm);
    }
    virtual void OnDestroy(Machine* fsm) { OnDestroyEvent.SafeInvoke(fsm); }

    template <class TState>
    void ChangeState(Machine* fsm) {
        ChangeState(fsm, &typeid(TState));
    }
    // A null type stands for "no type given".
    void ChangeState(Machine* fsm, const std::type_info* type) {
        if (fsm == nullptr) {
            Debug::LogError("状态机为空，无法切换状态");
            return;
        }
        if (type == nullptr) {
            Debug::LogError("需要切换的状态为空，无法切换");
            return;
        }
        fsm->ChangeState(*type);
    }

private:
    Machine* fsm_ = nullptr;
};

template <class T>
class FSM final : public IFSM {
public:
    using State = FSMState<T>;
    using StatePtr = std::shared_ptr<State>;

    // Throws ArgumentException (after logging) for a missing or a repeated state class.
    FSM(std::string name, T* owner, const std::vector<StatePtr>& states) : name_(std::move(name)), owner_(owner) {
        if (owner == nullptr) Debug::LogError("状态机持有者为空");
        for (const StatePtr& state : states) {
            if (!state) {
                Debug::LogError("状态机状态为空");
                throw ArgumentException("状态机状态为空");
            }
            const std::string key = std::string(TypeFullNameOf(typeid(*state)));
            if (states_.contains(key)) {
                Debug::LogError("状态机状态重复");
                throw ArgumentException("状态机状态重复");
            }
            states_.emplace(key, state);
            order_.push_back(state);
            state->OnInit(this);
        }
    }

    const std::string& Name() const override { return name_; }
    std::type_index ownerType() const override { return std::type_index(typeid(T)); }
    bool IsDestroyed() const override { return isDestroyed_; }
    float CurrentStateTime() const override { return currentStateTime_; }

    T* owner() const { return owner_; }
    State* CurrentState() const { return currentState_.get(); }
    // The state left most recently; kept alive even after ShotDown.
    State* LastState() const { return lastState_.get(); }

    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(GetState(typeid(TState)));
    }
    State* GetState(const std::type_info& type) const {
        auto it = states_.find(std::string(TypeFullNameOf(type)));
        return it == states_.end() ? nullptr : it->second.get();
    }

    template <class TState>
    void StartFSM() {
        StartFSM(typeid(TState));
    }
    void StartFSM(const std::type_info& type) {
        const std::string key = std::string(TypeFullNameOf(type));
        if (currentState_) {
            Debug::LogError("状态机已启动，无法重复启动状态机：" + key);
            return;
        }
        auto it = states_.find(key);
        if (it == states_.end()) {
            Debug::LogError("下一个状态为空，无法切换状态：" + key);
            return;
        }
        currentState_ = it->second;
        currentStateTime_ = 0.f;
        currentState_->OnEnter(this);
    }

    template <class TState>
    void ChangeState() {
        ChangeState(typeid(TState));
    }
    void ChangeState(const std::type_info& type) {
        if (!currentState_) {
            Debug::LogError("当前状态为空，无法切换状态");
            return;
        }
        const std::string key = std::string(TypeFullNameOf(type));
        auto it = states_.find(key);
        if (it == states_.end()) {
            Debug::LogError("下一个状态为空，无法切换状态：" + key);
            return;
        }
        // Held here so that a state leaving itself stays alive through the change.
        const StatePtr leaving = currentState_;
        leaving->OnLeave(this);
        currentState_ = it->second;
        currentStateTime_ = 0.f;
        currentState_->OnEnter(this);
    }

    bool HasData(const std::string& key) const { return datas_.contains(key); }
    // The stored value, or defaultValue when the key is missing or holds no value.
    std::any GetData(const std::string& key, std::any defaultValue) const {
        auto it = datas_.find(key);
        if (it == datas_.end() || !it->second.has_value()) return defaultValue;
        return it->second;
    }
    // The stored value as TData; TData{} when missing or empty. Throws std::bad_any_cast on a type mismatch.
    template <class TData>
    TData GetData(const std::string& key) const {
        auto it = datas_.find(key);
        if (it == datas_.end() || !it->second.has_value()) return TData{};
        return std::any_cast<TData>(it->second);
    }
    void SetOrAddData(const std::string& key, std::any value) { datas_[key] = std::move(value); }

    void Update(float deltaTime, float realDetaTime) override {
        if (!currentState_) return;
        currentStateTime_ += deltaTime;
        const StatePtr current = currentState_;
        current->OnUpdate(this, deltaTime, realDetaTime);
    }

    void ShotDown() override {
        if (currentState_) {
            const StatePtr leaving = currentState_;
            leaving->OnLeave(this);
            currentState_.reset();
            currentStateTime_ = 0.f;
        }
        const std::vector<StatePtr> order = order_;
        for (const StatePtr& state : order) state->OnDestroy(this);
        states_.clear();
        order_.clear();
        datas_.clear();
        isDestroyed_ = true;
    }

private:
    friend class FSMState<T>;
    void SetLastState(StatePtr state) { lastState_ = std::move(state); }

    std::string name_;
    T* owner_;
    bool isDestroyed_ = false;
    float currentStateTime_ = 0.f;
    StatePtr currentState_;
    StatePtr lastState_;
    std::map<std::string, StatePtr> states_;
    std::vector<StatePtr> order_;  // registration order, for OnDestroy
    std::map<std::string, std::any> datas_;
};

} // namespace Framework
