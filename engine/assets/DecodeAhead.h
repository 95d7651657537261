#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/PictureBand.h"
#include "engine/assets/Surface.h"

namespace Engine {

// A file's stored pixels and the band they leave out.
struct DecodedPicture {
    SurfacePtr pixels;
    PictureBand band;
    explicit operator bool() const { return pixels != nullptr; }
};

// The first frame's pictures, decoded on a few threads while the window and
// the renderer open on the main thread, so that the first frame only hands
// them to the renderer. Which pictures: those the last start decoded before
// its first frame (its read-ahead list). A picture the start does not ask for
// costs only its decoding, and its pixels are freed when decoding ahead ends.
// Bounded: at most kMaxPictures pictures and kMaxBytes of pixels held at once.
class DecodeAhead {
public:
    static constexpr std::size_t kMaxPictures = 64;
    static constexpr std::uintmax_t kMaxBytes = 48u << 20;
    static constexpr int kMaxThreads = 3;

    // Starts decoding the PNG pictures `files`, in their order, on `threads`
    // threads (at most kMaxThreads); without threads, decodes nothing.
    static void Begin(const std::vector<std::filesystem::path>& files, int threads);
    // The stored pixels of `file` (RGBA32) when it was given to Begin: decoded
    // ahead, waited for while a thread decodes it, or decoded now when no
    // thread got to it yet; handed over once. Null when it was not given,
    // cannot be decoded, is larger than kMaxBytes or records a band that does
    // not fit it: the caller reads it as it would have, and reports what is
    // wrong with it.
    static DecodedPicture Take(const std::filesystem::path& file);
    // Stops: nothing more is begun, pixels not taken are freed, the threads are waited for.
    static void End();
};

}  // namespace Engine
