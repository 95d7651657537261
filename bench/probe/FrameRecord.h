#pragma once
#include <cstdint>

// What the frame probe reports of every presented frame, as the present begins.
struct FrameRecord {
    std::int64_t presentNs;     // CLOCK_MONOTONIC
    std::int64_t threadCpuNs;   // the presenting thread's CPU clock
    std::int64_t wakeNs;        // CLOCK_MONOTONIC at its last return from a delay or a present; 0 before any
    std::int64_t pictureDraws;  // textured draw calls since the previous present
};
