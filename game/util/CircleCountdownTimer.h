#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/util/Timer.h"

namespace Util {

// A short countdown of whole seconds: the number on a label and a radial
// gauge, the filled image on its own object, that fills once per step. At
// the end both are hidden and the callback runs; 0 is never shown.
class CircleCountdownTimer : public Timer {
public:
    static constexpr const char* NotFilledError = "画像タイプをFilledにしてください";

    // Editor-set.
    Engine::Ref<Engine::Label> timeLabel;
    int setCount = 3;     // the countdown's seconds, and its first number
    int setInterval = 1;  // seconds per step of the number

    Engine::Image* TimeGauge() const { return timeGauge.Get(); }
    int LocalTime() const { return localTime; }

    // Counts setCount seconds. While a countdown is running its end time and
    // counts stay, but the shown number and the callback are replaced.
    void BeginCountdown(Callback onTimeout);
    void Stop() override;
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    void OnUpdate();
    void OnInterval();
    void OnTimeout();
    void ShowLocalTime();

    Engine::Ref<Engine::Image> timeGauge;
    int localTime = 0;
    Callback OnTimeoutEvent;
};

}  // namespace Util
