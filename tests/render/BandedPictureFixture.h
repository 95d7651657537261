/*
 * Draws the same panel from two half-size files, one whole and one with a repeated band of columns
 * and rows cut out, and compares the frames. The constructor paints the art, halves it, finds the
 * band and keeps both versions in memory. A check writes one of them to HalfFile(), calls Frame()
 * to load, draw and release it, then does the same with the other. Both go to the same path and
 * assets are cached, so each comparison relies on Frame() emptying the cache. Helpers also build
 * PNG files with damaged band records, which must be drawn as the whole picture.
 */
#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/BandFinder.h"
#include "engine/assets/PictureBand.h"
#include "engine/assets/Surface.h"
#include "engine/core/Log.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "window/HeldLibraries.h"

namespace band_test {

inline Engine::SurfacePtr Rgba(int width, int height) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every platform, which
    // lets the helpers below index them directly.
    return Engine::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

inline void Put(SDL_Surface* surface, int x, int y, SDL_Color c) {
    // Rows are pitch bytes apart, which may be more than width * 4. There is no bounds check, so x
    // and y must lie inside a surface of four bytes a pixel.
    auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// A panel as the art has them: a border of its own columns and rows, a
// vertical gradient with a plain stretch in the middle, corners fading out.
inline Engine::SurfacePtr Panel(int width, int height, int border, int plainFrom, int plainTo) {
    Engine::SurfacePtr panel = Rgba(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance to the nearest side, 0 for the outermost pixels.
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            // Rows from plainFrom up to but not including plainTo all take the shade of plainFrom,
            // so they are identical and can be cut. With 50 and 140 that is 90 rows of colour (90,
            // 106, 200). The shade does not depend on x, so the columns between the side borders
            // are alike as well.
            const int shade = y >= plainFrom && y < plainTo ? plainFrom : y;
            SDL_Color c{static_cast<Uint8>(40 + shade % 200), static_cast<Uint8>(90 + shade / 3), 200, 255};
            // The border changes with each pixel inwards: edge 0 gives (0, 250, 60) and edge 7
            // gives (140, 40, 60). Green drops by 30 a pixel, so a border wider than 9 would take
            // it below zero and wrap.
            if (edge < border) c = {static_cast<Uint8>(20 * edge), static_cast<Uint8>(250 - 30 * edge), 60, 255};
            if (edge < border && std::min(x, width - 1 - x) < border && std::min(y, height - 1 - y) < border)
                c.a = static_cast<Uint8>(40 * edge);
            Put(panel.get(), x, y, c);
        }
    }
    return panel;
}

inline bool SameBytes(const SDL_Surface& a, const SDL_Surface& b) {
    // The sizes come first, because the loop reads both surfaces by the width and height of a.
    if (a.w != b.w || a.h != b.h) return false;
    // Compared row by row and by the visible width, since the pitches may differ and the padding
    // at the end of a row holds no picture.
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, a.w * 4u) != 0)
            return false;
    return true;
}

// The largest difference of a channel between two frames (255 when their sizes differ).
inline int MostDifferent(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return 255;
    int most = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int i = 0; i < a.w * 4; ++i) most = std::max(most, std::abs(p[i] - q[i]));
    }
    return most;
}

// How many pixels of two frames of the same size differ by more than `tolerance` in a channel.
inline int PixelsApart(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
    // Frames of different sizes count as wholly different, so every pixel of a is reported.
    if (a.w != b.w || a.h != b.h) return a.w * a.h;
    int apart = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x)
            for (int k = 0; k < 4; ++k)
                if (std::abs(p[x * 4 + k] - q[x * 4 + k]) > tolerance) {
                    ++apart;
                    // One channel beyond the tolerance is enough; without leaving the loop a pixel
                    // could be counted up to four times.
                    break;
                }
    }
    return apart;
}

