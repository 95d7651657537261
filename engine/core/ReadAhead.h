#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace Engine {

// A cold start waits on the disk for every file its first frame needs, one
// after another. The files the last start read before its first drawn frame
// are kept in a list; the next start asks the kernel for all of them at once,
// on a thread of its own, so the reads the main thread makes find them cached.
// Nothing here can block or fail a start: a missing list or file is skipped,
// the list is bounded, and only regular files under the given folders are opened.
class ReadAhead {
public:
    static constexpr std::size_t kMaxFiles = 256;
    // Folders the list's paths are relative to, by a one-letter tag.
    using Roots = std::map<char, std::filesystem::path>;

    struct File {
        char root = 0;
        std::filesystem::path path;
        std::uintmax_t bytes = 0;  // 0: all of it
    };
    // Starts reading ahead from the first of `lists` that exists, and records
    // the files noted from now on; the files it reads ahead.
    static std::vector<File> Begin(const std::vector<std::filesystem::path>& lists, Roots roots);
    // A file the start reads (its first `bytes`; 0: all of it); ignored outside the roots or when not recording.
    static void Note(const std::filesystem::path& file, std::uintmax_t bytes = 0);
    // Stops recording and keeps what was read in `list` (replaced whole, so a kill leaves the old one or the new).
    static void Finish(const std::filesystem::path& list);
    // Waits for the reading thread (the program's end, or a test).
    static void Wait();
};

}  // namespace Engine
