#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A WAV file of 16-bit mono samples at the mixer's rate, read in pieces
// from wherever asked. Opening checks it as a clip's file is checked (the
// header, the format, the samples within the file) and refuses a FIFO, a
// device or a folder without waiting on it.
class PcmFile {
public:
    enum class Verdict {
        Ok,
        OtherFormat,  // a sound, but not in the mixer's format: a whole clip converts it
        Broken,       // missing, unreadable, cut short or garbled
    };

    // Opens and checks `file`; none with the verdict and the reason otherwise.
    static std::unique_ptr<PcmFile> Open(const std::filesystem::path& file, Verdict& verdict, std::string& error);

    ~PcmFile();
    PcmFile(const PcmFile&) = delete;
    PcmFile& operator=(const PcmFile&) = delete;

    std::uint32_t Frames() const { return frames_; }
    // Reads up to `count` samples from sample `first` on (stopping at the
    // end); how many were read, -1 with the reason when the file could not
    // give them (it was cut short or failed since it was opened).
    long Read(std::uint32_t first, std::int16_t* into, std::uint32_t count, std::string& error) const;

private:
    PcmFile(int fd, std::uint64_t dataOffset, std::uint32_t frames) : fd_(fd), dataOffset_(dataOffset), frames_(frames) {}

    int fd_;
    std::uint64_t dataOffset_;
    std::uint32_t frames_;
};

}  // namespace Engine
