#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    int Width() const;
    int Height() const;
    // The pixels, once Open answered true; null with the reason.
    SurfacePtr Decode(std::string& error);

private:
    struct Image;
    std::vector<unsigned char> bytes_;
    std::unique_ptr<Image> image_;
};

}  // namespace Engine
