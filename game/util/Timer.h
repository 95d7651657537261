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
    // Seconds, kept in double precision: a count of hours in float steps of
    // a frame would drift by minutes.
    double TimeoverCount() const { return timeoverCount; }
    double IntervalCount() const { return intervalCount; }
    double EndTime() const { return endTime; }
    double Interval() const { return interval; }
    bool IsBegining() const { return isBegining; }

    // Ignored entirely while counting. The counts are not reset, so a paused
    // timer continues from where it stood.
    void Begin(double interval, double endTime, Callback onUpdateEvent, Callback intervalEvent, Callback timeOverEvent);
    // Stops counting and keeps the counts.
    void Pause();
    // Stops counting and resets the counts; never calls the time-over callback.
    virtual void Stop();

protected:
    void Update() override;

private:
    void Count(double deltaTime);

    float timeoutProgressPercent = 0;
    float intervalProgressPercent = 0;
    double timeoverCount = 0;
    double intervalCount = 0;
    double endTime = 0;
    double interval = 0;
    bool isBegining = false;
    Callback OnUpdateEvent;
    Callback IntervalEvent;
    Callback TimeoverEvent;
};

}  // namespace Util
