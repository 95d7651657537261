#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A process's resident memory by what is mapped, from /proc/PID/smaps: each
// library's and the program's code, read-only data and data, the heap, the
// thread stacks and the other anonymous maps (malloc's arenas of threads
// other than the main one, its large blocks, the driver's buffers).
class Smaps {
public:
    using Rows = std::map<std::string, long>;  // KiB resident, by "what (kind)"

    // The whole text of /proc/PID/smaps; empty when it cannot be read.
    static std::string Read(pid_t pid);
    // The text summed by mapping; `program` is the executable's file name, shown as "the program".
    static Rows Sum(const std::string& smaps, const std::string& program);

    struct Difference {
        std::string what;
        long ofFirst = 0, ofSecond = 0;  // KiB
    };
    // The rows whose resident sizes differ by at least `minimum` KiB, largest
    // difference first, and one row for the rest.
    static std::vector<Difference> Compare(const Rows& first, const Rows& second, long minimum);
};
