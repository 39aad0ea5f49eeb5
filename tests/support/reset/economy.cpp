// The economy: the game's event slots, the shop's random source.
#include "support/ResetBetweenTests.h"

#include "economy/events/MsgType.h"
#include "economy/shop/EggShop.h"

namespace {
const testreset::Step kShop(testreset::kStatics, "the shop's draws", [] { GameLogic::EggShop::SetRandomSource({}, {}); });
const testreset::Step kCallbacks(testreset::kCallbacks, "the game's event slots", [] { GameLogic::MsgType::ResetForTests(); });
const testreset::Step kSlots(testreset::kSlots, "the game's event slots", [] { GameLogic::MsgType::ResetForTests(); });
} // namespace
