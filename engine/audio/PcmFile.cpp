/*
 * Opens a WAV file for piecewise playback and reads its samples straight into the caller's buffer
 * with no conversion. Open checks the descriptor, lets ReadLayout find the format and samples
 * chunks, and builds a PcmFile only when that format matches the mixer's. The descriptor, the
 * samples' offset and the frame count are what outlives Open. Read turns a sample index into a
 * byte offset and uses pread, so calls share no file position.
 */
#include "engine/audio/PcmFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/audio/AudioSystem.h"

namespace Engine {
namespace {
static_assert(std::endian::native == std::endian::little, "WAV samples are read as they lie in the file");

constexpr std::uint16_t kPcm = 1;
constexpr int kMaxChunks = 64;  // a real file has a handful; more is garbage to stop at

// Built byte by byte, low byte first, so a header field needs no alignment: the bytes 0x80 0x3E
// give 0x3E80, which is 16000.
std::uint16_t U16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
std::uint32_t U32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Exactly `count` bytes at `offset`, or false.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t count) {
    auto* bytes = static_cast<unsigned char*>(into);
    std::size_t got = 0;
    // pread may give fewer bytes than asked, so the loop goes on from what it has; an interrupted
    // call is tried again, while 0 (the end of the file) or another error fails the whole read.
    while (got < count) {
        const ssize_t n = ::pread(fd, bytes + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

struct Layout {
    bool hasFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataOffset = 0, dataBytes = 0;
    bool hasData = false;
};

// Walks the RIFF chunks for "fmt " and "data"; false with the reason.
bool ReadLayout(int fd, std::uint64_t fileBytes, Layout& layout, std::string& error) {
    unsigned char head[12];
    if (fileBytes < sizeof head || !ReadAt(fd, 0, head, sizeof head)) {
        error = "is cut short before its header ends";
        return false;
    }
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
        error = "is not a WAV file";
        return false;
    }
    std::uint64_t at = sizeof head;
    for (int chunk = 0; chunk < kMaxChunks && at + 8 <= fileBytes && !(layout.hasFormat && layout.hasData); ++chunk) {
        unsigned char header[8];
        if (!ReadAt(fd, at, header, sizeof header)) break;
        const std::uint32_t size = U32(header + 4);
        // The sums are 64-bit, so a size near 4 GB cannot wrap round and pass the checks against
        // the file's length.
        const std::uint64_t body = at + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || body + sizeof fmt > fileBytes || !ReadAt(fd, body, fmt, sizeof fmt)) {
                error = "has a format chunk cut short";
                return false;
            }
            layout.hasFormat = true;
            layout.format = U16(fmt);
            layout.channels = U16(fmt + 2);
            layout.rate = U32(fmt + 4);
            layout.blockAlign = U16(fmt + 12);
            layout.bits = U16(fmt + 14);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (body + size > fileBytes) {
                error = "is cut short: its samples claim " + std::to_string(size) + " bytes, the file holds " +
                        std::to_string(fileBytes - body);
                return false;
            }
            layout.dataOffset = body;
            layout.dataBytes = size;
            layout.hasData = true;
        }
        // A 16-byte format chunk at 12 puts the next header at 12 + 8 + 16 = 36; a size of 5 steps
        // 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!layout.hasFormat || !layout.hasData) {
        error = layout.hasFormat ? "has no samples chunk" : "has no format chunk";
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<PcmFile> PcmFile::Open(const std::filesystem::path& file, Verdict& verdict, std::string& error) {
    // Set first, so a failure that names no other verdict counts as broken, an empty samples chunk
    // included.
    verdict = Verdict::Broken;
    // Not blocking: a FIFO put in the file's place would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot be opened: " + std::string(std::strerror(errno));
        return nullptr;
    }
    struct stat info {};
    Layout layout;
    // Asked of the open descriptor rather than the path, so the file checked is the one that will
    // be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a regular file";
    } else if (ReadLayout(fd, static_cast<std::uint64_t>(info.st_size), layout, error)) {
        const bool isMixerFormat = layout.format == kPcm && layout.channels == AudioSystem::kOutputChannels &&
                                   layout.rate == AudioSystem::kFrequency && layout.bits == 16 &&
                                   layout.blockAlign == 2;
        // An odd last byte is dropped; dataBytes comes from a 32-bit size, so half of it fits the
        // 32-bit frame count.
        const std::uint64_t frames = layout.dataBytes / 2;
        if (!isMixerFormat) {
            verdict = Verdict::OtherFormat;
            error = "is not 16-bit mono at " + std::to_string(AudioSystem::kFrequency) + " Hz";
        } else if (frames == 0) {
            error = "holds no samples";
        } else {
            verdict = Verdict::Ok;
            // The object owns fd from here and closes it when destroyed, so this return must skip
            // the close below. make_unique could not reach the private constructor.
            return std::unique_ptr<PcmFile>(new PcmFile(fd, layout.dataOffset, static_cast<std::uint32_t>(frames)));
        }
    }
    ::close(fd);
    return nullptr;
}

PcmFile::~PcmFile() { ::close(fd_); }

long PcmFile::Read(std::uint32_t first, std::int16_t* into, std::uint32_t count, std::string& error) const {
    if (first >= frames_) return 0;
    // With 1000 frames, first 900 and count 200, count becomes 100: 200 bytes from dataOffset_ +
    // 1800. The check above keeps the subtraction from wrapping.
    if (count > frames_ - first) count = frames_ - first;
    auto* bytes = reinterpret_cast<unsigned char*>(into);
    const std::size_t wanted = std::size_t{count} * 2;
    std::size_t got = 0;
    std::string failure;
    while (got < wanted) {
        const ssize_t n = ::pread(fd_, bytes + got, wanted - got, static_cast<off_t>(dataOffset_ + std::uint64_t{first} * 2 + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = std::strerror(errno);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // Samples already read win over an error met after them. 5 bytes count as 2 samples, and the
    // odd byte is read again when the caller goes on from there.
    if (got >= 2) return static_cast<long>(got / 2);  // what came; the rest is asked for again
    error = failure.empty() ? "the file was cut short while it played" : failure;
    return -1;
}

}  // namespace Engine
