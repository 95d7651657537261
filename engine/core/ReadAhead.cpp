#include "engine/core/ReadAhead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace Engine {
namespace {
struct Entry {
    char root = 0;
    std::uintmax_t bytes = 0;
    std::string relative;
    bool operator==(const Entry&) const = default;
};

struct State {
    std::mutex lock;
    bool isRecording = false;
    ReadAhead::Roots roots;
    std::vector<Entry> read;      // in the order the start read them
    std::vector<Entry> previous;  // the list this start began from
    std::thread reader;
    ~State() {
        if (reader.joinable()) reader.join();
    }
};

State& Current() {
    static State state;
    return state;
}

// The list names files only below its roots: a path that climbs out is not one of ours.
bool IsInsideRoot(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    for (const auto& part : std::filesystem::path(relative))
        if (part == "..") return false;
    return true;
}

// Lines of "<root tag> <bytes> <relative path>"; anything else, or past the bound, is skipped.
std::vector<Entry> ReadList(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    std::ifstream in(file);
    std::string line;
    while (entries.size() < ReadAhead::kMaxFiles && std::getline(in, line)) {
        if (line.size() > 4096) continue;
        std::istringstream fields(line);
        Entry entry;
        if (!(fields >> entry.root >> entry.bytes >> std::ws)) continue;
        std::getline(fields, entry.relative);
        if (IsInsideRoot(entry.relative)) entries.push_back(std::move(entry));
    }
    return entries;
}

// Asks the kernel to read a file into the page cache; returns without waiting for the disk.
void Prefetch(const std::filesystem::path& file, std::uintmax_t bytes) {
    // Not blocking on a FIFO or a device someone put in place of a file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        ::posix_fadvise(fd, 0, static_cast<off_t>(bytes), POSIX_FADV_WILLNEED);
    ::close(fd);
}
}  // namespace

std::vector<ReadAhead::File> ReadAhead::Begin(const std::vector<std::filesystem::path>& lists, Roots roots) {
    State& state = Current();
    Wait();
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& list : lists)
        if (!list.empty() && std::filesystem::is_regular_file(list, error)) {
            entries = ReadList(list);
            break;
        }
    std::vector<File> files;
    for (const auto& entry : entries)
        if (auto root = roots.find(entry.root); root != roots.end() && !root->second.empty())
            files.push_back({entry.root, root->second / entry.relative, entry.bytes});
    {
        std::lock_guard guard(state.lock);
        state.isRecording = true;
        state.roots = std::move(roots);
        state.read.clear();
        state.previous = std::move(entries);
    }
    if (files.empty()) return files;
    try {
        state.reader = std::thread([files] {
            for (const auto& file : files) Prefetch(file.path, file.bytes);
        });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("Files are not read ahead: ") + e.what());  // the start goes on without
    }
    return files;
}

void ReadAhead::Note(const std::filesystem::path& file, std::uintmax_t bytes) {
    State& state = Current();
    std::lock_guard guard(state.lock);
    if (!state.isRecording || state.read.size() >= kMaxFiles) return;
    // The innermost root names it: one folder may lie inside another.
    std::optional<Entry> entry;
    for (const auto& [tag, root] : state.roots) {
        if (root.empty()) continue;
        std::string relative = file.lexically_relative(root).generic_string();
        if (!IsInsideRoot(relative) || relative == ".") continue;
        if (!entry || relative.size() < entry->relative.size()) entry = Entry{tag, bytes, std::move(relative)};
    }
    if (!entry) return;
    for (const auto& seen : state.read)
        if (seen.root == entry->root && seen.relative == entry->relative) return;
    state.read.push_back(std::move(*entry));
}

void ReadAhead::Finish(const std::filesystem::path& list) {
    State& state = Current();
    std::vector<Entry> read;
    {
        std::lock_guard guard(state.lock);
        if (!state.isRecording) return;
        state.isRecording = false;
        read = std::move(state.read);
        if (read == state.previous || read.empty() || list.empty()) return;
    }
    std::string text;
    for (const auto& entry : read)
        text += std::string(1, entry.root) + " " + std::to_string(entry.bytes) + " " + entry.relative + "\n";
    auto partial = list;
    partial += ".partial";
    std::error_code error;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, error);
            return;  // a full disk costs the next start its read-ahead, nothing more
        }
    }
    std::filesystem::rename(partial, list, error);
    if (error) std::filesystem::remove(partial, error);
}

void ReadAhead::Wait() {
    State& state = Current();
    if (state.reader.joinable()) state.reader.join();
}

}  // namespace Engine
