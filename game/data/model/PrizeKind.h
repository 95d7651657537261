#pragma once
#include <string_view>

namespace Data::Model {

// What a prize is: the one place that says what each kind does in a throw.
// Adding a kind means a value here and its answers below; the prize, the
// field and the ring only ask these questions.
enum class PrizeKind : int { Normal = 0, Bonus = 1, Fake = 2 };

// The tags a prize's success trigger carries, so that the ring, which sees
// only the trigger, can tell whether it counts.
inline constexpr const char* FakeTriggerTag = "Fake";
inline constexpr const char* RealTriggerTag = "Untagged";

// A ring over it scores.
constexpr bool IsCountedForRing(PrizeKind kind) { return kind != PrizeKind::Fake; }
// Swallowed by a ring that missed, it goes too (a real prize stays for the next throw).
constexpr bool IsLeavingOnMiss(PrizeKind kind) { return kind == PrizeKind::Fake; }
// Shown with the looping bonus sweep.
constexpr bool IsShowingBonusEffect(PrizeKind kind) { return kind == PrizeKind::Bonus; }
constexpr const char* TriggerTagOf(PrizeKind kind) {
    return IsCountedForRing(kind) ? RealTriggerTag : FakeTriggerTag;
}
// The ring's side of the same answer, from the trigger's tag.
constexpr bool IsTriggerTagCounted(std::string_view tag) { return tag != FakeTriggerTag; }

}  // namespace Data::Model
