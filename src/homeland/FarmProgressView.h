#pragma once
// The progress bar a homeland farm shows over itself: the farm tells it its interval, the moment
// the current interval began and what it will pay; the UI makes the bar (the farm cannot see the
// UI, so the UI installs the maker).
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Homeland {

class IFarmProgressView {
public:
    virtual ~IFarmProgressView() = default;
    virtual void Show(bool isShow) = 0;
    // incomeInterval: seconds per batch; timestamp and now: Unix seconds of the wall clock.
    virtual void UpdateProgress(const Vector3& worldPos, int incomeInterval, std::int64_t timestamp,
                                std::int64_t now, int rewardCount) = 0;
};

struct FarmProgressViews {
    FarmProgressViews() = delete;
    // Makes a bar; empty until the UI has started (a farm then shows none).
    static inline std::function<std::unique_ptr<IFarmProgressView>()> create;
    static std::unique_ptr<IFarmProgressView> Create() { return create ? create() : nullptr; }
};

} // namespace Homeland
