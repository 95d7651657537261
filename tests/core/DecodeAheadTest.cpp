#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/BandFinder.h"
#include "engine/assets/DecodeAhead.h"
#include "engine/assets/PngReader.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::DecodeAhead;
using Engine::PngReader;
using Engine::SurfacePtr;

namespace {

// Its bytes run through the values from `seed`; with a seed of 0, all clear black (written quickly).
void WritePicture(const fs::path& file, int width, int height, int seed) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(static_cast<std::size_t>(width * height * 4));
    if (seed != 0)
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>(i * 13 + seed);
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) << image.message;
}

// A PNG whose header claims `width` x `height` pixels (its checksum right), its data that of a smaller one.
void WriteClaimedSize(const fs::path& small, const fs::path& file, std::uint32_t width, std::uint32_t height) {
    std::ifstream in(small, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    const uLong crc = crc32(0, bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

SurfacePtr ReadDirectly(const fs::path& file) {
    PngReader png;
    std::string error;
    return png.Open(file, 4096, error) ? png.Decode(error) : nullptr;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    return a.w == b.w && a.h == b.h && a.pitch == b.pitch &&
           std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch * a.h)) == 0;
}

// The pictures given are decoded on the threads and each handed over once,
// the pixels a direct read gives; a picture not given is the caller's to read.
TEST(DecodeAheadTest, HandsOverEachPictureOnceAsReadDirectly) {
    TestFolders::Folder folder("decode-ahead");
    std::vector<fs::path> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back(folder / ("picture-" + std::to_string(i) + ".png"));
        WritePicture(files.back(), 40 + i, 30, i + 1);
    }
    WritePicture(folder / "not-given.png", 8, 8, 99);
    DecodeAhead::Begin(files, 3);
    for (auto it = files.rbegin(); it != files.rend(); ++it) {  // backwards: some are still being decoded
        const SurfacePtr taken = DecodeAhead::Take(*it).pixels;
        const SurfacePtr direct = ReadDirectly(*it);
        ASSERT_TRUE(taken && direct) << *it;
        EXPECT_EQ(taken->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        EXPECT_TRUE(SamePixels(*taken, *direct)) << *it;
        EXPECT_FALSE(DecodeAhead::Take(*it)) << "handed over twice: " << *it;
    }
    EXPECT_FALSE(DecodeAhead::Take(folder / "not-given.png"));
    DecodeAhead::End();

    // Pictures never asked for are freed when decoding ahead ends (the leak checker would say otherwise).
    DecodeAhead::Begin(files, 2);
    DecodeAhead::End();
    EXPECT_FALSE(DecodeAhead::Take(files[0]));
    // Without threads each picture is decoded when it is asked for.
    DecodeAhead::Begin(files, 0);
    EXPECT_TRUE(DecodeAhead::Take(files[0]));
    DecodeAhead::End();
}

// The list comes from a file a player can edit: what is in it must not hold
// the start, nor make it hold more pixels than it may. Each such picture is
// left to the caller, who reads it as before and says what is wrong with it.
TEST(DecodeAheadTest, LeavesToTheCallerWhatItCannotOrMayNotDecode) {
    TestFolders::Folder folder("decode-ahead");
    WritePicture(folder / "small.png", 4, 4, 1);
    WritePicture(folder / "huge.png", 4000, 3300, 0);  // 52.8 MB of pixels: past what may be held
    WriteClaimedSize(folder / "small.png", folder / "damaged.png", 64, 64);
    std::ofstream(folder / "text.png") << "not a picture";
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
    fs::create_directories(folder / "folder.png");
    const std::vector<fs::path> hostile = {folder / "fifo.png",  folder / "huge.png", folder / "damaged.png",
                                           folder / "text.png",  folder / "folder.png", folder / "missing.png"};
    std::vector<fs::path> files = hostile;
    files.push_back(folder / "small.png");
    DecodeAhead::Begin(files, 2);
    for (const auto& file : hostile) EXPECT_FALSE(DecodeAhead::Take(file)) << file;
    EXPECT_TRUE(DecodeAhead::Take(folder / "small.png"));
    DecodeAhead::End();
}

// A picture stored without its band is handed over as stored, with the band
// its file records; one whose record does not fit is left to the caller.
TEST(DecodeAheadTest, HandsOverAStoredPictureWithItsBandAndLeavesABadRecordToTheCaller) {
    TestFolders::Folder folder("decode-ahead-band");
    SurfacePtr stored(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(stored.get(), nullptr, SDL_MapRGBA(stored->format, 10, 20, 30, 255));
    ASSERT_TRUE(Engine::SavePngWithBand(stored.get(), {{3, 40}, {}}, folder / "banded.png"));
    ASSERT_TRUE(Engine::SavePngWithBand(stored.get(), {{7, 40}, {}}, folder / "outside.png"));  // no margin after it
    DecodeAhead::Begin({folder / "banded.png", folder / "outside.png"}, 2);
    const Engine::DecodedPicture banded = DecodeAhead::Take(folder / "banded.png");
    ASSERT_TRUE(banded);
    EXPECT_EQ(banded.pixels->w, 8);
    EXPECT_EQ(banded.band.columns.at, 3);
    EXPECT_EQ(banded.band.columns.cut, 40);
    EXPECT_FALSE(DecodeAhead::Take(folder / "outside.png"));
    DecodeAhead::End();
}

}  // namespace
