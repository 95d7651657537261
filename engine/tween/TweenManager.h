#pragma once
#include <memory>
#include <vector>

namespace Engine {

class TweenNode;

// Owns the free-standing tweens and sequences and plays them, once per frame,
// by the frame's scaled time (or its real time, for a tween that asks). The runtime makes one current; tween builders
// register with the current one. A tween created during Advance (from a
// callback) first moves on the next frame; killed tweens leave the list after
// the frame's pass, so callbacks may create, kill and complete tweens freely.
class TweenManager {
public:
    TweenManager() = default;
    // Drops its tweens without their callbacks: at this point the objects
    // those callbacks would reach may already be gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager that builders use: the one set last, else a process default.
    static TweenManager& Current();
    static void SetCurrent(TweenManager* manager);  // nullptr: back to the default

    // One frame: kills tweens whose target is gone, then advances the playing
    // ones, by the scaled frame time `dt` or, for those that ignore the time
    // scale, by the real frame time `unscaledDt`.
    void Advance(float dt, float unscaledDt);
    void Advance(float dt);

    // Each returns how many free-standing tweens it killed.
    int Kill(int id, bool complete = false);
    int KillTweensOf(const void* target, bool complete = false);
    int KillAll(bool complete = false);

    // Free-standing tweens and sequences still alive.
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    void Add(std::shared_ptr<TweenNode> node);
    bool IsRefusedInsideCallback() const;
    void AdvanceBy(float dt, float unscaledDt);

    template <class Match>
    int KillMatching(const Match& match, bool complete);
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> tweens_;
    std::vector<std::shared_ptr<TweenNode>> addedWhileAdvancing_;
    bool isAdvancing_ = false;
};

}  // namespace Engine
