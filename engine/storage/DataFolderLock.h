#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// One running game per data folder: two that saved over one store would each
// put their own record over the other's, and the last to save would win
// silently. The lock is an advisory lock on a file in the folder, held while
// this lives and let go by the system when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "ringtoss.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock (making the folder if need be); false, with
    // `error` saying why, when another process holds it.
    bool Take(const std::filesystem::path& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace Engine
