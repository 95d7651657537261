#pragma once
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"

// Each test plays its tweens on its own manager, made current for the test,
// in frames of an exactly representable length so times add up exactly.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 64;

    TweenFixture() { Engine::TweenManager::SetCurrent(&manager); }
    ~TweenFixture() override { Engine::TweenManager::SetCurrent(nullptr); }

    // Plays `seconds` in frames of kFrame (the last one shorter if needed).
    void Play(float seconds) {
        while (seconds > 0) {
            const float dt = seconds < kFrame ? seconds : kFrame;
            clock += dt;  // callbacks see the time at the frame's end
            manager.Advance(dt);
            seconds -= dt;
        }
    }

    Engine::TweenManager manager;
    float clock = 0;  // time played so far
};
