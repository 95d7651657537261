#pragma once
#include <string>
#include <vector>

// In a forked child: runs `command` (its program by path) with stdout and
// stderr to /dev/null, so that logging costs every measured program the same.
// Exits 127 when it cannot be run.
[[noreturn]] void ExecQuietly(const std::vector<std::string>& command);
