/*
 * Sets two object lists from a guide's state on enable, then listens for the finish message until
 * disabled. The query in OnEnable goes through GuideManager, so it also sends the start event for
 * an unfinished guide.
 */
#include "tutorial/GuideStateObjectSwitcher.h"

#include "economy/events/MsgType.h"
#include "platform/engine/GameObject.h"
#include "tutorial/GuideManager.h"

HATCH_REGISTER_COMPONENT_AS(Tutorial::GuideStateObjectSwitcher, "GuideStateObjectSwitcher");

namespace Tutorial {

GuideStateObjectSwitcher::~GuideStateObjectSwitcher() = default;

void GuideStateObjectSwitcher::SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (GameObject* g = o.get()) g->SetActive(active);
}

void GuideStateObjectSwitcher::OnEnable() {
    _onFinish = ::Action<const std::string&>::Bind(this, &GuideStateObjectSwitcher::OnGuideFinish);
    GameLogic::MsgType::ON_GUIDE_FINISH += _onFinish;
    const bool finished = GuideManager::inst().IsGuideFinished(_guideKey);
    SetActive(_lockObjects, !finished);
    SetActive(_unlockObjects, finished);
}

void GuideStateObjectSwitcher::OnGuideFinish(const std::string& key) {
    // The message is sent for every guide, so other keys are skipped.
    if (key != _guideKey) return;
    SetActive(_lockObjects, false);
    // Comes second, so an object in both lists ends up active.
    SetActive(_unlockObjects, true);
}

void GuideStateObjectSwitcher::OnDisable() { GameLogic::MsgType::ON_GUIDE_FINISH -= _onFinish; }

} // namespace Tutorial
