/*
 * Starts a program with a library preloaded and a pipe whose write end it inherits, told by number
 * in the environment, then reads fixed-size records from the other end. The parent closes its own
 * copy of the write end, as otherwise the child's exit could never show as end of file in Next.
 * MillisecondsToPictures takes its records through Next, so both draw on one stream and a record
 * passed over is gone.
 */
#include "ProbedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "QuietExec.h"

std::int64_t ProbedRun::MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

ProbedRun::ProbedRun(const std::string& probeLibrary, const std::vector<std::string>& command) {
    int fds[2];
    // Without a pipe child_ and fd_ stay -1, and Next then returns none at once.
    if (::pipe(fds) != 0) return;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    startNs_ = MonotonicNs();
    child_ = ::fork();
    if (child_ == 0) {
        ::close(fds[0]);
        ::setenv("LD_PRELOAD", probeLibrary.c_str(), 1);
        ::setenv("RINGTOSS_PROBE_FD", std::to_string(fds[1]).c_str(), 1);
        ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 0);  // a sanitized build lets the probe load first
        ExecQuietly(command);
    }
    ::close(fds[1]);
    fd_ = fds[0];
}

ProbedRun::~ProbedRun() {
    if (fd_ >= 0) ::close(fd_);
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
}

std::optional<FrameRecord> ProbedRun::Next(int timeoutMilliseconds) {
    if (child_ <= 0 || fd_ < 0) return std::nullopt;
    FrameRecord record{};
    auto* into = reinterpret_cast<char*>(&record);
    std::size_t got = 0;
    // A read may bring part of a record. The timeout holds for each wait, not for the whole
    // record.
    while (got < sizeof record) {
        pollfd wait{fd_, POLLIN, 0};
        if (::poll(&wait, 1, timeoutMilliseconds) != 1) return std::nullopt;
        const ssize_t n = ::read(fd_, into + got, sizeof record - got);
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return record;
}

std::optional<double> ProbedRun::MillisecondsToPictures(std::int64_t pictures, int timeoutMilliseconds) {
    const std::int64_t deadline = MonotonicNs() + std::int64_t{timeoutMilliseconds} * 1000000;
    while (MonotonicNs() < deadline) {
        // The division drops fractions, so 0.4 ms left would become a poll of 0; the added 1 makes
        // it wait 1 ms.
        const auto record = Next(static_cast<int>((deadline - MonotonicNs()) / 1000000) + 1);
        if (!record) return std::nullopt;
        if (record->pictureDraws >= pictures) return static_cast<double>(record->presentNs - startNs_) / 1e6;
    }
    return std::nullopt;
}
