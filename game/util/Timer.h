#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Util {

// Counts the engine's scaled frame time up to an end time, with a callback at
// every interval and one at the end. Nothing counts while the app is paused
// and nothing is persisted.
class Timer : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // Ratios, 1.0 at the end; the interval one may pass 1 in the frame an interval completes.
    float TimeoutProgressPercent() const { return timeoutProgressPercent; }
    float IntervalProgressPercent() const { return intervalProgressPercent; }
    float TimeoverCount() const { return timeoverCount; }
    float IntervalCount() const { return intervalCount; }
    float EndTime() const { return endTime; }
    float Interval() const { return interval; }
    bool IsBegining() const { return isBegining; }

    // Ignored entirely while counting. The counts are not reset, so a paused
    // timer continues from where it stood.
    void Begin(float interval, float endTime, Callback onUpdateEvent, Callback intervalEvent, Callback timeOverEvent);
    // Stops counting and keeps the counts.
    void Pause();
    // Stops counting and resets the counts; never calls the time-over callback.
    virtual void Stop();

protected:
    void Update() override;

private:
    void Count(float deltaTime);

    float timeoutProgressPercent = 0;
    float intervalProgressPercent = 0;
    float timeoverCount = 0;
    float intervalCount = 0;
    float endTime = 0;
    float interval = 0;
    bool isBegining = false;
    Callback OnUpdateEvent;
    Callback IntervalEvent;
    Callback TimeoverEvent;
};

}  // namespace Util
