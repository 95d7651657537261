/*
 * Forks the command with its output discarded, lets it run for the given seconds, and reads its
 * peak from /proc. The order matters: the peak is read first, then the child is checked for an
 * early end, and stopped if it still runs.
 */
#include "MemoryPeak.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

constexpr auto kStopGrace = std::chrono::seconds(5);

// A line such as "VmHWM: 51200 kB" gives 51200 (50.0 MiB in the result), as stol skips the blanks
// and stops before the unit. A process that has ended but is not yet reaped has no such line.
std::optional<long> PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return std::nullopt;
}

// A true result also reaps the child, so its pid must not be signalled or waited for afterwards.
bool HasEnded(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; }

// Looks every 50 ms for up to 5 s after SIGTERM before it resorts to SIGKILL, which cannot be
// ignored.
void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
    while (std::chrono::steady_clock::now() < deadline)
        if (HasEnded(pid)) return;
        else std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

std::optional<double> MemoryPeak::Measure(const std::vector<std::string>& command, int seconds, std::string& error) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (child < 0) {
        error = "no child process";
        return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const std::optional<long> peak = PeakKiB(child);
    const bool endedEarly = HasEnded(child);
    if (!endedEarly) Stop(child);
    if (endedEarly || !peak) {
        error = command[0] + " ended before " + std::to_string(seconds) + " s";
        return std::nullopt;
    }
    return static_cast<double>(*peak) / 1024.0;
}
