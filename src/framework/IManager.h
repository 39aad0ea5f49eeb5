#pragma once
// A framework manager driven once per frame by ManagerMgr, lowest Priority first.

namespace Framework {

class IManager {
public:
    virtual ~IManager() = default;
    virtual int Priority() const = 0;
    // Scaled and unscaled frame time, in seconds.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

} // namespace Framework
