/*
 * Compares floating-point values within an absolute tolerance.
 */
#pragma once
#include <cmath>

namespace VorLabs {

class VorDoubleExtend {
public:
    static bool NearlyEqual(double value1, double value2, double epsilon = 0.0001) {
        // The exact test covers equal infinities, whose difference is NaN and never below epsilon.
        return value1 == value2 || std::fabs(value1 - value2) < epsilon;
    }
};

class VorFloatExtend {
public:
    static bool NearlyEqual(float value1, float value2, float epsilon = 0.0001f) {
        return value1 == value2 || std::fabs(value1 - value2) < epsilon;
    }
};

} // namespace VorLabs
