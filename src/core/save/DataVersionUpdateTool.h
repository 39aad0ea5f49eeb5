#pragma once
// One-time upgrades of stored data, keyed by the number "DataUpdateVersion" in the preferences:
// each step runs once, in list order, for players whose stored number is below the step's.
#include "library/DelegateDef.h"

#include <string>
#include <vector>

class DataVersionUpdateTool {
public:
    struct UpdateStruct {
        UpdateStruct(int number, VorLabs::DelegateDef::calleeVoid func) : _number(number), _func(std::move(func)) {}
        int _number;
        VorLabs::DelegateDef::calleeVoid _func;
    };

    static DataVersionUpdateTool& inst();

    static constexpr int DefaultNumber = 0;
    static constexpr const char* PrefsKey = "DataUpdateVersion";

    // A new player starts at the last step, so never runs old upgrades.
    void OnFirstLogin();
    // Runs every step above the stored number, storing each one as it finishes, so a step that
    // throws is retried next time while the ones before it are not.
    void DoDataUpdate();

    static inline std::vector<UpdateStruct> _lstUpdateStructs;

private:
    DataVersionUpdateTool() = default;
};

class DataVersionUpdate1 {
public:
    static void Update() {}
};