// A PNG of `pixels` with a chunk of `type` and `data` after its header, its CRC right or not.
inline void WriteWithChunk(const std::filesystem::path& file, SDL_Surface* pixels, const char* type, const std::vector<unsigned char>& data,
                    bool rightCrc) {
    // A failed ASSERT leaves this function alone, not the test that called it, so the caller
    // carries on with whatever file is there.
    ASSERT_EQ(IMG_SavePNG(pixels, file.c_str()), 0);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing at the end.
    in.close();
    std::vector<unsigned char> chunk;
    // Appends a number to the chunk with its highest byte first, the order PNG uses.
    auto word = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<unsigned char>(v >> s));
    };
    // A PNG chunk is length, type, data and CRC, and the length counts the data alone. A record of
    // four words gives 16.
    word(static_cast<std::uint32_t>(data.size()));
    // Exactly four characters are read, so type must have at least that many.
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length, hence the start four bytes in.
    const auto crc = static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4)));
    // Flipping all bits gives a value that is sure to differ from the right one.
    word(rightCrc ? crc : ~crc);
    // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, CRC 4), so
    // the new chunk goes in at 33, ahead of the pixel data.
    bytes.insert(bytes.begin() + 33, chunk.begin(), chunk.end());  // after the signature and the header
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Packs numbers as a band record holds them, highest byte first: Words({1}) is 0, 0, 0, 1.
inline std::vector<unsigned char> Words(std::initializer_list<std::uint32_t> values) {
    std::vector<unsigned char> out;
    for (std::uint32_t v : values)
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
    return out;
}

// A window at half the reference size reads the art from its half-size
// file: once the whole picture, once the same without its band. Headless
// (the software renderer) or in a window (the accelerated one).
class BandedPictureFixture : public RenderFixture {
protected:
    static constexpr int kWidth = 240, kHeight = 180;  // the art; its half-size file is 120 x 90

