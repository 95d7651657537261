/*
 * Tests how pictures are halved, loaded, uploaded, drawn and let go. The halving tests work on
 * surfaces in memory; the others write small picture files into a temporary asset folder, load
 * them as sprites, and mostly render a frame and compare chosen pixels, log counts and the
 * texture's own state. Expected positions follow from the camera: 19.2 units fill the screen's
 * height, so a 200 x 100 picture covers 200 x 100 pixels on the 1920-high screen and 100 x 50 on
 * the 960-high one. Asset root, detail root and arrivals hook are global, so whatever sets one
 * puts it back.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/DrawList.h"
#include "engine/assets/AssetArrivals.h"
#include "engine/assets/Surface.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0};

// SDL clears a new surface to zero, so pixels a test leaves unfilled are transparent black. RGBA32
// means the bytes lie in the order R, G, B, A on any machine.
SurfacePtr Rgba(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// SDL_FillRect overwrites without blending, so a colour's alpha lands in the surface as given,
// kClear included.
void Fill(SDL_Surface* surface, SDL_Rect rect, SDL_Color color) {
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
}

// The tolerance holds for each channel on its own, alpha included. The 8-bit channels are promoted
// to int before subtracting, so a difference may go below zero without wrapping.
bool Same(SDL_Color a, SDL_Color b, int tolerance = 0) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// Colour is summed as channel times alpha and divided by the summed alpha, while alpha is a plain
// mean of four. For the last case the alphas add up to 128 + 3 * 255 = 893, giving red 765 * 255 /
// 893 = 218, green 128 * 255 / 893 = 37 and alpha 893 / 4 = 223. In the edge case the clear pixels
// weigh nothing, so red stays 255 and only alpha drops to 64.
TEST(HalveRgbaTest, EachPixelIsItsBlocksMeanWeightedByAlpha) {
    struct Case {
        const char* what;
        SDL_Color block[4];  // top left, top right, bottom left, bottom right
        SDL_Color expected;
    };
    const Case cases[] = {
        {"one colour", {kRed, kRed, kRed, kRed}, kRed},
        {"two colours", {kRed, kGreen, kRed, kGreen}, {128, 128, 0, 255}},
        {"an edge beside transparent black keeps its colour", {kRed, kClear, kClear, kClear}, {255, 0, 0, 64}},
        {"all transparent", {kClear, kClear, kClear, kClear}, kClear},
        {"half-transparent green over opaque red", {{0, 255, 0, 128}, kRed, kRed, kRed}, {218, 37, 0, 223}},
    };
    for (const Case& c : cases) {
        SurfacePtr source = Rgba(2, 2);
        // Index i runs through the block row by row: i % 2 is the column and i / 2 the row,
        // matching the order in Case::block.
        for (int i = 0; i < 4; ++i) Fill(source.get(), {i % 2, i / 2, 1, 1}, c.block[i]);
        const SurfacePtr halved = HalveRgba(source.get());
        ASSERT_TRUE(halved) << c.what;
        ASSERT_EQ(halved->w, 1);
        const SDL_Color got = PixelAt(halved.get(), 0, 0);
        // One step of tolerance lets means such as 127.5 round either way.
        EXPECT_TRUE(Same(got, c.expected, 1)) << c.what << ": " << Describe(got) << " alpha " << int(got.a);
    }
}

// Half of 5 x 3 rounds up to 3 x 2, so blocks on the right and bottom edges cover fewer than four
// source pixels.
TEST(HalveRgbaTest, OddSizesRoundUpAndOtherFormatsAreRefused) {
    SurfacePtr odd = Rgba(5, 3);
    Fill(odd.get(), {0, 0, 5, 3}, kRed);
    Fill(odd.get(), {4, 0, 1, 3}, kGreen);  // the last column stands alone in its blocks
    const SurfacePtr halved = HalveRgba(odd.get());
    ASSERT_TRUE(halved);
    EXPECT_EQ(halved->w, 3);
    EXPECT_EQ(halved->h, 2);
    // This corner comes from the single source pixel (4, 2). Pure, opaque green shows that the
    // absent neighbours count neither as transparent nor as red.
    EXPECT_TRUE(Same(PixelAt(halved.get(), 2, 1), kGreen));
    EXPECT_TRUE(Same(PixelAt(halved.get(), 0, 1), kRed));

    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(HalveRgba(rgb.get()));
    EXPECT_FALSE(HalveRgba(nullptr));
}

// Pictures in an asset folder of their own: left half red, right half green.
class TextureFixture : public RenderFixture {
protected:
    // The process id keeps test programs running side by side out of each other's folder. The root
    // is set here, before a test body can load anything.
    explicit TextureFixture(int screenWidth = 1080, int screenHeight = 1920)
        : RenderFixture(screenWidth, screenHeight),
          root_(fs::temp_directory_path() / ("texture-test-" + std::to_string(::getpid()))) {
        fs::create_directories(root_);
        Assets::SetRoot(root_);
        AddCamera(9.6f);
    }
    // Assets loaded from the temporary folder are released before the root moves back and the
    // folder goes, so nothing cached from it reaches the next test in this process.
    ~TextureFixture() override {
        Assets::ReleaseAll();
        Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        fs::remove_all(root_);
    }

    // Replaces a file of the same name, which several tests use to change a picture between loads.
    // A failing ASSERT marks the test as failed but returns only from this helper, and the caller
    // runs on.
    void WritePicture(const std::string& name, int width, int height) {
        SurfacePtr picture = Rgba(width, height);
        Fill(picture.get(), {0, 0, width / 2, height}, kRed);
        // For an odd width the right part takes the extra column, so no column stays transparent.
        Fill(picture.get(), {width / 2, 0, width - width / 2, height}, kGreen);
        ASSERT_EQ(IMG_SavePNG(picture.get(), (root_ / (name + ".png")).c_str()), 0);
    }

    // Draws the picture at its own size, 100 pixels per unit, centred on the screen.
    SpriteRenderer& Show(const std::string& name) {
        auto& sprite = Create(name).AddComponent<SpriteRenderer>();
        sprite.SetSprite(Assets::LoadSprite(name));
        return sprite;
    }

    // Renders exactly one frame and returns the pixels read back from it, owned by the caller.
    // Tests that count frames rely on that.
    SurfacePtr Draw() {
        renderer.Render();
        return renderer.ReadFrame();
    }

    fs::path root_;
    // One renderer serves a whole test, so uploads made by one Draw are still there for the next.
    Renderer renderer;
};

class TextureTest : public TextureFixture {};

// Follows one texture through its states: size known but no pixels, uploaded by the first draw
// with the pixels dropped, then read from the file again on request. Centred on (540, 960), the
// card covers columns 440 to 640, so 480 falls in its red half and 600 in its green half.
TEST_F(TextureTest, APictureIsReadWhenFirstDrawnAndLetGoOnceUploaded) {
    WritePicture("Card", 200, 100);
    auto& card = Show("Card");
    const auto texture = card.GetSprite()->texture;
    EXPECT_EQ(texture->Width(), 200);
    EXPECT_EQ(texture->Height(), 100);
    EXPECT_FALSE(texture->HoldsPixels()) << "the size comes from the file's header";

    const SurfacePtr frame = Draw();
    EXPECT_TRUE(Same(PixelAt(frame.get(), 480, 960), kRed));
    EXPECT_TRUE(Same(PixelAt(frame.get(), 600, 960), kGreen));
    EXPECT_FALSE(texture->HoldsPixels()) << "the renderer holds the copy";

    // Whoever needs the pixels (the sweep) gets them back from the file.
    SDL_Surface* pixels = texture->Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Same(PixelAt(pixels, 150, 50), kGreen));
    EXPECT_EQ(texture->InUploadedPixels({0, 0, 200, 100}).width, 200) << "full detail on the reference screen";
}

// A picture goes to the renderer a batch of rows at a time: bands that cross
// the batches, and a last batch shorter than the others, land where they are.
TEST_F(TextureTest, APictureDecodedStraightToTheRendererKeepsEveryRowInItsPlace) {
    constexpr int kBands = 9, kBandRows = 13, kWidth = 201;  // 117 rows: batches of 32 end mid-band
    SurfacePtr picture = Rgba(kWidth, kBands * kBandRows);
    for (int band = 0; band < kBands; ++band)
        Fill(picture.get(), {0, band * kBandRows, kWidth, kBandRows}, band % 2 ? kGreen : kRed);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (root_ / "Bands.png").c_str()), 0);
    const auto texture = Show("Bands").GetSprite()->texture;
    const SurfacePtr frame = Draw();
    // 117 / 2 is 58 in whole numbers, so top is 902, while the true edge lies at 901.5. The rows
    // checked, 1, 6 and 11 of each 13, keep off the band edges, where that half pixel could mix
    // two colours.
    const int top = 960 - kBands * kBandRows / 2;  // centred at 100 pixels per unit, one to one
    for (int band = 0; band < kBands; ++band)
        for (const int row : {1, kBandRows / 2, kBandRows - 2}) {
            const SDL_Color got = PixelAt(frame.get(), 540, top + band * kBandRows + row);
            EXPECT_TRUE(Same(got, band % 2 ? kGreen : kRed, 2)) << "band " << band << " row " << row << ": " << Describe(got);
        }
    EXPECT_FALSE(texture->HoldsPixels());
}

// Each fault must give exactly one error, whether loading already fails or only the first draw
// finds it out.
TEST_F(TextureTest, ABrokenPictureIsReportedOnceAndDrawsNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        bool loads;  // the fault shows only when the pixels are read
    };
    const Case cases[] = {
        {"not a picture at all", [](const fs::path& file) { std::ofstream(file) << "no picture here"; }, false},
        {"cut after its header",
         [](const fs::path& file) {
             // A PNG's signature and header chunk take 33 bytes, so 40 keeps the size readable and
             // cuts into the chunk after it. The min stops resize_file from lengthening a shorter
             // file.
             const auto size = fs::file_size(file);
             fs::resize_file(file, std::min<std::uintmax_t>(size, 40));
         },
         true},
        {"a header that lies about the size",
         [](const fs::path& file) {
             std::fstream png(file, std::ios::in | std::ios::out | std::ios::binary);
             // The width is a big-endian number in bytes 16 to 19, so byte 19 is its lowest.
             // Opening for both reading and writing keeps the rest of the file, where writing
             // alone would truncate it.
             png.seekp(19);
             png.put(static_cast<char>(150));  // width 200 -> 150, so the header's CRC no longer matches
         },
         true},
        // A sound header (its CRC right) whose decoding would take some 14 GB:
        // refused from the header alone.
        {"a header that claims 60000 x 60000 pixels",
         [](const fs::path& file) {
             std::fstream png(file, std::ios::in | std::ios::out | std::ios::binary);
             // Skips the 8 bytes of signature and the chunk's 4-byte length. The PNG checksum
             // covers the chunk's type and data but not its length, so this is the span to read.
             png.seekg(12);
             unsigned char chunk[17];  // "IHDR" and its 13 bytes
             png.read(reinterpret_cast<char*>(chunk), sizeof chunk);
             // Width starts at byte 4 of the chunk and height at byte 8, just after the type.
             // 0xea60 is 60000.
             for (int at : {4, 8}) {
                 chunk[at] = 0, chunk[at + 1] = 0, chunk[at + 2] = 0xea, chunk[at + 3] = 0x60;
             }
             // The CRC-32 that PNG uses, one bit at a time: 0u - (crc & 1u) is all ones when the
             // low bit is set and zero otherwise, so the polynomial is applied only then.
             std::uint32_t crc = 0xffffffffu;
             for (unsigned char byte : chunk) {
                 crc ^= byte;
                 for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
             }
             crc = ~crc;
             // Reading moved the file position, so it goes back to the chunk's start. The new
             // checksum follows directly, highest byte first, over the old one.
             png.seekp(12);
             png.write(reinterpret_cast<const char*>(chunk), sizeof chunk);
             for (int shift : {24, 16, 8, 0}) png.put(static_cast<char>((crc >> shift) & 0xff));
         },
         false},
    };
    for (const Case& c : cases) {
        WritePicture("Broken", 200, 100);
        c.spoil(root_ / "Broken.png");
        // Made anew for each case, so the count below belongs to this case alone.
        LogCapture log;
        auto sprite = Assets::LoadSprite("Broken");
        EXPECT_EQ(sprite != nullptr, c.loads) << c.what;
        if (sprite) {
            auto& shown = Create("Broken").AddComponent<SpriteRenderer>();
            shown.SetSprite(sprite);
            // The second draw would raise the count to two if the failure were reported on each
            // frame.
            Draw();
            Draw();
            // The scene lives on through the loop, so the object is switched off to keep it out of
            // the next case's frames.
            shown.Object().SetActive(false);
        }
        EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1) << c.what;
        Assets::ReleaseAll();
    }
}

// The size was taken from the header at load time, and the file is replaced before its pixels are
// read. Stretching the new picture over the old 200 x 100 area would turn pixel (480, 960) red; at
// its own width of 100 it would start only at column 490.
TEST_F(TextureTest, APictureChangedOnDiskAfterLoadingIsNotDrawnAtTheWrongSize) {
    WritePicture("Card", 200, 100);
    auto& card = Show("Card");
    WritePicture("Card", 100, 100);
    LogCapture log;
    const SurfacePtr frame = Draw();
    EXPECT_FALSE(Same(PixelAt(frame.get(), 480, 960), kRed));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Card\" is 100 x 100 on disk, not 200 x 100"), 1);
    EXPECT_EQ(card.GetSprite()->texture->Pixels(), nullptr);
}

// A bad value costs only its own field, and the sprite still loads. A pivot is taken or refused as
// a pair: [1e300, 0] leaves y at 0.5 too, not at 0.
TEST_F(TextureTest, ASpritesMetadataSetsItsPivotAndScaleAndOutOfRangeValuesKeepTheDefaults) {
    struct Case {
        const char* what;
        const char* meta;
        Vector2 pivot;
        float pixelsPerUnit;
        int errors;
    };
    const Case cases[] = {
        {"both given", R"({"pivot": [0.5, 0], "pixelsPerUnit": 50})", {0.5f, 0}, 50, 0},
        {"a pivot too far to be a float", R"({"pivot": [1e300, 0]})", {0.5f, 0.5f}, 100, 1},
        {"a pivot of one number", R"({"pivot": [0.2]})", {0.5f, 0.5f}, 100, 1},
        {"a pivot that is not a number", R"({"pivot": ["left", 0]})", {0.5f, 0.5f}, 100, 1},
        {"no pixels per unit", R"({"pixelsPerUnit": 0})", {0.5f, 0.5f}, 100, 1},
        {"pixels per unit beyond a float", R"({"pixelsPerUnit": -1e300})", {0.5f, 0.5f}, 100, 1},
    };
    for (const Case& c : cases) {
        WritePicture("Arrow", 20, 40);
        // The temporary stream closes at the end of this statement, so the metadata is fully on
        // disk before LoadSprite reads it.
        std::ofstream(root_ / "Arrow.sprite.json") << c.meta;
        LogCapture log;
        const auto sprite = Assets::LoadSprite("Arrow");
        ASSERT_TRUE(sprite) << c.what;
        EXPECT_FLOAT_EQ(sprite->pivot.x, c.pivot.x) << c.what;
        EXPECT_FLOAT_EQ(sprite->pivot.y, c.pivot.y) << c.what;
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, c.pixelsPerUnit) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error, "Arrow.sprite"), c.errors) << c.what;
        Assets::ReleaseAll();
    }
}

TEST_F(TextureTest, ADrawListNamesThePictureFileOfEveryCopyAndReadsNothingUnseen) {
    WritePicture("Card", 200, 100);
    WritePicture("Hidden", 50, 50);
    Show("Card");
    auto& hidden = Show("Hidden");
    hidden.SetAlpha(0);
    const fs::path list = root_ / "list";
    bool isSaved = false;
    // The callback writes to a local variable, and the test expects it to have run by the time the
    // next Draw returns.
    renderer.RecordDrawList(list, [&](bool saved) { isSaved = saved; });
    Draw();
    ASSERT_TRUE(isSaved);
    std::ifstream in(list / DrawList::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // rfind with position 0 can match only at the start of a line, so this counts lines by their
    // prefix.
    const auto count = [&](const std::string& start) {
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(count("picture 0 " + (root_ / "Card.png").string()), 1);
    EXPECT_EQ(count("picture "), 1) << "the unseen picture is never read";
    // The whole 200 x 100 picture goes to the same size on screen, with its top left corner at 540
    // - 100 = 440 and 960 - 50 = 910.
    EXPECT_EQ(count("copy 0 0 0 200 100 440 910 200 100 0 0 255 255 255 255"), 1);
    EXPECT_FALSE(hidden.GetSprite()->texture->HoldsPixels());
}

// A window at half the reference size shows the art at half its size.
class HalfSizeTextureTest : public TextureFixture {
protected:
    // The camera still shows 19.2 units of height, now over 960 pixels, which makes 50 pixels per
    // unit.
    HalfSizeTextureTest() : TextureFixture(540, 960) {}
};

// A picture no longer drawn (a popup hidden long) gives its upload back and
// is read again when it shows; one drawn every frame keeps it.
TEST_F(HalfSizeTextureTest, AnUploadNotDrawnForLongIsLetGoAndMadeAgainWhenShown) {
    WritePicture("Shown", 200, 100);
    WritePicture("Hidden", 200, 100);
    const auto shown = Show("Shown").GetSprite()->texture;
    auto& hidden = Show("Hidden");
    // Three units up are 150 pixels, which moves the centre from row 480 to row 330, clear of the
    // other picture.
    hidden.GetTransform().SetPosition({0, 3});  // pixels 220..320 x 305..355
    const auto texture = hidden.GetSprite()->texture;
    Draw();
    ASSERT_TRUE(shown->IsUploaded());
    ASSERT_TRUE(texture->IsUploaded());

    hidden.SetEnabled(false);
    for (int frame = 0; frame < Texture::kKeepUploadFrames; ++frame) renderer.Render();
    EXPECT_TRUE(texture->IsUploaded()) << "kept for as long as it was drawn before";
    // Runs one frame more than kUploadCheckFrames, so that a check falls within the loop wherever
    // the count stands when it begins.
    for (int frame = 0; frame <= Texture::kUploadCheckFrames; ++frame) renderer.Render();
    EXPECT_FALSE(texture->IsUploaded());
    EXPECT_TRUE(shown->IsUploaded()) << "drawn every frame";

    hidden.SetEnabled(true);
    const SurfacePtr frame = Draw();
    EXPECT_TRUE(texture->IsUploaded());
    EXPECT_TRUE(Same(PixelAt(frame.get(), 250, 330), kRed, 2)) << Describe(PixelAt(frame.get(), 250, 330));
    EXPECT_TRUE(Same(PixelAt(frame.get(), 290, 330), kGreen, 2)) << Describe(PixelAt(frame.get(), 290, 330));
}

TEST_F(HalfSizeTextureTest, ArtShownAtHalfItsSizeIsKeptAtHalfItsPixels) {
    WritePicture("Card", 200, 100);
    auto& card = Show("Card");  // 2 x 1 units: pixels 220..320 x 455..505 at 50 pixels per unit
    const SurfacePtr frame = Draw();
    const Rect uploaded = card.GetSprite()->texture->InUploadedPixels({0, 0, 200, 100});
    EXPECT_FLOAT_EQ(uploaded.width, 100);
    EXPECT_FLOAT_EQ(uploaded.height, 50);
    EXPECT_TRUE(Same(PixelAt(frame.get(), 230, 480), kRed));
    EXPECT_TRUE(Same(PixelAt(frame.get(), 310, 480), kGreen));
    // The colours meet at column 270. Samples five pixels to either side, near the top and bottom
    // edges, would show a seam shifted by the halving.
    EXPECT_TRUE(Same(PixelAt(frame.get(), 265, 460), kRed)) << "the halves meet where they did";
    EXPECT_TRUE(Same(PixelAt(frame.get(), 275, 500), kGreen));
}

// With the right size the made file's blue appears on screen. With the wrong size the original is
// halved instead, so red shows and one warning is logged.
TEST_F(HalfSizeTextureTest, TheBuildsSmallerPictureIsReadInsteadOfHalvingAndOneOfTheWrongSizeIsNot) {
    struct Case {
        const char* what;
        int width, height;
        SDL_Color expectedLeft;  // the made file is all blue: blue shows it was used
        int warnings;
    };
    const Case cases[] = {
        {"the made file at half the size", 100, 50, {0, 0, 255, 255}, 0},
        {"a made file of another size", 60, 50, kRed, 1},
    };
    const fs::path detail = root_ / "detail";
    fs::create_directories(detail);
    Assets::SetDetailRoot(detail);
    for (const Case& c : cases) {
        WritePicture("Card", 200, 100);
        SurfacePtr small = Rgba(c.width, c.height);
        Fill(small.get(), {0, 0, c.width, c.height}, {0, 0, 255, 255});
        ASSERT_EQ(IMG_SavePNG(small.get(), (detail / "Card.1.png").c_str()), 0);
        LogCapture log;
        auto& card = Show("Card");
        const SurfacePtr frame = Draw();
        EXPECT_TRUE(Same(PixelAt(frame.get(), 230, 480), c.expectedLeft)) << c.what;
        // Holds in both cases: a made file 60 wide, had it been used, would give 60 here.
        EXPECT_FLOAT_EQ(card.GetSprite()->texture->InUploadedPixels({0, 0, 200, 100}).width, 100) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning, "Card.1.png"), c.warnings) << c.what;
        // Destruction takes effect at the end of a frame, so one is run before the assets are
        // released. Otherwise the old card would still be drawn where the next one goes.
        Destroy(&card.Object());
        runtime.Frame();
        Assets::ReleaseAll();
    }
    // The fixture's destructor resets only the asset root, so the detail root is cleared here.
    Assets::SetDetailRoot({});
}

}  // namespace

namespace {
// A 4 x 2 lossless WebP, left half red, right half green (cwebp -lossless -exact).
constexpr unsigned char kWebp[] = {0x52, 0x49, 0x46, 0x46, 0x22, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50, 0x56, 0x50,
                                   0x38, 0x4c, 0x16, 0x00, 0x00, 0x00, 0x2f, 0x03, 0x40, 0x00, 0x00, 0x0f, 0xb0, 0xff,
                                   0xf3, 0x1f, 0xf3, 0x1f, 0x15, 0x14, 0x02, 0x08, 0x80, 0x82, 0x26, 0xa2, 0xff, 0xf1};

// Files a test says are on their way, as a page streaming its assets would.
class Arrivals : public AssetArrivals {
public:
    // Registers itself for as long as it lives, so a test needs only a local variable, and one at
    // a time.
    Arrivals() { Use(this); }
    ~Arrivals() override { Use(nullptr); }
    bool IsOnItsWay(const std::string& file) override { return onItsWay.count(file) > 0; }
    // Notes the request even for a file it doesn't know, then answers with the catalogued width
    // and height, or nothing.
    std::optional<std::pair<int, int>> Expect(const std::string& file) override {
        expected.push_back(file);
        const auto it = onItsWay.find(file);
        return it == onItsWay.end() ? std::nullopt : std::optional(it->second);
    }
    // Keyed by file name with its extension, such as "Card.png"; the pair is width, then height.
    std::map<std::string, std::pair<int, int>> onItsWay;
    std::vector<std::string> expected;
};
}  // namespace

TEST_F(TextureTest, ALosslessWebpLoadsWithTheSizeOfItsHeaderAndDrawsItsPixels) {
    std::ofstream(root_ / "Card.webp", std::ios::binary).write(reinterpret_cast<const char*>(kWebp), sizeof kWebp);
    const auto sprite = Assets::LoadSprite("Card");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), 4);
    EXPECT_EQ(sprite->texture->Height(), 2);
    EXPECT_FALSE(sprite->texture->HoldsPixels()) << "the size comes from the file's header";
    SDL_Surface* pixels = sprite->texture->Pixels();
    ASSERT_NE(pixels, nullptr) << IMG_GetError();
    // Opposite corners of the 4 x 2 picture, so both halves and both rows are looked at.
    EXPECT_TRUE(Same(PixelAt(pixels, 0, 0), kRed));
    EXPECT_TRUE(Same(PixelAt(pixels, 3, 1), kGreen));
}

// The same texture object is followed from waiting to drawn: once the file is there, the next
// frame reads it without loading the sprite again.
TEST_F(TextureTest, APictureOnItsWayTakesItsCatalogueSizeDrawsNothingUntilItArrivesAndLogsNoError) {
    Arrivals arrivals;
    arrivals.onItsWay["Card.png"] = {200, 100};
    LogCapture log;
    auto& card = Show("Card");
    ASSERT_NE(card.GetSprite(), nullptr);
    const auto texture = card.GetSprite()->texture;
    EXPECT_EQ(texture->Width(), 200);
    EXPECT_EQ(arrivals.expected, std::vector<std::string>{"Card.png"}) << "asked for ahead of the rest";
    EXPECT_TRUE(texture->IsArriving());
    // A UI image of it (a thumbnail) shows a grey placeholder meanwhile; no hole, no red.
    auto& thumbnail = AddRect(AddCanvas("Canvas").Object(), "Thumbnail", {0, 0, 200, 200}).AddComponent<Image>();
    thumbnail.SetSprite(card.GetSprite());
    const SurfacePtr waiting = Draw();
    EXPECT_FALSE(Same(PixelAt(waiting.get(), 480, 960), kRed)) << "nothing drawn while it is on its way";
    // The thumbnail fills canvas rows 0 to 200 from the bottom, which are screen rows 1720 to
    // 1920, so this is its centre.
    const SDL_Color placeholder = PixelAt(waiting.get(), 100, 1820);
    EXPECT_GT(placeholder.r, 40);
    // Red and green must agree within 2, which neither half of the picture could do. Blue and
    // alpha are compared with themselves.
    EXPECT_TRUE(Same(placeholder, {placeholder.r, placeholder.r, placeholder.b, placeholder.a}, 2)) << "grey, not art";

    // The file is written before its entry is removed, so it is at no moment both absent and no
    // longer expected.
    WritePicture("Card", 200, 100);
    arrivals.onItsWay.clear();
    EXPECT_FALSE(texture->IsArriving());
    EXPECT_TRUE(Same(PixelAt(Draw().get(), 480, 960), kRed));
    EXPECT_EQ(log.Count(LogLevel::Error, "Card"), 0);

    EXPECT_EQ(Assets::LoadSprite("Unknown"), nullptr) << "a file neither here nor on its way is missing";
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Unknown\" not found"), 1);
}
