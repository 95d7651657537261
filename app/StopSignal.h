#pragma once

// SIGTERM and SIGINT ask the run to stop at the end of the frame: the game
// saves, writes its state file if asked and exits, headless or windowed
// (headless has no window events through which a stop could come).
class StopSignal {
public:
    static void Install();
    // The signal received, or 0.
    static int Received();
};
