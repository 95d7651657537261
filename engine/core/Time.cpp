/*
 * Gives game code its frame timing by forwarding each static call to the clock of the current
 * Runtime.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// With no runtime, reads see one shared default clock, such as a time scale of 1.
Runtime::Clock& Now() {
    static Runtime::Clock none;
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Timing() : none;
}
}  // namespace

// Inside a physics step this is 0.02, whatever the frame took.
float Time::DeltaTime() { return Now().inPhysicsStep ? kFixedDeltaTime : Now().deltaTime; }
float Time::UnscaledDeltaTime() { return Now().unscaledDeltaTime; }
double Time::RunningTime() { return Now().runningTime; }
float Time::TimeScale() { return Now().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::FrameCount() { return Now().frameCount; }
int Time::TargetFrameRate() { return Now().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Now().targetFrameRate = fps; }
int Time::VSyncCount() { return Now().vSyncCount; }
void Time::SetVSyncCount(int count) { Now().vSyncCount = count; }

}  // namespace Engine
