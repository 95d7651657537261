#pragma once
#include <optional>
#include <string>
#include <vector>

// Runs a program for a while and reads its peak resident memory (VmHWM) just
// before stopping it.
class MemoryPeak {
public:
    // MiB, or none when the program could not be run or ended early.
    static std::optional<double> Measure(const std::vector<std::string>& command, int seconds, std::string& error);
};
