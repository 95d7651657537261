/*
 * Forks the command, samples its resident set from /proc until the time is up, then reads the
 * kernel's own high-water mark and stops the child. The smaps text is a by-product of the sampling
 * loop, replaced only when the set has grown past the last read that was kept. The order at the
 * end matters: the status file has to be read before the child is reaped, because its /proc entry
 * goes with it. A child that ended by itself yields an error instead of figures.
 */
#include "MemoryPeak.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "QuietExec.h"
#include "Smaps.h"

namespace {

constexpr auto kStopGrace = std::chrono::seconds(5);
constexpr auto kReadEvery = std::chrono::milliseconds(20);
// Reading smaps takes a few milliseconds: it is read again only once the set
// has grown by this much since, and not more than every 100 ms.
constexpr long kSmapsStepKiB = 64;
constexpr auto kSmapsEvery = std::chrono::milliseconds(100);

// A field of /proc/PID/status in KiB ("VmHWM:", "VmRSS:").
std::optional<long> StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
    return std::nullopt;
}

double PeakOf(std::vector<long>::const_iterator from, std::vector<long>::const_iterator to) {
    return from == to ? 0.0 : static_cast<double>(*std::max_element(from, to)) / 1024.0;
}

// Reaps the child on finding it ended, so true comes only once: after it the pid must not be
// waited for or signalled again.
bool HasEnded(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; }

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

std::optional<MemoryPeak::Figures> MemoryPeak::Measure(const std::vector<std::string>& command, int seconds,
                                                      std::string& error, const std::string& display) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        ExecQuietly(command);
    }
    if (child < 0) {
        error = "no child process";
        return std::nullopt;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<long> samples;
    Figures figures;
    long smapsKiB = 0;
    // The ticks are counted from the start and not from the last wake-up, so a slow smaps read
    // does not shift the later samples.
    const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
    auto smapsRead = start - kSmapsEvery;
    for (auto next = start + kReadEvery; next < end; next += kReadEvery) {
        std::this_thread::sleep_until(next);
        const auto rss = StatusKiB(child, "VmRSS:");
        // An ended child that is not yet reaped has a status file without the Vm lines, so it just
        // gives no more samples.
        if (!rss) continue;
        samples.push_back(*rss);
        // With a read kept at 1000 KiB, a set of 1063 is passed over and one of 1064 is read.
        if (*rss < smapsKiB + kSmapsStepKiB || Clock::now() - smapsRead < kSmapsEvery) continue;
        smapsRead = Clock::now();
        if (std::string smaps = Smaps::Read(child); !smaps.empty()) {
            figures.smapsAtPeak = std::move(smaps);
            figures.peakSecond = std::chrono::duration<double>(smapsRead - start).count();
            smapsKiB = *rss;
        }
    }
    const std::optional<long> peak = StatusKiB(child, "VmHWM:");
    const bool endedEarly = HasEnded(child);
    if (!endedEarly) Stop(child);
    if (endedEarly || !peak) {
        error = command[0] + " ended before " + std::to_string(seconds) + " s";
        return std::nullopt;
    }
    // Ten samples give quarters of two; fewer than four give empty quarters, whose peaks are 0.
    const auto quarter = static_cast<std::ptrdiff_t>(samples.size() / 4);
    // The kernel brings VmHWM up to date lazily: a reading may pass it.
    const long highest = std::max(*peak, samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end()));
    figures.peak = static_cast<double>(highest) / 1024.0;
    figures.firstQuarterPeak = PeakOf(samples.begin(), samples.begin() + quarter);
    figures.lastQuarterPeak = PeakOf(samples.end() - quarter, samples.end());
    return figures;
}
