// The design tables: where their texts come from.
#include "support/ResetBetweenTests.h"

#include "config/ConfigManager.h"

namespace {
const testreset::Step kTexts(testreset::kStatics, "the tables' text source", [] { cfg::ConfigManager::SetTextLoader({}); });
} // namespace
