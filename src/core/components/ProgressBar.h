#pragma once
// A bar in the scene: its fill is scaled along y by the ratio, limited to 0..1.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

namespace Utility {

class ProgressBar : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _mask, _ratio)
    ~ProgressBar() override;

    // The ratio as set, even outside 0..1.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);
    void UpdateProgress(float ratio);

protected:
    Ref<Transform> _mask;
    float _ratio = 0.f;
};

} // namespace Utility
