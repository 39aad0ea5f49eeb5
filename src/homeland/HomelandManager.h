#pragma once
// The homeland's own manager: created on first use, with no state and nothing to do yet; the
// farms, buildings, roads, farmers and sale offices each keep their own registry.
#include "library/SingletonBase.h"

class HomelandManager : public VorLabs::SingletonBase<HomelandManager> {
private:
    friend class VorLabs::SingletonBase<HomelandManager>;
    HomelandManager() = default;
};
