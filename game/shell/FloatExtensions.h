#pragma once
#include <cmath>

namespace ExtensionMethods {

class FloatExtensions {
public:
    // |self - obj| <= threshold; false when either value is not a number.
    static bool SafeEquals(float self, float obj, float threshold) {
        if (std::isnan(self) || std::isnan(obj)) return false;
        return std::fabs(self - obj) <= threshold;
    }
};

}  // namespace ExtensionMethods
