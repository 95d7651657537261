#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Surface.h"

namespace Engine {

// A run of identical columns (or rows) that a picture's file leaves out.
// The whole picture's `cut` columns from `at` on are all the same as the
// stored columns at-1 and at; the file keeps kMargin columns of the run on
// each side of the cut, so linear filtering next to either seam samples the
// same neighbours as in the whole picture. Stored columns from `at` on are the
// whole picture's from at + cut on.
struct BandCut {
    static constexpr int kMargin = 2;
    int at = 0;
    int cut = 0;  // 0: nothing left out

    bool IsCut() const { return cut > 0; }
    // Whether the cut can sit in a stored side of `stored` pixels.
    bool FitsStored(int stored) const { return cut > 0 && at >= kMargin && at + kMargin <= stored; }
};

// The columns and the rows a stored picture leaves out, in its own pixels.
struct PictureBand {
    BandCut columns, rows;
    bool IsCut() const { return columns.IsCut() || rows.IsCut(); }
};

// A stretch [wholeFrom, wholeTo) of one side of the whole picture and where
// it is drawn from in the stored one.
struct BandPiece {
    float wholeFrom, wholeTo;
    float storedFrom, storedTo;
};

// The pieces (at most three, none empty) that [from, to) of the whole
// picture's side is drawn as; the run itself comes from the two stored
// columns at the seam, stretched.
int SplitAtBand(const BandCut& band, float from, float to, BandPiece pieces[3]);
// Where `whole` (a coordinate of the whole picture's side) lies in the stored one.
float StoredAt(const BandCut& band, float whole);
// The same for a point of the given stretch (0 before the run, 1 the run, 2
// after it): a point on a seam belongs to both stretches beside it, each of
// which stores it at another place.
float StoredIn(const BandCut& band, int stretch, float whole);

// The PNG chunk that records the cut: private, ancillary and not safe to
// copy, so an editor that changes the pixels drops it.
inline constexpr char kBandChunk[] = "rtBD";
inline constexpr std::size_t kBandChunkBytes = 16;
std::vector<unsigned char> BandChunkData(const PictureBand& band);
// The cut the chunk records for a stored picture of `width` x `height`
// pixels whose whole sides may be at most `maxSide`; false with the reason
// when the chunk is malformed or does not fit the picture.
bool ParseBandChunk(const unsigned char* data, std::size_t size, int width, int height, std::uint32_t maxSide,
                    PictureBand& band, std::string& error);

// The whole picture from the stored RGBA32 one; null when out of memory.
SurfacePtr WholePicture(const SDL_Surface* stored, const PictureBand& band);

}  // namespace Engine
