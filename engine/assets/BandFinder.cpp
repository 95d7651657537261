// Used by the build's tool and the tests; the browser's build, which has no
// zlib of its own, never cuts a picture.
#if !defined(__EMSCRIPTEN__)
#include "engine/assets/BandFinder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine {
namespace {
// The pitch counts bytes and may include padding, so the row offset is added to a byte pointer and
// only then is x counted in whole pixels. Holds for 4-byte pixels alone: the callers test for
// RGBA32 first.
const std::uint32_t* Pixel(const SDL_Surface* picture, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(picture->pixels) +
                                                  y * picture->pitch) + x;
}

// The cut of the longest run of `alike[i]` (item i the same as item i + 1).
BandCut LongestRun(const std::vector<bool>& alike) {
    // `alike` has one entry fewer than there are items, as it describes neighbouring pairs. Runs
    // are walked from left to right and i jumps past each, so the search is linear.
    int bestStart = 0, bestLength = 0;
    for (int i = 0, n = static_cast<int>(alike.size()); i < n;) {
        if (!alike[i]) {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && alike[end]) ++end;
        // With alike[3] to alike[9] true, i is 3 and end stops at 10, so items 3 to 10 are the
        // same: a length of 8.
        const int length = end - i + 1;  // items i .. end are the same
        // Strictly longer, so the first of several equal runs wins.
        if (length > bestLength) bestStart = i, bestLength = length;
        i = end;
    }
    // The margins come off both ends: the run of 8 from item 3 gives a cut of 4 at item 5, and
    // items 3, 4, 9 and 10 stay stored. A run of 4 or fewer leaves nothing to cut.
    const int cut = bestLength - 2 * BandCut::kMargin;
    if (cut <= 0) return {};
    return {bestStart + BandCut::kMargin, cut};
}

// Counts the decoded pixels left out, at 4 bytes each, not what the PNG shrinks by. The product is
// widened first so that it cannot overflow an int.
bool IsWorthIt(const BandCut& cut, int across, int fewestBytes) {
    return cut.IsCut() && static_cast<long long>(cut.cut) * across * 4 >= fewestBytes;
}
}  // namespace

PictureBand FindBand(const SDL_Surface* whole, int fewestBytes) {
    if (!whole || whole->format->format != SDL_PIXELFORMAT_RGBA32 || whole->w < 2 || whole->h < 2) return {};
    // Every pair starts out alike and can only be cleared: one differing row is enough to end a
    // run of columns there.
    std::vector<bool> columnsAlike(static_cast<std::size_t>(whole->w - 1), true);
    std::vector<bool> rowsAlike(static_cast<std::size_t>(whole->h - 1), true);
    for (int y = 0; y < whole->h; ++y) {
        const std::uint32_t* row = Pixel(whole, 0, y);
        for (int x = 0; x + 1 < whole->w; ++x)
            if (row[x] != row[x + 1]) columnsAlike[x] = false;
        // Compares w * 4 bytes rather than the pitch, because padding at a row's end may differ
        // between rows that look the same.
        if (y + 1 < whole->h) rowsAlike[y] = std::memcmp(row, Pixel(whole, 0, y + 1), whole->w * 4u) == 0;
    }
    PictureBand band{LongestRun(columnsAlike), LongestRun(rowsAlike)};
    // Each cut is weighed against the whole other side, as if the other cut were not made.
    if (!IsWorthIt(band.columns, whole->h, fewestBytes)) band.columns = {};
    if (!IsWorthIt(band.rows, whole->w, fewestBytes)) band.rows = {};
    return band;
}

SurfacePtr StoredPicture(const SDL_Surface* whole, const PictureBand& band) {
    if (!whole || whole->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    const BandCut &c = band.columns, &r = band.rows;
    const int width = whole->w - c.cut, height = whole->h - r.cut;
    // Tested before any copying, since the cut's position becomes a copy length and a row limit
    // below.
    if ((c.IsCut() && !c.FitsStored(width)) || (r.IsCut() && !r.FitsStored(height))) return nullptr;
    SurfacePtr stored(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!stored) return nullptr;
    for (int y = 0; y < height; ++y) {
        // With rows cut at 5 by 4, stored rows 0 to 4 come from the same rows and stored row 5
        // comes from whole row 9.
        const int from = r.IsCut() && y >= r.at ? y + r.cut : y;
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(stored->pixels) + y * stored->pitch);
        const std::uint32_t* in = Pixel(whole, 0, from);
        const int left = c.IsCut() ? c.at : width;
        std::memcpy(out, in, left * 4u);
        // A width of 20 cut at 5 by 4 is stored as 16: 5 pixels from the left, then 11 from whole
        // column 9 on.
        if (c.IsCut()) std::memcpy(out + left, in + left + c.cut, (width - left) * 4u);
    }
    return stored;
}

namespace {
// Most significant byte first, the order PNG uses for its lengths and CRCs.
void StoreWord(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}
}  // namespace

// SDL_image writes a complete PNG without a way to add a chunk, so the file is read back, the
// chunk inserted in memory and the file written again.
bool SavePngWithBand(const SDL_Surface* stored, const PictureBand& band, const std::filesystem::path& file) {
    if (!stored || IMG_SavePNG(const_cast<SDL_Surface*>(stored), file.c_str()) != 0) return false;
    if (!band.IsCut()) return true;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;  // the signature, then IHDR's length, type, data and CRC
    if (bytes.size() < kAfterHeader) return false;
    const std::vector<unsigned char> data = BandChunkData(band);
    std::vector<unsigned char> chunk(12 + data.size());  // length, type, data, CRC of type and data
    StoreWord(chunk.data(), static_cast<std::uint32_t>(data.size()));
    std::memcpy(chunk.data() + 4, kBandChunk, 4);
    std::memcpy(chunk.data() + 8, data.data(), data.size());
    // A PNG chunk's CRC leaves out the length field, hence the start at offset 4.
    StoreWord(chunk.data() + 8 + data.size(),
              static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(4 + data.size()))));
    bytes.insert(bytes.begin() + kAfterHeader, chunk.begin(), chunk.end());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace Engine
#endif
