#pragma once
// An object the reference pool can hand out again: Clear() resets it for its next user.

namespace Framework {

class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

} // namespace Framework
