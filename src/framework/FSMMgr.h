#pragma once
// Keeps every live state machine by name and updates them each frame (priority 800).
#include "framework/FSM.h"
#include "framework/IManager.h"
#include "library/SingletonBase.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Framework {

class FSMMgr final : public VorLabs::SingletonBase<FSMMgr>, public IManager {
public:
    // An empty name stands for T's full name. Returns none, after logging, when a machine of
    // that name exists or the states are refused; the machine is not started.
    template <class T>
    std::shared_ptr<FSM<T>> CreateFSM(std::string name, T* owner, const std::vector<std::shared_ptr<FSMState<T>>>& states) {
        if (name.empty()) name = std::string(TypeFullNameOf<T>());
        if (fsms.contains(name)) {
            Debug::LogError("已经存在状态机：" + name);
            return nullptr;
        }
        std::shared_ptr<FSM<T>> fsm;
        try {
            fsm = std::make_shared<FSM<T>>(name, owner, states);
        } catch (const ArgumentException&) {
            return nullptr;  // already logged by the machine
        }
        fsms.emplace(name, fsm);
        return fsm;
    }

    // An empty name stands for T's full name.
    template <class T>
    void DestoryFSM(std::string name) {
        if (name.empty()) name = std::string(TypeFullNameOf<T>());
        auto it = fsms.find(name);
        if (it == fsms.end()) {
            Debug::LogError("不存在状态机：" + name);
            return;
        }
        const std::shared_ptr<IFSM> fsm = it->second;
        fsm->ShotDown();
        fsms.erase(name);
    }

    bool HasFSM(const std::string& name) const { return fsms.contains(name); }
    bool HasFSM(const std::type_info& type) const { return fsms.contains(std::string(TypeFullNameOf(type))); }
    template <class T>
    bool HasFSM() const {
        return fsms.contains(std::string(TypeFullNameOf<T>()));
    }

    int Priority() const override { return 800; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Forgets the machines without shutting them down.
    void Shutdown() override { fsms.clear(); }

private:
    friend class VorLabs::SingletonBase<FSMMgr>;
    FSMMgr();

    std::map<std::string, std::shared_ptr<IFSM>> fsms;
};

} // namespace Framework
