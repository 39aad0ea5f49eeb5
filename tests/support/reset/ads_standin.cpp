// The simulated ad network.
#include "support/ResetBetweenTests.h"

#include "platform/ads/AdNetwork.h"

namespace {
const testreset::Step kNetwork(testreset::kStatics, "the ad network", [] { adsim::AdNetwork::ResetForTests(); });
} // namespace
