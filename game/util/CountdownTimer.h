#pragma once
#include <chrono>

#include "engine/core/Ref.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Label.h"
#include "game/util/Timer.h"

namespace Util {

// Shows the time left to a target as total hours, minutes and seconds
// ("25:01:01"), counting it down once a second; at the end it hides its label
// and calls back.
class CountdownTimer : public Timer {
public:
    // Editor-set: the label that shows the remaining time.
    Engine::Ref<Engine::Label> timeLabel;

    std::chrono::seconds MyTimeSpan() const { return myTimeSpan; }
    std::chrono::seconds IntervalTimeSpan() const { return intervalTimeSpan; }

    // Counts down from targetTime - baseTime. While a countdown is running its
    // end time and counts stay, but the shown time and the callback are replaced.
    void BeginCountdown(const Engine::LocalDateTime& baseTime, const Engine::LocalDateTime& targetTime,
                        Callback onTimeout);
    // The same for a span given directly, fractions of a second included.
    void BeginCountdown(std::chrono::duration<double> remaining, Callback onTimeout);
    void Stop() override;
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    static constexpr int IntervalSeconds = 1;

    void OnInterval();
    void OnTimeout();
    void SetTimeSpan(std::chrono::seconds span);
    void SetTimeText();

    std::chrono::seconds myTimeSpan{0};
    const std::chrono::seconds intervalTimeSpan{IntervalSeconds};
    Callback OnTimeoutEvent;
};

}  // namespace Util
