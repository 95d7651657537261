// The browser's build has no libpng: SDL_image decodes its pictures.
#if !defined(__EMSCRIPTEN__)
#include "engine/assets/PngReader.h"

#include <SDL.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace Engine {

// Frees libpng's reading state for a picture that was opened but never decoded; when there is
// none, the call does nothing.
struct PngReader::Image {
    png_image png{};
    ~Image() { png_image_free(&png); }
};

namespace {
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The file's bytes, read without blocking on anything but a regular file; false with the reason.
bool ReadWhole(const std::filesystem::path& file, std::vector<unsigned char>& bytes, std::string& error) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang. O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot be opened: " + std::string(std::strerror(errno));
        return false;
    }
    struct stat info {};
    bool isRead = false;
    // Asks about the open descriptor, not the path, so the file tested is the one that is read
    // even if the path is replaced in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > PngReader::kMaxFileBytes) {
        error = "is larger than " + std::to_string(PngReader::kMaxFileBytes >> 20) + " MB";
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, or be interrupted by a signal, so it is
        // repeated until the size is reached. End of file and any other error both stop it with
        // what has arrived.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);  // a file cut short while read is then a damaged PNG
        isRead = true;
    }
    ::close(fd);
    return isRead;
}
}  // namespace

// libpng refuses a png_image whose version is not set before reading begins.
PngReader::PngReader() : image_(std::make_unique<Image>()) { image_->png.version = PNG_IMAGE_VERSION; }
PngReader::~PngReader() = default;

bool PngReader::IsPng() const {
    return bytes_.size() >= sizeof kSignature && std::memcmp(bytes_.data(), kSignature, sizeof kSignature) == 0;
}

// Reads the whole file into bytes_ but only the PNG's header through libpng; the pixels wait for
// Decode or DecodeRows. libpng keeps pointing into bytes_, so the bytes must stay unchanged until
// then.
bool PngReader::Open(const std::filesystem::path& file, std::uint32_t maxSide, std::string& error) {
    if (!ReadWhole(file, bytes_, error)) return false;
    if (!IsPng()) {
        error = "is not a PNG";
        return false;
    }
    if (!png_image_begin_read_from_memory(&image_->png, bytes_.data(), bytes_.size())) {
        error = std::string("is a damaged PNG: ") + image_->png.message;
        return false;
    }
    // Tested before room for pixels is made, so a small file declaring huge sides costs no memory
    // for them. It also keeps both sides within int for an ordinary maxSide such as 4096.
    if (image_->png.width < 1 || image_->png.height < 1 || image_->png.width > maxSide || image_->png.height > maxSide) {
        error = "declares " + std::to_string(image_->png.width) + " x " + std::to_string(image_->png.height) +
                " pixels, beyond " + std::to_string(maxSide) + " a side";
        // This clears `opaque`, which Decode and CanDecodeRows take as the sign of an open
        // picture.
        png_image_free(&image_->png);  // not to be decoded
        return false;
    }
    // A bad cut record does not fail Open: the reason is left in bandProblem_ and the pixels can
    // still be decoded.
    ReadBand(maxSide);
    return true;
}

// Walks the chunks before the pixels for the one recording a cut; a chunk
// running past the file ends the walk (libpng reports the damage when decoding).
void PngReader::ReadBand(std::uint32_t maxSide) {
    band_ = {};
    bandProblem_.clear();
    auto word = [&](std::size_t at) {
        return (std::uint32_t{bytes_[at]} << 24) | (std::uint32_t{bytes_[at + 1]} << 16) |
               (std::uint32_t{bytes_[at + 2]} << 8) | bytes_[at + 3];
    };
    // A chunk is 12 bytes (length, type and CRC) plus its data. The first starts at 8, right after
    // the signature; as the header holds 13 bytes of data, the next starts at 8 + 12 + 13 = 33.
    for (std::size_t at = sizeof kSignature; at + 12 <= bytes_.size();) {
        const std::uint32_t length = word(at);
        const unsigned char* type = bytes_.data() + at + 4;
        // The length comes from the file and may be near 4 billion, so it is compared with what is
        // left rather than added to `at`. The loop's condition keeps that subtraction from going
        // below zero.
        if (length > bytes_.size() - at - 12 || std::memcmp(type, "IDAT", 4) == 0) return;
        if (std::memcmp(type, kBandChunk, 4) == 0) {
            // The CRC covers the 4 bytes of type and the data, and is stored right behind them.
            if (crc32(0, type, length + 4) != word(at + 8 + length))
                bandProblem_ = "has a damaged cut record";
            else if (!ParseBandChunk(type + 4, length, Width(), Height(), maxSide, band_, bandProblem_))
                bandProblem_ = "has " + bandProblem_;
            // Only the first cut record counts, whether it is good or not.
            return;
        }
        at += 12 + length;
    }
}

