#include "game/util/CountdownTimer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include "game/shell/RequireLinks.h"

namespace Util {
namespace {

// "{0:D2}:{1:D2}:{2:D2}" of total hours, minutes and seconds: 6 hours show as
// 06:00:00, and past 99 hours the hours take three digits or more.
std::string FormatTimeSpan(std::chrono::seconds span) {
    const long long total = span.count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace

void CountdownTimer::Awake() {
    RequireLink(timeLabel, "CountdownTimer", "timeLabel");
    timeLabel->SetText("");
}

void CountdownTimer::BeginCountdown(const Engine::LocalDateTime& baseTime, const Engine::LocalDateTime& targetTime,
                                    Callback onTimeout) {
    const auto seconds = static_cast<double>(targetTime.ToSeconds() - baseTime.ToSeconds());
    BeginCountdown(std::chrono::duration<double>(seconds), std::move(onTimeout));
}

void CountdownTimer::BeginCountdown(std::chrono::duration<double> remaining, Callback onTimeout) {
    const double seconds = remaining.count();
    SetTimeSpan(std::chrono::seconds(static_cast<long long>(seconds)));
    OnTimeoutEvent = std::move(onTimeout);
    Show();
    Begin(IntervalSeconds, seconds, nullptr, [this] { OnInterval(); }, [this] { OnTimeout(); });
}

void CountdownTimer::Stop() {
    Timer::Stop();
    Hide();
}

void CountdownTimer::Show() {
    timeLabel->SetEnabled(true);
}

void CountdownTimer::Hide() {
    timeLabel->SetEnabled(false);
}

void CountdownTimer::OnInterval() { SetTimeSpan(myTimeSpan - intervalTimeSpan); }

void CountdownTimer::OnTimeout() {
    Hide();
    if (Callback callback = OnTimeoutEvent) callback();
}

// A countdown never shows less than zero: neither for a target already passed
// (shown for the one frame before it ends) nor when a restart shortened the
// shown time of a countdown that keeps running.
void CountdownTimer::SetTimeSpan(std::chrono::seconds span) {
    myTimeSpan = std::max(span, std::chrono::seconds(0));
    SetTimeText();
}

void CountdownTimer::SetTimeText() {
    timeLabel->SetText(FormatTimeSpan(myTimeSpan));
}

}  // namespace Util
