#pragma once
// A pooled value wrapper.
#include "framework/IReference.h"
#include "framework/ReferencePool.h"

#include <memory>
#include <utility>

namespace Framework {

template <class T>
class Variable : public IReference {
public:
    T Value{};

    // A wrapper taken from the pool, holding value.
    static std::unique_ptr<Variable> From(T value) {
        auto v = ReferencePool::Acquire<Variable>();
        v->Value = std::move(value);
        return v;
    }

    operator T() const { return Value; }

    void Clear() override { Value = T{}; }
};

} // namespace Framework
