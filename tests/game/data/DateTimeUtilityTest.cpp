/*
 * Checks the packing of a date into one sortable number, and the test for whether some hours have
 * passed, with the local clock held at noon.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/shell/DateTimeUtility.h"

using DataTest::At;
using Util::DateTimeUtility;

TEST(DateTimeUtilityTest, ToYMDIntTimeIgnoresTheTimeOfDayAndOrdersLikeDates) {
    EXPECT_EQ(DateTimeUtility::ToYMDIntTime(At(2024, 3, 5, 23, 59)), 20240305);
    EXPECT_EQ(DateTimeUtility::ToYMDIntTime(At(2024, 12, 31)), 20241231);
    EXPECT_LT(DateTimeUtility::ToYMDIntTime(At(2024, 12, 31, 23, 59, 59)),
              DateTimeUtility::ToYMDIntTime(At(2025, 1, 1)));
}

TEST(DateTimeUtilityTest, IsOverHoursAgainstTheLocalClock) {
    const auto now = At(2024, 3, 5, 12, 0, 0);
    DataTest::FixedClock clock(now);
    auto before = [&](std::int64_t seconds) { return Engine::LocalDateTime::FromSeconds(now.ToSeconds() - seconds); };

    struct Case { std::int64_t secondsAgo; bool expected; };
    // The bound is inclusive: 21599 s is a second short of six hours, 21600 s is enough. -60 is a
    // time still to come, which never counts as over.
    const Case cases[] = {
        {5 * 3600 + 59 * 60 + 59, false}, {6 * 3600, true}, {25 * 3600, true}, {30 * 3600, true}, {-60, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeUtility::IsOverHours(before(c.secondsAgo), 6), c.expected) << c.secondsAgo << " s ago";
}
