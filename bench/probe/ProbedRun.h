#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FrameRecord.h"

// Runs a program (quietly) with the frame probe preloaded and reads what it
// reports of each presented frame. The program is killed when this goes.
class ProbedRun {
public:
    ProbedRun(const std::string& probeLibrary, const std::vector<std::string>& command);
    ~ProbedRun();
    ProbedRun(const ProbedRun&) = delete;
    ProbedRun& operator=(const ProbedRun&) = delete;

    // CLOCK_MONOTONIC just before the process was made.
    std::int64_t StartNs() const { return startNs_; }
    // The next presented frame, or none when nothing came within the time.
    std::optional<FrameRecord> Next(int timeoutMilliseconds);
    // The first presented frame that draws at least `pictures` pictures: its time from the start, in ms.
    std::optional<double> MillisecondsToPictures(std::int64_t pictures, int timeoutMilliseconds);

    static std::int64_t MonotonicNs();

private:
    pid_t child_ = -1;
    int fd_ = -1;
    std::int64_t startNs_ = 0;
};
