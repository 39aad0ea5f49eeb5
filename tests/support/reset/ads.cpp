// The ad layer: its labor, scenes, groups, units and their monitor, the analytics senders.
#include "support/ResetBetweenTests.h"

#include "ads/core/ADGroup.h"
#include "ads/core/ADTrader.h"
#include "ads/core/ADUtil.h"
#include "ads/core/AdMonitor.h"
#include "ads/core/AdReqCenter.h"
#include "ads/core/VuvAdBroker.h"
#include "ads/game/AdLabor.h"
#include "ads/game/AnalysticsUtil.h"

namespace {
const testreset::Step kAds(testreset::kAds, "the ad layer", [] {
    AdLabor::ResetForTests();
    Ad::ADCenter::ResetForTests();
    ADTrader::inst().ResetForTests();
    Ad::ADUtil::ResetForTests();
    Ad::AdMonitor::ResetForTests();
    Ad::AdReqCenter::inst().ResetForTests();
    Ad::VuvAdBroker::ResetForTests();
    AnalysticsUtil::ResetForTests();
});
} // namespace
