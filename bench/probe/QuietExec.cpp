/*
 * Turns a forked child into a program whose output goes to /dev/null, and builds on that a run
 * with a time limit, polling the child because a blocking wait could not notice the limit.
 */
#include "QuietExec.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

void ExecQuietly(const std::vector<std::string>& command) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int RunQuietly(const std::vector<std::string>& command, int timeoutSeconds) {
    const pid_t child = ::fork();
    if (child == 0) ExecQuietly(command);
    if (child < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit code, hence -1; 127 can mean that execv failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
