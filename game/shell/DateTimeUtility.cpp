/*
 * Packs dates into comparable integers and measures elapsed time in seconds.
 */
#include "game/shell/DateTimeUtility.h"

#include <cstdint>

namespace Util {

int DateTimeUtility::ToYMDIntTime(const Engine::LocalDateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

bool DateTimeUtility::IsOverHours(const Engine::LocalDateTime& target, int hours) {
    std::int64_t elapsedSeconds = Engine::Clock::Now().ToSeconds() - target.ToSeconds();
    // For 24 hours, 86399 seconds give false and 86400 true; the cast widens before multiplying to
    // avoid int overflow.
    return elapsedSeconds >= static_cast<std::int64_t>(hours) * 3600;
}

}  // namespace Util