int PngReader::Width() const { return static_cast<int>(image_->png.width); }
int PngReader::Height() const { return static_cast<int>(image_->png.height); }

SurfacePtr PngReader::Decode(std::string& error) {
    // libpng releases its state when it finishes reading, so a second Decode without another Open
    // also ends here.
    if (!image_->png.opaque) {
        error = "is not open";
        return nullptr;
    }
    image_->png.format = PNG_FORMAT_RGBA;  // bytes R, G, B, A: SDL's RGBA32, colours not premultiplied
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) {
        error = std::string("has no room: ") + SDL_GetError();
        return nullptr;
    }
    // No background colour is given because alpha is kept, and no colour map because the format
    // has none. For 8-bit channels, libpng's row stride equals SDL's pitch in bytes.
    if (!png_image_finish_read(&image_->png, nullptr, pixels->pixels, pixels->pitch, nullptr)) {
        error = std::string("is a damaged PNG: ") + image_->png.message;
        return nullptr;
    }
    bytes_ = {};
    return pixels;
}

bool PngReader::CanDecodeRows() const {
    // ReadRows asks libpng for no conversions, so the file must already hold 8-bit RGBA in sRGB,
    // stored row by row; an interlaced picture arrives in several passes. The size is tested
    // before the header bytes are indexed.
    const png_image& png = image_->png;
    return png.opaque && png.format == PNG_FORMAT_RGBA && (png.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) == 0 &&
           bytes_.size() > 28 && bytes_[24] == 8 && bytes_[25] == 6 && bytes_[28] == 0;  // IHDR: depth, colour, interlace
}

namespace {
// A reading position in bytes owned elsewhere, which must outlive the decoding.
struct MemoryInput {
    const unsigned char* at;
    std::size_t left;
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t count) {
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below never runs past the end.
    if (count > input->left) png_error(png, "the file ends early");
    std::memcpy(into, input->at, count);
    input->at += count;
    input->left -= count;
}

// libpng requires an error handler not to return. The message goes into the string given to
// png_create_read_struct, and the temporary used to build it is gone before the jump.
void KeepError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = std::string("is a damaged PNG: ") + message;
    std::longjmp(png_jmpbuf(png), 1);
}

// Given so that libpng does not print its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports a fault by a jump back here: nothing with a destructor may
// live between the jump and its target, so the loop keeps to plain values.
bool ReadRows(png_structp png, png_infop info, int width, int height, int rowsAtOnce, unsigned char* strip,
              const PngReader::Rows& rows) {
    // Returns 0 when first called and non-zero when KeepError jumps back. The jump is valid only
    // while this function is running, so the libpng calls that read stay inside it.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int pitch = width * 4;
    // For 100 rows at 32 a time the callback gets 32, 32, 32 and 4. The strip is overwritten on
    // the next turn, so the callback has to use or copy the rows before it returns.
    for (int first = 0; first < height; first += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, height - first);
        for (int row = 0; row < count; ++row) png_read_row(png, strip + row * pitch, nullptr);
        // A callback returning false ends the decoding without touching `error`.
        if (!rows(first, count, strip, pitch)) return false;
    }
    return true;
}
}  // namespace

bool PngReader::DecodeRows(int rowsAtOnce, const Rows& rows, std::string& error) {
    if (!CanDecodeRows()) {
        error = "is not 8-bit colour and alpha in rows";
        return false;
    }
    // At least one row at a time, or the loop would not advance, and no more than the picture has,
    // which bounds the strip.
    rowsAtOnce = std::clamp(rowsAtOnce, 1, Height());
    std::vector<unsigned char> strip(static_cast<std::size_t>(Width()) * 4 * static_cast<std::size_t>(rowsAtOnce));
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Reached with png null or without its info; libpng accepts both.
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "has no room to be decoded";
        return false;
    }
    MemoryInput input{bytes_.data(), bytes_.size()};
    png_set_read_fn(png, &input, ReadFromMemory);
    const bool isRead = ReadRows(png, info, Width(), Height(), rowsAtOnce, strip.data(), rows);
    // Runs after success, a fault or a stop by the callback alike, since ReadRows returns here in
    // each case.
    png_destroy_read_struct(&png, &info, nullptr);
    // Emptied only on success, after which CanDecodeRows says no. On failure the bytes and image_
    // are as they were, so Decode can still be tried.
    if (isRead) bytes_ = {};
    return isRead;
}

}  // namespace Engine
#endif
