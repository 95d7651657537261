/*
 * Maps positions on a whole picture's side to the shorter stored side that leaves out a run of
 * identical columns or rows, and writes, parses and undoes such cuts. A side has three stretches:
 * before the run, the run, and after it. SplitAtBand maps an interval, StoredAt picks the stretch
 * for a point and StoredIn does its arithmetic. BandChunkData and ParseBandChunk are two halves of
 * one format and have to change together.
 */
#include "engine/assets/PictureBand.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

// With a cut at 5 by 4, [0, 20) becomes [0, 5) from stored [0, 5), [5, 9) from stored [4, 6) and
// [9, 20) from stored [5, 16).
int SplitAtBand(const BandCut& band, float from, float to, BandPiece pieces[3]) {
    if (!band.IsCut()) {
        pieces[0] = {from, to, from, to};
        return from < to ? 1 : 0;
    }
    const float start = static_cast<float>(band.at), end = static_cast<float>(band.at + band.cut);
    const float cut = static_cast<float>(band.cut);
    int count = 0;
    auto add = [&](float a, float b, float storedA, float storedB) {
        // Stretches the interval does not touch come out empty or reversed and are dropped, so the
        // count may be 0 to 3.
        if (a < b) pieces[count++] = {a, b, storedA, storedB};
    };
    add(from, std::min(to, start), from, std::min(to, start));
    // However little of the run is asked for, both seam columns are the source: they are
    // identical, so the part does not matter.
    add(std::max(from, start), std::min(to, end), start - 1, start + 1);
    add(std::max(from, end), to, std::max(from, end) - cut, to - cut);
    return count;
}

float StoredIn(const BandCut& band, int stretch, float whole) {
    if (stretch == 0) return whole;
    // For a cut at 5 by 4, the run's ends 5 and 9 map to 4 and 6, while stretches 0 and 2 store
    // those same two points both at 5.
    if (stretch == 2) return whole - static_cast<float>(band.cut);
    // the run is the two seam columns stretched
    return static_cast<float>(band.at - 1) + 2 * (whole - static_cast<float>(band.at)) / static_cast<float>(band.cut);
}

float StoredAt(const BandCut& band, float whole) {
    // A point on the first seam counts as before the run, and one on the second as after it.
    if (!band.IsCut() || whole <= band.at) return whole;
    return StoredIn(band, whole >= band.at + band.cut ? 2 : 1, whole);
}

namespace {
void PutWord(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

std::uint32_t Word(const unsigned char* at) {
    // Each byte is widened to unsigned before its shift, as a high byte shifted by 24 would not
    // fit a signed int.
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// One side's cut from its two words, checked against the stored side.
bool ReadCut(const unsigned char* data, int stored, std::uint32_t maxSide, const char* side, BandCut& cut,
             std::string& error) {
    const std::uint32_t at = Word(data), count = Word(data + 4);
    // No cut has one spelling only, two zero words, which is what BandChunkData writes.
    if (count == 0) {
        if (at != 0) error = std::string("a ") + side + " cut of no width";
        return at == 0;
    }
    // The limits are tested on the unsigned words, before they are narrowed to int.
    if (count > maxSide || at > maxSide || static_cast<std::uint32_t>(stored) + count > maxSide) {
        error = std::string("a ") + side + " cut beyond " + std::to_string(maxSide) + " pixels";
        return false;
    }
    cut = {static_cast<int>(at), static_cast<int>(count)};
    if (!cut.FitsStored(stored)) {
        error = std::string("a ") + side + " cut at " + std::to_string(at) + " outside the stored " +
                std::to_string(stored) + " pixels";
        cut = {};
        return false;
    }
    return true;
}
}  // namespace

std::vector<unsigned char> BandChunkData(const PictureBand& band) {
    std::vector<unsigned char> data;
    for (const BandCut& cut : {band.columns, band.rows}) {
        PutWord(data, static_cast<std::uint32_t>(cut.IsCut() ? cut.at : 0));
        PutWord(data, static_cast<std::uint32_t>(std::max(cut.cut, 0)));
    }
    return data;
}

bool ParseBandChunk(const unsigned char* data, std::size_t size, int width, int height, std::uint32_t maxSide,
                    PictureBand& band, std::string& error) {
    band = {};
    if (size != kBandChunkBytes) {
        error = "a cut record of " + std::to_string(size) + " bytes, not " + std::to_string(kBandChunkBytes);
        return false;
    }
    // Read into a local, so a good column cut followed by a bad row cut leaves `band` empty.
    PictureBand read;
    if (!ReadCut(data, width, maxSide, "column", read.columns, error) ||
        !ReadCut(data + 8, height, maxSide, "row", read.rows, error))
        return false;
    if (!read.IsCut()) {
        error = "a cut record that cuts nothing";
        return false;
    }
    band = read;
    return true;
}

SurfacePtr WholePicture(const SDL_Surface* stored, const PictureBand& band) {
    if (!stored || stored->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    const int width = stored->w + std::max(band.columns.cut, 0), height = stored->h + std::max(band.rows.cut, 0);
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!whole) return nullptr;
    const auto* in = static_cast<const unsigned char*>(stored->pixels);
    auto* out = static_cast<unsigned char*>(whole->pixels);
    for (int y = 0; y < height; ++y) {
        // With rows cut at 5 by 4, whole rows 5, 7 and 8 read stored row 5 and row 6 reads row 4
        // (4.5 truncated); the two are identical, so either will do.
        const int from = static_cast<int>(StoredAt(band.rows, static_cast<float>(y)));
        const unsigned char* source = in + std::clamp(from, 0, stored->h - 1) * stored->pitch;
        unsigned char* row = out + y * whole->pitch;
        const BandCut& c = band.columns;
        if (!c.IsCut()) {
            std::memcpy(row, source, static_cast<std::size_t>(width) * 4);
            continue;
        }
        std::memcpy(row, source, static_cast<std::size_t>(c.at) * 4);
        // The run is refilled from the stored column just before the seam, so `at` has to be at
        // least 1 here.
        for (int x = c.at; x < c.at + c.cut; ++x) std::memcpy(row + x * 4, source + (c.at - 1) * 4, 4);
        std::memcpy(row + (c.at + c.cut) * 4, source + c.at * 4, static_cast<std::size_t>(stored->w - c.at) * 4);
    }
    return whole;
}

}  // namespace Engine