    // The process id in the folder name keeps test programs running at the same time out of each
    // other's files. A null window_ selects the renderer without a window.
    explicit BandedPictureFixture(bool windowed)
        : RenderFixture(540, 960),
          root_(std::filesystem::temp_directory_path() / ("band-test-" + std::to_string(::getpid()))),
          window_(windowed ? Engine::GameWindow::Open({}) : nullptr),
          renderer_(window_ ? std::make_unique<Engine::Renderer>(window_) : std::make_unique<Engine::Renderer>()) {
        if (window_) HoldLoadedLibraries();  // the GL driver's leftovers stay named for the leak checker
        std::filesystem::create_directories(root_ / "detail");
        // The asset roots are shared by the whole process, so the destructor has to put them back
        // for the tests that follow.
        Engine::Assets::SetRoot(root_);
        Engine::Assets::SetDetailRoot(root_ / "detail");
        // The view is 2 * 9.6 = 19.2 units high, and 960 pixels over 19.2 units make 50 a unit.
        AddCamera(9.6f);  // 50 pixels a unit: the art's 100 pixels a unit at half size
        // The plain rows 50 to 139 of the art become rows 25 to 69 of its half-size file, and the
        // border of 8 becomes 4.
        const Engine::SurfacePtr art = Panel(kWidth, kHeight, 8, 50, 140);
        EXPECT_EQ(IMG_SavePNG(art.get(), (root_ / "Panel.png").c_str()), 0);
        half_ = Engine::HalveRgba(art.get());
        band_ = Engine::FindBand(half_.get(), 4 << 10);
        // half_ stays the full half-size picture, while stored_ is the smaller one without the
        // band. stored_ is of use just together with band_, which says what was taken out and
        // where.
        stored_ = Engine::StoredPicture(half_.get(), band_);
    }
    ~BandedPictureFixture() override {
        // Assets are released while renderer_ is still alive, since members are destroyed after
        // this body. The folder goes last, once the roots no longer point into it.
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetDetailRoot({});
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path HalfFile() const { return root_ / "detail" / "Panel.1.png"; }
    // An empty band means nothing was cut. This and WriteBanded() write to the same path, so the
    // later call decides what the next load reads.
    void WriteWhole() { ASSERT_TRUE(Engine::SavePngWithBand(half_.get(), {}, HalfFile())); }
    void WriteBanded() { ASSERT_TRUE(Engine::SavePngWithBand(stored_.get(), band_, HalfFile())); }

    using Placing = std::function<void(Engine::SceneObject& scene)>;

    // One frame of the panel drawn by `place`, from a fresh load of its files.
    Engine::SurfacePtr Frame(const Placing& place) {
        Engine::SceneObject& scene = Create("Scene");
        // The sprite is loaded inside place(), so the file under test must be written before
        // Frame() is called.
        place(scene);
        renderer_->Render();
        // Read back before the scene is destroyed; the returned surface belongs to the caller and
        // outlives the scene.
        Engine::SurfacePtr frame = renderer_->ReadFrame();
        Engine::Destroy(&scene);
        // Carries out the Destroy() above, so the scene is gone before its assets are released.
        // Without the release the next call could draw from the cached picture instead of the file
        // just written.
        runtime.Frame();
        Engine::Assets::ReleaseAll();
        return frame;
    }

    static Engine::SpriteRenderer& AddSprite(Engine::SceneObject& parent, Engine::Vector3 position, float degrees,
                                             Engine::Vector3 scale) {
        Engine::SceneObject& object = parent.CreateChild("Sprite");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotationZ(degrees);
        object.GetTransform().SetLocalScale(scale);
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(Engine::Assets::LoadSprite("Panel"));
        return sprite;
    }

    static Engine::Image& AddImage(Engine::SceneObject& parent, Engine::Rect rect) {
        // The canvas is added to the parent on every call, so this is meant to be called once for
        // each scene.
        parent.AddComponent<Engine::Canvas>();
        auto& image = AddRect(parent, "Image", rect).AddComponent<Engine::Image>();
        image.SetSprite(Engine::Assets::LoadSprite("Panel"));
        return image;
    }

    // Every way the engine draws a picture, each drawn from the whole file and
    // from the banded one; at most `turnedTolerance` apart where it is turned.
    void ExpectEveryKindOfDrawTheSame(int turnedTolerance) {
        // Without a cut in both directions the two files would hold the same picture and the
        // comparison would prove nothing.
        ASSERT_TRUE(band_.columns.IsCut() && band_.rows.IsCut()) << "the fixture has both kinds of run";
        struct Case {
            const char* what;
            Placing place;
            int tolerance;  // of a channel
        };
        // Draws along the axes must match to the last bit, whether stretched, mirrored or partly
        // filled. The turned sprite alone gets the caller's allowance.
        const Case cases[] = {
            {"at its own size", [](Engine::SceneObject& s) { AddSprite(s, {0.3f, -1, 0}, 0, {1, 1, 1}); }, 0},
            {"stretched, off the pixel grid",
             [](Engine::SceneObject& s) { AddSprite(s, {0.13f, 0.37f, 0}, 0, {1.37f, 0.83f, 1}); }, 0},
            {"mirrored both ways, tinted and half transparent",
             [](Engine::SceneObject& s) {
                 auto& sprite = AddSprite(s, {-1.1f, 2.2f, 0}, 0, {1.2f, 1.5f, 1});
                 sprite.SetFlipX(true);
                 sprite.SetFlipY(true);
                 sprite.SetColor({0.8f, 0.5f, 1.f, 0.6f});
             },
             0},
            {"turned", [](Engine::SceneObject& s) { AddSprite(s, {0.5f, 0.5f, 0}, 30, {1.1f, 1.1f, 1}); },
             turnedTolerance},
            {"a UI image keeping its aspect",
             [](Engine::SceneObject& s) { AddImage(s, {40, 100, 700, 300}).SetPreserveAspect(true); }, 0},
            {"a UI image filled part of the way round",
             [](Engine::SceneObject& s) {
                 auto& image = AddImage(s, {100, 300, 500, 420});
                 image.SetType(Engine::ImageType::Filled);
                 image.SetFillAmount(0.63f);
             },
             0},
        };
        for (const Case& c : cases) {
            WriteWhole();
            const Engine::SurfacePtr whole = Frame(c.place);
            WriteBanded();
            // Starts after the whole picture was drawn, so the count below covers the banded file
            // alone: a good record must load without a warning.
            Engine::LogCapture log;
            const Engine::SurfacePtr banded = Frame(c.place);
            ASSERT_TRUE(whole && banded) << c.what;
            EXPECT_LE(MostDifferent(*whole, *banded), c.tolerance) << c.what;
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << c.what;
        }
    }

    // A half-size file whose record is missing, malformed or lies: drawn as
    // the whole picture halved from the art, with a warning, never at a wrong size.
    void ExpectBadRecordsDrawnWhole() {
        const Placing place = [](Engine::SceneObject& s) { AddSprite(s, {0, 0, 0}, 0, {1.3f, 1, 1}); };
        // The expected frame comes from half_, which was halved from the art. A bad record must
        // lead to the same halving, which is why the frames below may not differ at all.
        WriteWhole();
        const Engine::SurfacePtr expected = Frame(place);
        const auto at = static_cast<std::uint32_t>(band_.columns.at), cut = static_cast<std::uint32_t>(band_.columns.cut);
        const auto rowAt = static_cast<std::uint32_t>(band_.rows.at), rows = static_cast<std::uint32_t>(band_.rows.cut);
        const auto storedWidth = static_cast<std::uint32_t>(stored_->w);
        struct Case {
            const char* what;
            std::vector<unsigned char> data;
            bool rightCrc;
        };
        // A good record is four words: where the columns were cut, how many, then the same for the
        // rows. Each case spoils one thing about it. The last one looks sound by itself, but the
        // stored width plus cut + 3 makes 123 columns, where half of the art's 240 is 120.
        // 0x7fffffff is the largest 32-bit int, so adding a width to it would overflow.
        const Case cases[] = {
            {"no record at all", {}, true},
            {"a record of the wrong length", Words({at, cut, rowAt}), true},
            {"a damaged record", Words({at, cut, rowAt, rows}), false},
            {"a cut beyond the stored picture", Words({storedWidth, cut, rowAt, rows}), true},
            {"a cut at the very edge, with no margin", Words({1, cut, rowAt, rows}), true},
            {"a cut of no width that says where", Words({at, 0, rowAt, rows}), true},
            {"a record that cuts nothing", Words({0, 0, 0, 0}), true},
            {"a cut wider than any picture", Words({at, 0x7fffffff, rowAt, rows}), true},
            {"a cut that lies about its width", Words({at, cut + 3, rowAt, rows}), true},
        };
        for (const Case& c : cases) {
            // With no data a plain PNG is written, so the picture is smaller than it should be and
            // nothing in the file says why.
            if (c.data.empty())
                ASSERT_EQ(IMG_SavePNG(stored_.get(), HalfFile().c_str()), 0);
            else
                WriteWithChunk(HalfFile(), stored_.get(), Engine::kBandChunk, c.data, c.rightCrc);
            Engine::LogCapture log;
            // Loaded after the capture begins, so the warning is counted. The handle is kept
            // because Frame() releases all assets before the width is checked.
            const auto texture = Engine::Assets::LoadTexture("Panel");
            const Engine::SurfacePtr frame = Frame(place);
            ASSERT_TRUE(frame) << c.what;
            // The texture reports the size of the art, 240, whatever the size of the file its
            // pixels came from.
            EXPECT_EQ(texture->Width(), kWidth) << c.what;
            EXPECT_EQ(MostDifferent(*frame, *expected), 0) << c.what;
            // The warning must name the file, and it may come more than once; falling back is no
            // error, so none may be logged.
            EXPECT_GE(log.Count(Engine::LogLevel::Warning, "Panel.1.png"), 1) << c.what;
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << c.what;
        }
    }

    std::filesystem::path root_;
    Engine::SurfacePtr half_, stored_;
    Engine::PictureBand band_;
    // Declared before renderer_, whose construction reads it. Members are destroyed in reverse
    // order, so the renderer goes before this handle to the window.
    std::shared_ptr<Engine::GameWindow> window_;
    std::unique_ptr<Engine::Renderer> renderer_;
};

}  // namespace band_test
