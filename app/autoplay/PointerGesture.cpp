/*
 * Gestures are queued as pointer events with frame numbers, and Feed passes on those that are due.
 * It stops at the first event still ahead, so events must be queued in frame order.
 */
#include "app/autoplay/PointerGesture.h"

namespace AutoPlay {

void PointerGesture::Tap(Engine::Vector2 at, std::int64_t frame) {
    events_.push_back({frame, Kind::Press, at});
    events_.push_back({frame + 1, Kind::Release, at});
}

void PointerGesture::Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames, std::int64_t frame) {
    events_.push_back({frame, Kind::Press, from});
    // A swipe from x = 0 to 8 over 4 frames, begun at frame 10, moves to 2, 4, 6 and 8 in frames
    // 11 to 14 and releases in 14.
    for (int i = 1; i <= frames; ++i)
        events_.push_back({frame + i, Kind::Move, Engine::Lerp(from, to, static_cast<float>(i) / frames)});
    events_.push_back({frame + frames, Kind::Release, to});
}

void PointerGesture::Feed(Engine::InputState& input, std::int64_t frame) {
    std::size_t fed = 0;
    for (; fed < events_.size() && events_[fed].frame <= frame; ++fed) {
        const Event& event = events_[fed];
        switch (event.kind) {
            case Kind::Press: input.PointerDown(PointerId, event.at); break;
            case Kind::Move: input.PointerMove(PointerId, event.at); break;
            case Kind::Release: input.PointerUp(PointerId, event.at); break;
        }
    }
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(fed));
}

}  // namespace AutoPlay
