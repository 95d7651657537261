#include "game/util/Timer.h"

#include <utility>

#include "engine/core/Time.h"

namespace Util {
namespace {

// A span of no length is already over: its progress is complete rather than
// the infinity or NaN a division would give.
float Ratio(double count, double span) { return span > 0 ? static_cast<float>(count / span) : 1.f; }

// Runs a copy, so a callback that begins the timer again (and so replaces the
// stored callback) never destroys the function it is running in.
void InvokeIfSet(const Timer::Callback& callback) {
    if (Timer::Callback copy = callback) copy();
}

}  // namespace

void Timer::Begin(double interval, double endTime, Callback onUpdateEvent, Callback intervalEvent,
                  Callback timeOverEvent) {
    if (isBegining) return;
    this->endTime = endTime;
    this->interval = interval;
    OnUpdateEvent = std::move(onUpdateEvent);
    IntervalEvent = std::move(intervalEvent);
    TimeoverEvent = std::move(timeOverEvent);
    isBegining = true;
}

void Timer::Pause() { isBegining = false; }

void Timer::Stop() {
    isBegining = false;
    timeoutProgressPercent = 1;
    intervalProgressPercent = 1;
    timeoverCount = 0;
    intervalCount = 0;
}

void Timer::Update() {
    if (isBegining) Count(Engine::Time::DeltaTime());
}

// The end comes at exactly the summed end time; an interval that completes in
// the same frame is not reported. An interval keeps its overshoot, so the
// interval callbacks fall on whole multiples of the interval (within a frame)
// however long the timer runs, and a countdown's label stays right.
void Timer::Count(double deltaTime) {
    timeoverCount += deltaTime;
    intervalCount += deltaTime;
    timeoutProgressPercent = Ratio(timeoverCount, endTime);
    intervalProgressPercent = Ratio(intervalCount, interval);
    InvokeIfSet(OnUpdateEvent);

    if (timeoverCount >= endTime) {
        Stop();
        InvokeIfSet(TimeoverEvent);
    } else if (intervalCount >= interval) {
        InvokeIfSet(IntervalEvent);
        intervalCount -= interval;
    }
}

}  // namespace Util
