#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace TestFolders {

// An empty folder of its own under the system's temporary one, for a test's
// data or assets: "ringtoss-<what>-<pid>-<n>", new on every call.
inline std::filesystem::path FreshDirectory(const std::string& what) {
    static std::atomic<int> counter = 0;
    auto directory = std::filesystem::temp_directory_path() /
                     ("ringtoss-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

}  // namespace TestFolders
