#pragma once
#include <string>
#include <vector>

// In a forked child: runs `command` (its program by path) with stdout and
// stderr to /dev/null, so that logging costs every measured program the same.
// Exits 127 when it cannot be run.
[[noreturn]] void ExecQuietly(const std::vector<std::string>& command);

// Runs `command` quietly to its end: its exit code, or -1 when it could not
// be run, was killed, or took longer than `timeoutSeconds` (it is then killed).
int RunQuietly(const std::vector<std::string>& command, int timeoutSeconds);
