#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// An append-only text file that stays small: past its limit it becomes
// "<file>.1" (replacing the older one) and a fresh file starts, so the two
// together never hold much more than twice the limit. Each line is flushed
// as it is written, so a kill loses none.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False, with the reason in `error`, when the file cannot be opened for appending.
    bool Open(std::filesystem::path file, std::size_t maxBytes, std::string& error);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // False once a write failed (a full disk): the file is closed then.
    bool WriteLine(std::string_view line);

private:
    bool Rotate();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0, maxBytes_ = 0;
};

}  // namespace Engine
