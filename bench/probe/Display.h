#pragma once

// Windowed benchmarks need a display: without one, the program runs itself
// again under xvfb-run (as in CI) and does not return. Says so and exits 0
// when there is none to be had.
void EnsureDisplay(int argc, char** argv, const char* bench);
// "" on a real display, " under xvfb" on the virtual one.
const char* DisplayNote();
