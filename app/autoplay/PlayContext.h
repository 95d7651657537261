#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace AutoPlay {

class AutoPlayRecord;
class PointerGesture;

// What a scene player has at hand in one frame: the frame, its finger, its
// own dice (apart from the game's random source, so that the game draws what
// it would draw for a person), its record and its skill.
class PlayContext {
public:
    PlayContext(std::int64_t frame, PointerGesture& gesture, std::mt19937_64& random, AutoPlayRecord& record,
                float skill);

    std::int64_t Frame() const { return frame_; }
    PointerGesture& Gesture() const { return gesture_; }
    AutoPlayRecord& Record() const { return record_; }
    // The share of throws that are aimed.
    float Skill() const { return skill_; }

    // Uniform in [lo, hi], the same on every standard library.
    int RandomInt(int lo, int hi) const;
    float RandomFloat(float lo, float hi) const;
    bool Chance(float probability) const;

    // What the player does, logged at info level with the frame.
    void Say(const std::string& what) const;
    // Taps the UI object of that name now, if a tap would reach it.
    bool Tap(const std::string& name) const;

private:
    std::int64_t frame_;
    PointerGesture& gesture_;
    std::mt19937_64& random_;
    AutoPlayRecord& record_;
    float skill_;
};

}  // namespace AutoPlay
