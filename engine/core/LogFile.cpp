#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

LogFile::~LogFile() { Close(); }

bool LogFile::Open(std::filesystem::path file, std::size_t maxBytes, std::string& error) {
    Close();
    // "e": the file is not inherited by what the game starts (a URL opener).
    std::FILE* opened = std::fopen(file.c_str(), "ae");
    if (!opened) {
        error = std::strerror(errno);
        return false;
    }
    std::fseek(opened, 0, SEEK_END);
    const long size = std::ftell(opened);
    file_ = opened;
    path_ = std::move(file);
    size_ = size > 0 ? static_cast<std::size_t>(size) : 0;
    maxBytes_ = maxBytes;
    return true;
}

void LogFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool LogFile::WriteLine(std::string_view line) {
    if (!file_) return false;
    if (size_ + line.size() + 1 > maxBytes_ && size_ > 0 && !Rotate()) return false;
    const bool isWritten = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                           std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (!isWritten) {
        Close();
        return false;
    }
    size_ += line.size() + 1;
    return true;
}

// When the old file cannot be moved aside it is started over instead: a log
// that may not grow past its limit loses its oldest lines first.
bool LogFile::Rotate() {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::path older = path_;
    older += ".1";
    std::filesystem::rename(path_, older, ignored);
    file_ = std::fopen(path_.c_str(), ignored ? "we" : "ae");
    size_ = 0;
    return file_ != nullptr;
}

}  // namespace Engine
