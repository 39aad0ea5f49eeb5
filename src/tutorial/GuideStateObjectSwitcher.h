#pragma once
// Shows one list of objects while a guide is unfinished and the other once it is finished.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/lang/Delegate.h"

#include <string>
#include <vector>

namespace Tutorial {

class GuideStateObjectSwitcher : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _lockObjects, _unlockObjects, _guideKey)
    ~GuideStateObjectSwitcher() override;

    static void SetActive(const std::vector<Ref<GameObject>>& objects, bool active);
    void OnGuideFinish(const std::string& key);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> _lockObjects;
    std::vector<Ref<GameObject>> _unlockObjects;
    std::string _guideKey;
    ::Action<const std::string&> _onFinish;
};

} // namespace Tutorial
