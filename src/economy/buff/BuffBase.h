#pragma once
// A global buff: one change to the spawner or egg accumulators, saved as one line of text
// "<full kind name>,<id>,<value>".
#include "economy/buff/BuffInfo.h"

#include <string>
#include <vector>

namespace GameLogic::Buff {

class BuffBase {
public:
    virtual ~BuffBase() = default;

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    virtual void Calculate(EggSpawnerBuffInfo& info) const = 0;
    virtual void Calculate(EggBuffInfo& info) const { (void)info; }

    // The save string.
    virtual std::string GetSaveData() const = 0;
    // Reads the id from values[1] and the value from values[2]. On a missing part or a number that
    // does not read, logs "SetSaveData error: ..." and returns false.
    virtual bool SetSaveData(const std::vector<std::string>& values) = 0;

protected:
    BuffBase() = default;
    BuffBase(const BuffBase&) = default;
    BuffBase& operator=(const BuffBase&) = default;

private:
    int _id = 0;
};

} // namespace GameLogic::Buff
