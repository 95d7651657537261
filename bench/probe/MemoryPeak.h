#pragma once
#include <optional>
#include <string>
#include <vector>

// Runs a program for a while, reading its resident memory every 20 ms (the
// peak is a moment of a few frames: a window opening over a scene), and its
// peak (VmHWM) just before stopping it. What it maps at its highest read is
// kept, to tell what the peak is made of.
class MemoryPeak {
public:
    struct Figures {
        double peak = 0;                                // MiB, the whole run
        double firstQuarterPeak = 0, lastQuarterPeak = 0;  // MiB, of the samples
        double peakSecond = 0;                          // when the highest read was
        std::string smapsAtPeak;                        // /proc/PID/smaps then
    };
    // None when the program could not be run or ended early. A display (":N")
    // given runs it there instead of on this process's.
    static std::optional<Figures> Measure(const std::vector<std::string>& command, int seconds, std::string& error,
                                          const std::string& display = {});
};
