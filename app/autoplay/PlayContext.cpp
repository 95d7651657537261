/*
 * Gives scene players repeatable random choices, a log stamped with the frame, and taps by name.
 * It keeps references to the gesture, dice and record, which must outlive it.
 */
#include "app/autoplay/PlayContext.h"

#include "app/autoplay/PointerGesture.h"
#include "engine/core/Log.h"
#include "engine/ui/UiQuery.h"

namespace AutoPlay {

PlayContext::PlayContext(std::int64_t frame, PointerGesture& gesture, std::mt19937_64& random, AutoPlayRecord& record,
                         float skill)
    : frame_(frame), gesture_(gesture), random_(random), record_(record), skill_(skill) {}

int PlayContext::RandomInt(int lo, int hi) const {
    // An empty or reversed range draws nothing, so the sequence of later choices does not shift.
    if (hi <= lo) return lo;
    // For 1 to 3 the span is 3, and remainders 0 to 2 give 1 to 3.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(random_() % span);
}

float PlayContext::RandomFloat(float lo, float hi) const {
    // The top 53 bits fill a double's precision, giving a unit from 0 to just below 1.
    const double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return lo + static_cast<float>(unit) * (hi - lo);
}

bool PlayContext::Chance(float probability) const { return RandomFloat(0, 1) < probability; }

void PlayContext::Say(const std::string& what) const {
    Engine::Log::Info("AutoPlayer: frame " + std::to_string(frame_) + ": " + what);
}

bool PlayContext::Tap(const std::string& name) const {
    if (!Engine::UiQuery::IsReachable(name)) return false;
    const auto at = Engine::UiQuery::FindTapTarget(name);
    if (!at) return false;
    gesture_.Tap(*at, frame_);
    return true;
}

}  // namespace AutoPlay
