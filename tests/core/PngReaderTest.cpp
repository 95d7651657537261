/*
 * Checks PngReader against SDL_image on small pictures written here, and against damaged or
 * unsuitable files. Open reads the header and checks the size; after that Decode gives the whole
 * picture, or DecodeRows hands it to a callback in batches. Failures come back as false or null
 * with the reason in a string, which the tests search. The damaged files are made by changing the
 * bytes of a good one, so each fault sits at a known place.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/PngReader.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::PngReader;
using Engine::SurfacePtr;

namespace {

constexpr int kWidth = 7, kHeight = 5;  // odd sizes: rows with padding in any pitch

// A picture of `format` whose every pixel differs, written by libpng's own
// writer; some pixels clear and some half-clear where it has alpha.
void WritePng(const fs::path& file, png_uint_32 format) {
    // libpng's simplified interface wants the struct zeroed and its version set before any call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = format;
    const int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
    const bool isMapped = (format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    // With a palette this holds its 16 entries, otherwise one set of samples per pixel: 16 * 4 =
    // 64 bytes for the palette, 7 * 5 * 4 = 140 for plain RGBA.
    std::vector<png_byte> colours(static_cast<std::size_t>(isMapped ? 16 * channels : kWidth * kHeight * channels));
    // 37 is odd, so the byte values repeat only after 256 steps. The largest buffer is 140 bytes,
    // so they all start out different.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<png_byte>(i * 37 + 11);
    // Alpha is the last channel of each entry. Entries 0, 3, 6 and so on become clear and the
    // others get 128.
    if (format & PNG_FORMAT_FLAG_ALPHA)
        for (std::size_t i = channels - 1; i < colours.size(); i += channels) colours[i] = (i / channels) % 3 == 0 ? 0 : 128;
    std::vector<png_byte> indices(kWidth * kHeight);
    // The 35 pixels go round the 16 entries: pixel 15 uses entry 15 and pixel 16 uses entry 0
    // again.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<png_byte>(i % 16);
    image.colormap_entries = isMapped ? 16 : 0;
    // For a palette picture the pixel buffer is the indices and the colours go in as the last
    // argument. The row stride of 0 lets libpng work it out for rows without padding.
    const bool isWritten = isMapped ? png_image_write_to_file(&image, file.c_str(), 0, indices.data(), 0, colours.data())
                                    : png_image_write_to_file(&image, file.c_str(), 0, colours.data(), 0, nullptr);
    // ASSERT_TRUE leaves only this helper, which has to return void for it; the calling test runs
    // on, already marked as failed.
    ASSERT_TRUE(isWritten) << image.message;
}

std::vector<unsigned char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// What SDL_image makes of the file, as RGBA32: the pixels the game drew before reading PNGs itself.
SurfacePtr ReadBySdlImage(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    // RGBA32 names the byte order in memory, the same on any machine, so the rows can be compared
    // byte by byte.
    return loaded ? SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // The formats need only be equal here, but the comparison below takes 4 bytes a pixel, so
    // callers must pass 32-bit surfaces. It stops at the width because the padding up to the pitch
    // holds no picture data.
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch, static_cast<const char*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// The kinds of PNG a picture may come as, each read to the same pixels SDL_image gives.
TEST(PngReaderTest, ReadsEveryKindOfPngToTheSamePixelsAsSdlImage) {
    TestFolders::Folder folder("png-reader");
    const struct {
        const char* what;
        png_uint_32 format;
    } kinds[] = {
        {"colour and alpha", PNG_FORMAT_RGBA},
        {"colour", PNG_FORMAT_RGB},
        {"grey", PNG_FORMAT_GRAY},
        {"grey and alpha", PNG_FORMAT_GA},
        {"a palette with clear entries", PNG_FORMAT_RGBA_COLORMAP},
    };
    for (const auto& kind : kinds) {
        const fs::path file = folder / (std::string(kind.what) + ".png");
        WritePng(file, kind.format);
        PngReader png;
        std::string error;
        ASSERT_TRUE(png.Open(file, 4096, error)) << kind.what << ": " << error;
        // The size is known from Open alone, before any pixels are decoded.
        EXPECT_EQ(png.Width(), kWidth);
        EXPECT_EQ(png.Height(), kHeight);
        const SurfacePtr pixels = png.Decode(error);
        const SurfacePtr expected = ReadBySdlImage(file);
        // Either side may have failed, so the message carries both the reader's reason and
        // SDL_image's.
        ASSERT_TRUE(pixels && expected) << kind.what << ": " << error << IMG_GetError();
        EXPECT_TRUE(SamePixels(*pixels, *expected)) << kind.what;
    }
}

// Colour and alpha, as the build writes every picture, also comes a few rows
// at a time, to the same pixels; any other kind is left to Decode.
TEST(PngReaderTest, DecodesColourAndAlphaInBatchesOfRowsToTheSamePixels) {
    TestFolders::Folder folder("png-reader");
    const fs::path file = folder / "rgba.png";
    WritePng(file, PNG_FORMAT_RGBA);
    const SurfacePtr expected = ReadBySdlImage(file);
    ASSERT_TRUE(expected);
    // Five rows do not divide by 2, so one batch at least must be shorter, and 8 asks for more
    // rows than there are.
    for (const int rowsAtOnce : {1, 2, kHeight, kHeight + 3}) {
        PngReader png;
        std::string error;
        ASSERT_TRUE(png.Open(file, 4096, error)) << error;
        ASSERT_TRUE(png.CanDecodeRows());
        SurfacePtr got(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        int nextRow = 0;
        const bool isDecoded = png.DecodeRows(rowsAtOnce, [&](int first, int count, const unsigned char* pixels, int pitch) {
            // Each batch must start where the last one ended, so a gap, a repeat or a wrong order
            // shows up here.
            EXPECT_EQ(first, nextRow);
            EXPECT_LE(count, rowsAtOnce);
            // Copies row by row because the batch and the surface each have their own pitch.
            for (int row = 0; row < count; ++row)
                std::memcpy(static_cast<char*>(got->pixels) + (first + row) * got->pitch, pixels + row * pitch, kWidth * 4);
            nextRow = first + count;
            return true;
        }, error);
        EXPECT_TRUE(isDecoded) << rowsAtOnce << ": " << error;
        EXPECT_EQ(nextRow, kHeight) << rowsAtOnce;
        EXPECT_TRUE(SamePixels(*got, *expected)) << rowsAtOnce << " rows at once";
    }
    for (const png_uint_32 format : {PNG_FORMAT_RGB, PNG_FORMAT_GA, PNG_FORMAT_RGBA_COLORMAP}) {
        WritePng(folder / "other.png", format);
        PngReader png;
        std::string error;
        ASSERT_TRUE(png.Open(folder / "other.png", 4096, error)) << error;
        EXPECT_FALSE(png.CanDecodeRows()) << format;
        // DecodeRows has to refuse these by itself too, even when the caller did not ask
        // CanDecodeRows first.
        EXPECT_FALSE(png.DecodeRows(2, [](int, int, const unsigned char*, int) { return true; }, error)) << format;
    }
}

// A file damaged past its header, or a receiver that gives up, ends the rows
// with a reason and without a crash.
TEST(PngReaderTest, RowsOfADamagedFileEndWithAReason) {
    TestFolders::Folder folder("png-reader");
    WritePng(folder / "good.png", PNG_FORMAT_RGBA);
    const auto good = Bytes(folder / "good.png");
    auto garbled = good;
    // Flips bits from the middle on but spares the last 12 bytes, the closing IEND chunk. The
    // header stays whole and the file still ends properly, so only the picture data is wrong.
    for (std::size_t i = good.size() / 2; i < good.size() - 12; ++i) garbled[i] ^= 0x5a;
    WriteBytes(folder / "garbled.png", garbled);
    WriteBytes(folder / "cut.png", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 2 / 3)});
    for (const char* name : {"garbled.png", "cut.png"}) {
        PngReader png;
        std::string error;
        // The header of both files is intact, so Open must accept them and leave the fault for
        // decoding to find.
        ASSERT_TRUE(png.Open(folder / name, 4096, error)) << name << ": " << error;
        EXPECT_FALSE(png.DecodeRows(2, [](int, int, const unsigned char*, int) { return true; }, error)) << name;
        EXPECT_NE(error.find("damaged"), std::string::npos) << name << ": " << error;
    }
    PngReader png;
    std::string error;
    ASSERT_TRUE(png.Open(folder / "good.png", 4096, error));
    int batches = 0;
    // The first call gives 1 < 2 and goes on, the second 2 < 2 and stops. Five batches of one row
    // were possible, so a count of 2 shows that the refusal was heeded.
    EXPECT_FALSE(png.DecodeRows(1, [&](int, int, const unsigned char*, int) { return ++batches < 2; }, error));
    EXPECT_EQ(batches, 2) << "not asked again once it answered false";
}

// A damaged or hostile file is refused with a reason, before any pixels are
// made for it, and nothing waits on a FIFO put in a picture's place.
TEST(PngReaderTest, RefusesWhatIsNoPictureItCanHold) {
    TestFolders::Folder folder("png-reader");
    WritePng(folder / "good.png", PNG_FORMAT_RGBA);
    const auto good = Bytes(folder / "good.png");

    // The header claims 5000 pixels a side, its checksum made right so that only the size is wrong.
    auto wide = good;
    // The width is four bytes, highest first, after the 8-byte signature and the chunk's length
    // and type: 0x1388 is 5000.
    wide[16] = 0, wide[17] = 0, wide[18] = 0x13, wide[19] = 0x88;
    // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and is
    // stored right after them at 29, highest byte first.
    const uLong crc = crc32(0, wide.data() + 12, 17);
    for (int i = 0; i < 4; ++i) wide[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    WriteBytes(folder / "wide.png", wide);
    // Signature and header chunk take 8 + 25 = 33 bytes, so 60 keep the header whole and cut off
    // what follows.
    WriteBytes(folder / "header-only.png", {good.begin(), good.begin() + 60});
    WriteBytes(folder / "empty.png", {});
    WriteBytes(folder / "text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'});
    auto garbled = good;
    for (std::size_t i = good.size() / 2; i < good.size() - 12; ++i) garbled[i] ^= 0x5a;
    WriteBytes(folder / "garbled.png", garbled);
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
    fs::create_directories(folder / "folder.png");

    const struct {
        const char* file;
        bool opens;    // the header reads: only decoding finds the fault
        // Apart from `opens`: wide.png is recognised as a PNG although Open refuses its size.
        bool isPng;
        const char* reason;
    } cases[] = {
        {"wide.png", false, true, "declares 5000 x 5 pixels, beyond 4096 a side"},
        {"header-only.png", true, true, "damaged"},
        {"garbled.png", true, true, "damaged"},
        {"empty.png", false, false, "is not a PNG"},
        {"text.png", false, false, "is not a PNG"},
        {"fifo.png", false, false, "is not a regular file"},
        {"folder.png", false, false, "is not a regular file"},
        {"missing.png", false, false, "cannot be opened"},
    };
    for (const auto& c : cases) {
        PngReader png;
        std::string error;
        const bool opens = png.Open(folder / c.file, 4096, error);
        EXPECT_EQ(opens, c.opens) << c.file << ": " << error;
        EXPECT_EQ(png.IsPng(), c.isPng) << c.file;
        // Decode runs only after a successful Open; otherwise `error` still holds the reason that
        // Open gave.
        const SurfacePtr pixels = opens ? png.Decode(error) : nullptr;
        EXPECT_FALSE(pixels) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

}  // namespace
