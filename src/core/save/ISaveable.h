#pragma once
// The contract of everything the save pass polls: a dirty flag and a fresh record on request.
#include "core/save/SaveDataBase.h"

#include <memory>

class ISaveable {
public:
    virtual ~ISaveable() = default;

    // True when the state changed since its last record was taken.
    virtual bool IsDirty() const = 0;
    // The save pass clears it after taking a record (and sets it again when that record failed).
    virtual void SetIsDirty(bool dirty) = 0;
    // A record of the current state with FileName set to the saveable's key, or none.
    // Take it from Framework::ReferencePool::Acquire<YourRecord>(): the writer hands it back.
    virtual std::unique_ptr<SaveDataBase> GetSaveData() = 0;
};
