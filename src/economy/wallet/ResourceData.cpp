#include "economy/wallet/ResourceData.h"

namespace GameLogic {

// Out of line so the class has one home for its type information.
ResourceData::~ResourceData() = default;

} // namespace GameLogic
