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

// A fresh folder that goes, with everything in it, when its holder does.
class Folder {
public:
    explicit Folder(const std::string& what) : path_(FreshDirectory(what)) {}
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace TestFolders
