/*
 * Checks the small helpers for enums, lists and floats, mostly at their edges: undeclared values,
 * empty lists, NaN. The enum helpers read the table that EnumDeclaration returns for a type, found
 * through the namespace of its argument. Tests that need many draws seed the shared random
 * generator first, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/FloatExtensions.h"
#include "game/shell/ListExtensions.h"

using ExtensionMethods::EnumExtensions;
using ExtensionMethods::FloatExtensions;
using ExtensionMethods::ListExtensions;

namespace {

// Declared out of numeric order on purpose: the random picks work on ascending values.
enum class Fruit : int { Cherry = 2, Apple = 0, Banana = 1 };
// The parameter has no name because only its type matters: it picks the overload for the enum.
constexpr std::array<ExtensionMethods::EnumEntry<Fruit>, 3> EnumDeclaration(Fruit) {
    return {{{Fruit::Cherry, "Cherry"}, {Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}}};
}

// An enum that declares no values, for the case where there is nothing to pick from.
enum class Nothing : int {};
constexpr std::array<ExtensionMethods::EnumEntry<Nothing>, 0> EnumDeclaration(Nothing) { return {}; }

}  // namespace

TEST(EnumExtensionsTest, NameOfDeclaredValuesAndNoneForOthers) {
    EXPECT_EQ(EnumExtensions::Name(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumExtensions::Name(Fruit::Cherry), "Cherry");
    // With int as the underlying type the cast is well defined, yet 7 is not in the declared
    // table.
    EXPECT_EQ(EnumExtensions::Name(static_cast<Fruit>(7)), std::nullopt);
    EXPECT_EQ(EnumExtensions::Parse<Fruit>("Banana"), Fruit::Banana);
    EXPECT_EQ(EnumExtensions::Parse<Fruit>("banana"), std::nullopt);
}

TEST(EnumExtensionsTest, RandomListHoldsEveryValueOnceAndRandomPicksEach) {
    Engine::Random::Seed(7);
    std::set<Fruit> picked;
    for (int i = 0; i < 200; ++i) {
        auto list = EnumExtensions::RandomList<Fruit>();
        // The order is random, so the list is sorted by numeric value before comparing; equality
        // then shows that no value is missing or repeated.
        std::sort(list.begin(), list.end());
        ASSERT_EQ(list, (std::vector<Fruit>{Fruit::Apple, Fruit::Banana, Fruit::Cherry}));
        picked.insert(EnumExtensions::Random<Fruit>());
    }
    EXPECT_EQ(picked.size(), 3u);
    // With nothing declared, the pick falls back to the zero value.
    EXPECT_EQ(EnumExtensions::Random<Nothing>(), Nothing{});
}

TEST(ListExtensionsTest, IsNullOrEmpty) {
    std::vector<int> empty, filled{1};
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&filled));
}

TEST(ListExtensionsTest, ShuffleMakesANewListAndLeavesTheGivenOne) {
    EXPECT_TRUE(ListExtensions::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(ListExtensions::Shuffle(std::vector<int>{5}), std::vector<int>{5});

    const std::vector<int> original{1, 2, 3, 4};
    auto shuffled = ListExtensions::Shuffle(original);
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4}));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, original);
}

TEST(ListExtensionsTest, ShuffleGivesEveryOrderAboutEquallyOften) {
    Engine::Random::Seed(11);
    const std::vector<int> list{1, 2, 3};
    std::map<std::vector<int>, int> counts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) ++counts[ListExtensions::Shuffle(list)];
    ASSERT_EQ(counts.size(), 6u);
    // Three elements have 6 orders, so each is expected 1000 times; chance alone spreads a count
    // by about 29, well inside the 150 allowed.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, draws / 6, 150);
}

TEST(ListExtensionsTest, RandomPicksEveryElement) {
    Engine::Random::Seed(3);
    const std::vector<int> list{10, 20, 30};
    std::set<int> picked;
    // value() throws on an empty result, so a pick of none fails the test too.
    for (int i = 0; i < 100; ++i) picked.insert(ListExtensions::Random(list).value());
    EXPECT_EQ(picked, (std::set<int>{10, 20, 30}));
}

TEST(ListExtensionsTest, RandomOfAnEmptyListIsNone) {
    EXPECT_EQ(ListExtensions::Random(std::vector<int>{}), std::nullopt);
}

TEST(FloatExtensionsTest, SafeEquals) {
    EXPECT_TRUE(FloatExtensions::SafeEquals(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(FloatExtensions::SafeEquals(1.0f, 1.2f, 0.1f));
    // 0.5 and 1.5 are exact in binary, so the difference meets the threshold without rounding and
    // shows that the bound is inclusive.
    EXPECT_TRUE(FloatExtensions::SafeEquals(1.0f, 1.5f, 0.5f));  // exactly the threshold
    EXPECT_FALSE(FloatExtensions::SafeEquals(NAN, NAN, 1.0f));
    EXPECT_FALSE(FloatExtensions::SafeEquals(1.0f, NAN, 1.0f));
}
