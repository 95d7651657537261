#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PictureBand.h"
#include "engine/assets/Surface.h"

namespace Engine {

// A PNG picture decoded by libpng into RGBA32 pixels. Unlike SDL_image's
// loader, which notes itself as started on every load, one reader shares
// nothing with another, so pictures can be decoded on several threads at once.
// The file is read whole first (one read, not one per row) and its header
// checked before any pixels are made.
class PngReader {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    PngReader();
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads `file` (a regular file; a FIFO or device in its place is refused
    // without waiting on it) and its header; false with the reason when it is
    // no PNG, is damaged or declares more than `maxSide` pixels a side.
    bool Open(const std::filesystem::path& file, std::uint32_t maxSide, std::string& error);
    // Whether the file read begins as a PNG does (when Open failed: another kind of picture, or a damaged PNG).
    bool IsPng() const;
    // The stored picture's size (without the band it leaves out, if any).
    int Width() const;
    int Height() const;
    // The run of identical columns or rows the file leaves out, as its chunk
    // records it; none without one. A chunk that is malformed or does not fit
    // the picture counts as none, and says why in BandProblem.
    const PictureBand& Band() const { return band_; }
    const std::string& BandProblem() const { return bandProblem_; }
    // The stored pixels, once Open answered true; null with the reason.
    SurfacePtr Decode(std::string& error);

    // Rows of RGBA32 pixels, `count` of them from `firstRow`, `pitch` bytes apart.
    using Rows = std::function<bool(int firstRow, int count, const unsigned char* pixels, int pitch)>;
    // Whether DecodeRows can read this file: 8-bit colour and alpha, not
    // interlaced, as the build writes every picture.
    bool CanDecodeRows() const;
    // Decodes a few rows at a time into one small buffer and hands each batch
    // to `rows`, so a picture going straight to the renderer is never held
    // whole; false with the reason when the file is damaged, or when `rows`
    // answers false (it is not asked again).
    bool DecodeRows(int rowsAtOnce, const Rows& rows, std::string& error);

private:
    void ReadBand(std::uint32_t maxSide);

    struct Image;
    PictureBand band_;
    std::string bandProblem_;
    std::vector<unsigned char> bytes_;
    std::unique_ptr<Image> image_;
};

}  // namespace Engine
