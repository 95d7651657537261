#pragma once
#include "engine/platform/Clock.h"

namespace Util {

// The game's calendar rules, all in the device's local time.
class DateTimeUtility {
public:
    // year * 10000 + month * 100 + day (20240305 for 5 March 2024); the time of
    // day is ignored, and two such numbers compare like the dates.
    static int ToYMDIntTime(const Engine::LocalDateTime& date);

    // At least `hours` hours have passed from `target` to now; false for a
    // target in the future.
    static bool IsOverHours(const Engine::LocalDateTime& target, int hours);
};

}  // namespace Util
