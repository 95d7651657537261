#pragma once

namespace Engine {

// A place on a tween's timeline. Every event of a tween (a start, a loop end,
// a sequence callback) sits at an instant; the playhead rests just before or
// just after it, so an event that lies exactly where a frame stops fires once,
// and fires again only when playback crosses it the other way.
struct Playhead {
    double time = 0;
    bool after = false;  // the events at `time` have been passed going forward

    friend constexpr bool operator==(Playhead, Playhead) = default;
    friend constexpr bool operator<(Playhead a, Playhead b) {
        return a.time < b.time || (a.time == b.time && !a.after && b.after);
    }
};

// The playhead has not yet reached the event at `time`.
constexpr bool Precedes(Playhead p, double time) { return p.time < time || (p.time == time && !p.after); }
// The playhead has passed the event at `time`.
constexpr bool Follows(Playhead p, double time) { return !Precedes(p, time); }

}  // namespace Engine
