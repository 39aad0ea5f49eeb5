#pragma once
#include "platform/engine/Math.h"

#include <functional>

// Told where in the object a touch happened, in its local coordinates.
using calleeClicked = std::function<void(const Vector2& posLocal)>;
