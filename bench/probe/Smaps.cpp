/*
 * Turns the text of a process's smaps into resident KiB per kind of mapping, and compares two such
 * tables. Sum walks the text line by line: a header sets the current row through Describe, and the
 * Rss line that follows adds to that row, so mappings with the same label end in one sum. Read
 * only fetches the text, which can therefore be summed after the process is gone.
 */
#include "Smaps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr long kThreadStackKiB = 8 * 1024;  // glibc's default, without its guard page

struct Mapping {
    std::string what;
    bool isValid = false;
};

// "7f..-7f.. r-xp 00000000 08:01 1234   /usr/lib/libfoo.so" → "libfoo.so (code)".
Mapping Describe(const std::string& line, const std::string& program) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    if (!(fields >> range >> permissions >> offset >> device >> inode)) return {};
    const auto dash = range.find('-');
    if (dash == std::string::npos || permissions.size() < 4) return {};
    std::getline(fields >> std::ws, path);
    // Both ends are hexadecimal, and strtoull stops at the dash: 7f0000000000-7f0000800000 is
    // 0x800000 bytes, or 8192 KiB, which without a path is labelled as a thread stack by its size
    // alone.
    const long kib = static_cast<long>((std::strtoull(range.c_str() + dash + 1, nullptr, 16) -
                                        std::strtoull(range.c_str(), nullptr, 16)) / 1024);
    if (path.empty()) return {kib == kThreadStackKiB ? "thread stacks" : "anonymous", true};
    if (path.front() == '[') return {path, true};
    std::string name = path.substr(path.rfind('/') + 1);
    if (name == program) name = "the program";
    // Execute is looked at before write: r-xp is code, rw-p data and r--p read-only.
    const char* kind = permissions[2] == 'x' ? " (code)" : permissions[1] == 'w' ? " (data)" : " (read-only)";
    return {name + kind, true};
}

}  // namespace

std::string Smaps::Read(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps");
    std::ostringstream text;
    text << file.rdbuf();
    return file ? text.str() : std::string();
}

Smaps::Rows Smaps::Sum(const std::string& smaps, const std::string& program) {
    Rows rows;
    std::istringstream lines(smaps);
    std::string current;
    for (std::string line; std::getline(lines, line);) {
        // A mapping's header starts with its address range; its fields with a capitalised name.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            const Mapping mapping = Describe(line, program);
            // A header that cannot be parsed clears the row, or its Rss would be added to the
            // mapping before it.
            current = mapping.isValid ? mapping.what : std::string();
        } else if (!current.empty() && line.rfind("Rss:", 0) == 0) {
            rows[current] += std::atol(line.c_str() + 4);
        }
    }
    return rows;
}

std::vector<Smaps::Difference> Smaps::Compare(const Rows& first, const Rows& second, long minimum) {
    std::set<std::string> names;
    for (const auto* rows : {&first, &second})
        for (const auto& [name, kib] : *rows) names.insert(name);
    std::vector<Difference> shown;
    Difference rest{"the rest"};
    for (const std::string& name : names) {
        const auto a = first.find(name), b = second.find(name);
        // A name found in one table only counts as 0 KiB in the other.
        Difference row{name, a == first.end() ? 0 : a->second, b == second.end() ? 0 : b->second};
        if (std::labs(row.ofFirst - row.ofSecond) >= minimum) {
            shown.push_back(row);
        } else {
            rest.ofFirst += row.ofFirst;
            rest.ofSecond += row.ofSecond;
        }
    }
    std::sort(shown.begin(), shown.end(), [](const Difference& x, const Difference& y) {
        return std::labs(x.ofFirst - x.ofSecond) > std::labs(y.ofFirst - y.ofSecond);
    });
    // Added after the sort so that it stays last, even when both its sums are 0.
    shown.push_back(rest);
    return shown;
}
