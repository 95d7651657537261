#pragma once
#include <optional>
#include <string>
#include <vector>

// Runs a program for a while, reading its resident memory every second, and
// its peak (VmHWM) just before stopping it.
class MemoryPeak {
public:
    struct Figures {
        double peak = 0;                                // MiB, the whole run
        double firstQuarterPeak = 0, lastQuarterPeak = 0;  // MiB, of the samples
    };
    // None when the program could not be run or ended early. A display (":N")
    // given runs it there instead of on this process's.
    static std::optional<Figures> Measure(const std::vector<std::string>& command, int seconds, std::string& error,
                                          const std::string& display = {});
};
