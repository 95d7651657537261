#pragma once
#include <sys/types.h>

#include <string>

// Windowed benchmarks need a display: without one, the program runs itself
// again under xvfb-run (as in CI) and does not return. Says so and exits 0
// when there is none to be had.
void EnsureDisplay(int argc, char** argv, const char* bench);
// "" on a real display, " under xvfb" on the virtual one.
const char* DisplayNote();

// A virtual display of its own (Xvfb), for a program run beside another: two
// windows on one display share one focus, and the game pauses without it.
class OwnDisplay {
public:
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    // ":N"; empty when no server could be started.
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};
