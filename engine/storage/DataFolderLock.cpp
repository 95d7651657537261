#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// A folder the lock file cannot be made in (read-only, full) is no second
// instance: the store copes with such a folder itself, so the game goes on.
bool DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const auto file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
        return true;
    }
    const int why = errno;
    ::close(fd);
    if (why != EWOULDBLOCK) return true;
    error = "another Ring Toss is running on the data folder " + folder.string() +
            "; only one game at a time can save there";
    return false;
}

}  // namespace Engine
