#pragma once
#include <cstdint>

namespace Engine {

// Frame timing as the game reads it. Times are scaled game time unless named
// otherwise; nothing counts while the app is paused.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float DeltaTime();          // the frame's (or, in a physics step, the step's) time
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static double RunningTime();       // scaled seconds since start
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace Engine
