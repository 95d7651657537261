/*
 * Measures across two processes: the parent notes the clock and forks, the child execs the command
 * with the probe preloaded, and the probe's own clock reading comes back through a pipe. The
 * parent subtracts the two, then kills and reaps the child whether or not a reading came.
 */
#include "FirstPresentTimer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietExec.h"

namespace {

constexpr int kTimeoutMilliseconds = 20000;

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The child: the probe preloaded and its report descriptor named.
[[noreturn]] void Exec(const std::vector<std::string>& command, const std::string& probe, int reportFd) {
    ::setenv("LD_PRELOAD", probe.c_str(), 1);
    ::setenv("RINGTOSS_PRESENT_FD", std::to_string(reportFd).c_str(), 1);
    ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 0);  // a sanitized build lets the probe load first
    ExecQuietly(command);
}

}  // namespace

std::optional<double> FirstPresentTimer::Time(const std::vector<std::string>& command) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = std::string("no pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // Read before the fork, so that making the process counts: 5000000000 here and 5180000000 from
    // the probe give 180 ms.
    const std::int64_t start = MonotonicNanoseconds();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        Exec(command, probe_, fds[1]);
    }
    ::close(fds[1]);
    std::optional<double> milliseconds;
    // The parent's own write end is closed by now, so a child that exits without presenting hangs
    // up the pipe and ends the wait early; the read then falls short and no time is set.
    pollfd wait{fds[0], POLLIN, 0};
    std::int64_t presented = 0;
    if (child > 0 && ::poll(&wait, 1, kTimeoutMilliseconds) == 1 &&
        ::read(fds[0], &presented, sizeof presented) == sizeof presented)
        milliseconds = static_cast<double>(presented - start) / 1e6;
    else
        error_ = command[0] + " presented no frame within " + std::to_string(kTimeoutMilliseconds) + " ms";
    ::close(fds[0]);
    // After a failed fork child is -1, and kill with -1 would signal every process this user may
    // signal.
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return milliseconds;
}
