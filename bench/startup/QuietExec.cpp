/*
 * Redirects the output, then replaces the process by execv, which searches no PATH and leaves
 * descriptors without close-on-exec open.
 */
#include "QuietExec.h"

#include <fcntl.h>
#include <unistd.h>

void ExecQuietly(const std::vector<std::string>& command) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}
