/*
 * Drives a number and a gauge from the base timer's per-frame, interval and end callbacks.
 * BeginCountdown resets the number and shows both parts before it starts the timer. At the end the
 * base calls the virtual Stop, which hides them, and then OnTimeout.
 */
#include "game/util/CircleCountdownTimer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/RequireLinks.h"

namespace Util {

// Without a filled image the gauge shows no progress; the countdown itself
// still runs and calls back.
void CircleCountdownTimer::Awake() {
    timeGauge = Object().GetComponent<Engine::Image>();
    if (!timeGauge || timeGauge->Type() != Engine::ImageType::Filled) Engine::Log::Error(NotFilledError);
    RequireLink(timeLabel, "CircleCountdownTimer", "timeLabel");
}

void CircleCountdownTimer::BeginCountdown(Callback onTimeout) {
    localTime = setCount;
    ShowLocalTime();
    OnTimeoutEvent = std::move(onTimeout);
    Show();
    // With setCount 3 and setInterval 1, the number drops to 2 and then 1; the third second is the
    // end, which reports no interval.
    Begin(setInterval, setCount, [this] { OnUpdate(); },
          [this] { OnInterval(); }, [this] { OnTimeout(); });
}

void CircleCountdownTimer::Stop() {
    Timer::Stop();
    Hide();
}

void CircleCountdownTimer::Show() {
    if (Engine::Image* gauge = timeGauge.Get()) gauge->SetEnabled(true);
    timeLabel->SetEnabled(true);
}

void CircleCountdownTimer::Hide() {
    if (Engine::Image* gauge = timeGauge.Get()) gauge->SetEnabled(false);
    timeLabel->SetEnabled(false);
}

// Empty to full within each step, empty again after each step's callback.
void CircleCountdownTimer::OnUpdate() {
    if (Engine::Image* gauge = timeGauge.Get()) gauge->SetFillAmount(std::min(IntervalProgressPercent(), 1.f));
}

void CircleCountdownTimer::OnInterval() {
    --localTime;
    ShowLocalTime();
}

void CircleCountdownTimer::OnTimeout() {
    Hide();
    // Calls a copy, because the callback may begin a new countdown and so replace OnTimeoutEvent
    // while it runs.
    if (Callback callback = OnTimeoutEvent) callback();
}

void CircleCountdownTimer::ShowLocalTime() {
    timeLabel->SetText(std::to_string(localTime));
}

}  // namespace Util
