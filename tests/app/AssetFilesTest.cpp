/*
 * Loads the game's pictures and sounds from the asset directory and checks what the drawing and
 * mixing code relies on. Lists of expected paths and sizes are built first, then each picture is
 * decoded to RGBA and measured. Further tests read the alpha channel to see where rings and prizes
 * sit within their pictures. The sound test gathers peak, level and edge values per clip, and
 * compares music with effects only after the whole list was read.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

// Every picture and clip the data tables and scenes refer to by path must
// exist at its promised size, or the game shows holes and plays silence.
namespace {

const std::string kAssets = RINGTOSS_ASSETS_DIR;

// Width and height are in pixels and must match exactly.
struct ImageCase {
    std::string path;  // relative to the asset root
    int width, height;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives null when the file is missing or cannot be decoded or converted. The deleter is a plain
// function pointer, so even a null result has to be given one. The surface first loaded is freed
// on return; the converted copy has its own pixels.
SurfacePtr LoadRgba(const std::string& path) {
    SurfacePtr loaded(IMG_Load((kAssets + "/" + path).c_str()), SDL_FreeSurface);
    if (!loaded) return SurfacePtr(nullptr, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

std::uint8_t Alpha(const SDL_Surface* s, int x, int y) {
    // RGBA32 stores the bytes in the order R, G, B, A on any machine, so alpha is the fourth. Rows
    // are pitch bytes apart, which can be more than 4 times the width.
    return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

// The box around every pixel that is not (nearly) transparent.
struct Bounds { int left, top, right, bottom; };
Bounds OpaqueBounds(const SDL_Surface* s) {
    // Starts inside out, so the first pixel found sets all four sides. The sides are inclusive; a
    // picture with no such pixel keeps left = w, top = h and -1 for the other two.
    Bounds b{s->w, s->h, -1, -1};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Alpha(s, x, y) > 32) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Runs through 5, 6, 7, 8 and starts over: 2001 has 5 pictures, 2004 has 8, 2005 has 5 again. It
// must agree with the files on disk, numbered from 0.
int PrizeNormalCount(int id) { return 5 + (id - 2001) % 4; }

// The id ranges are written out here, so a skin added to the game is checked only once its range
// is widened: rings from 1, backgrounds with their lanes from 1001, prizes from 2001.
std::vector<ImageCase> SkinImages() {
    std::vector<ImageCase> cases;
    for (int id = 1; id <= 26; ++id) {
        cases.push_back({"Ring/" + std::to_string(id) + "_front.png", 220, 120});
        cases.push_back({"Ring/" + std::to_string(id) + "_back.png", 220, 120});
    }
    for (int id = 1001; id <= 1012; ++id) {
        const std::string base = std::to_string(id);
        cases.push_back({"Background/" + base + ".png", 1440, 2400});
        cases.push_back({"Lane/" + base + "_low.png", 1440, 110});
        cases.push_back({"Lane/" + base + "_middle.png", 1440, 96});
        cases.push_back({"Lane/" + base + "_high.png", 1440, 84});
    }
    for (int id = 2001; id <= 2020; ++id) {
        const std::string base = "Prize/" + std::to_string(id) + "_";
        for (int n = 0; n < PrizeNormalCount(id); ++n) cases.push_back({base + std::to_string(n) + ".png", 160, 180});
        cases.push_back({base + "bonus.png", 160, 180});
        cases.push_back({base + "fake.png", 160, 180});
    }
    for (const int first : {1, 1001, 2001}) {
        // The first id tells which range is meant, and thus where it ends: 1 to 26, 1001 to 1012
        // or 2001 to 2020.
        const int last = first == 1 ? 26 : first == 1001 ? 1012 : 2020;
        for (int id = first; id <= last; ++id) cases.push_back({"Thumbnail/" + std::to_string(id) + ".png", 200, 200});
    }
    return cases;
}

std::vector<ImageCase> UiImages() {
    std::vector<ImageCase> cases = {
        {"button_play", 560, 180},     {"button_green", 480, 150},     {"button_blue", 480, 150},
        {"button_orange", 480, 150},   {"button_gray", 480, 150},      {"button_round", 140, 140},
        {"coin", 80, 80},              {"coin_panel", 360, 100},       {"life", 90, 60},
        {"present", 200, 200},         {"new_mark", 110, 60},          {"check", 120, 120},
        {"finger", 160, 200},          {"arrow_head", 160, 120},       {"arrow_body", 80, 100},
        {"popup_frame", 900, 1200},    {"popup_frame_small", 900, 700}, {"day_cell", 240, 300},
        {"day_cell_today", 240, 300},  {"result_window", 900, 1100},   {"title_logo", 900, 360},
        {"title_logo_ja", 900, 360},
        {"tab", 300, 120},             {"tab_selected", 300, 120},     {"cell_frame", 220, 220},
        {"cell_selected", 220, 220},   {"cover", 200, 200},            {"gauge_ring", 360, 360},
        {"white", 16, 16},             {"score_panel", 600, 160},      {"banner_card", 1080, 160},
        {"ad_card", 900, 1400},
    };
    for (const char* icon : {"sound_on", "sound_off", "vibration_on", "vibration_off", "menu", "home", "share", "review",
                             "skin", "video", "close", "back", "lock"})
        cases.push_back({std::string("icon_") + icon, 96, 96});
    for (int i = 0; i < 6; ++i) cases.push_back({"confetti_" + std::to_string(i), 24, 16});
    // The lists above hold bare names; coin becomes UI/coin.png here, after the icons and confetti
    // were added.
    for (auto& c : cases) c.path = "UI/" + c.path + ".png";
    return cases;
}

void ExpectImages(const std::vector<ImageCase>& cases) {
    for (const auto& c : cases) {
        const SurfacePtr image = LoadRgba(c.path);
        // Has to be an ASSERT, since the next lines dereference the image. It leaves this helper,
        // so the pictures after the first one that fails to load are not looked at; a wrong size
        // lets the loop go on.
        ASSERT_TRUE(image) << c.path << ": " << IMG_GetError();
        EXPECT_EQ(image->w, c.width) << c.path;
        EXPECT_EQ(image->h, c.height) << c.path;
    }
}

TEST(AssetFilesTest, EverySkinImageLoadsAtItsPromisedSize) { ExpectImages(SkinImages()); }

TEST(AssetFilesTest, EveryUiSpriteLoadsAtItsPromisedSize) { ExpectImages(UiImages()); }

// The two halves are drawn at one place with a prize between them: the back
// half must stay above the ring's centre line and the front half below it,
// or the ring would cover the prize it went round.
TEST(AssetFilesTest, RingHalvesMeetAtTheCentreLine) {
    for (int id = 1; id <= 26; ++id) {
        const SurfacePtr front = LoadRgba("Ring/" + std::to_string(id) + "_front.png");
        const SurfacePtr back = LoadRgba("Ring/" + std::to_string(id) + "_back.png");
        ASSERT_TRUE(front && back) << id;
        const Bounds f = OpaqueBounds(front.get()), b = OpaqueBounds(back.get());
        // Rows count downwards from 0. At the promised height of 120 the front may start at row 60
        // and the back must end by row 59, so the halves share no row.
        EXPECT_GE(f.top, front->h / 2) << "front half of ring " << id << " reaches above the centre";
        EXPECT_LE(b.bottom, back->h / 2 - 1) << "back half of ring " << id << " reaches below the centre";
        // Compares the horizontal middles, not the edges, so the halves may differ in width as
        // long as their middles are within 2 pixels.
        EXPECT_NEAR((f.left + f.right) / 2.0, (b.left + b.right) / 2.0, 2.0) << "halves of ring " << id << " do not line up";
    }
}

// Prizes are placed by their bottom centre on the shelf's top edge: the
// solid base of every prize sits on the bottom rows, around the middle.
TEST(AssetFilesTest, EveryPrizeStandsOnTheBottomCentre) {
    // Half opacity or more counts as solid here, stricter than the 32 used for the rings, so a
    // faint shadow is not taken for the base.
    const int baseRows = 14, solid = 128;
    for (const auto& c : SkinImages()) {
        // Keeps only the paths that begin with Prize/; asking rfind to search from position 0
        // makes it a prefix test.
        if (c.path.rfind("Prize/", 0) != 0) continue;
        const SurfacePtr image = LoadRgba(c.path);
        ASSERT_TRUE(image) << c.path;
        int left = image->w, right = -1;
        // For a picture 180 high these are rows 166 to 179.
        for (int y = image->h - baseRows; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                if (Alpha(image.get(), x, y) >= solid) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // No solid pixel was found, so there is no middle to compare. The failure is noted and the
        // loop moves on to the next prize.
        if (right < 0) {
            ADD_FAILURE() << c.path << " floats above the shelf";
            continue;
        }
        // At a width of 160 the middle of the base must lie between 60 and 100; solid pixels from
        // 50 to 109 give 79.5.
        EXPECT_NEAR((left + right) / 2.0, image->w / 2.0, 20.0) << c.path << " does not stand in the middle";
    }
}

struct ClipCase {
    std::string path;
    bool looping;
};

struct Clip {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
};

// Reads the data as 16-bit samples whatever the file says, so the values mean something only if
// the caller finds the format to be AUDIO_S16LSB. SDL owns the buffer until SDL_FreeWAV, hence the
// copy.
bool LoadClip(const std::string& path, Clip& clip) {
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV((kAssets + "/" + path).c_str(), &clip.spec, &buffer, &length)) return false;
    // The length is in bytes, two to a sample.
    clip.samples.resize(length / 2);
    std::copy_n(reinterpret_cast<const std::int16_t*>(buffer), clip.samples.size(), clip.samples.begin());
    SDL_FreeWAV(buffer);
    return true;
}

// In the mixer's format, peaks at most -1 dBFS, effects fade in and out so they start and stop
// without a click, the music's end runs into its start without a jump, and
// the music stays under the effects: its loudest track is quieter (by its
// mean level) than the quietest effect by a clear margin.
TEST(AssetFilesTest, EveryClipIsACleanWav) {
    const ClipCase cases[] = {
        {"Audio/Se/button_default.wav", false}, {"Audio/Se/ring_throw.wav", false},
        {"Audio/Se/update_highscore.wav", false}, {"Audio/Se/catch.wav", false},
        {"Audio/Se/get_point.wav", false},      {"Audio/Se/get_bonus.wav", false},
        {"Audio/Se/miss.wav", false},           {"Audio/Se/lose_life.wav", false},
        {"Audio/Se/level_up.wav", false},       {"Audio/Se/game_end.wav", false},
        {"Audio/Se/coin_count.wav", false},     {"Audio/Se/skin_unlock.wav", false},
        {"Audio/Se/login_bonus.wav", false},    {"Audio/Se/get_present.wav", false},
        {"Audio/Bgm/default.wav", true},        {"Audio/Bgm/main_game.wav", true}};
    // One decibel below full scale: 32768 times 10 to the power of -1/20 is about 29204.
    const int minusOneDb = 29204;
    const double musicMarginDb = 8;
    // Both start beyond the expected levels, so the first clip of each kind replaces them.
    double loudestMusicDb = -200, quietestEffectDb = 0;
    for (const auto& c : cases) {
        Clip clip;
        ASSERT_TRUE(LoadClip(c.path, clip)) << c.path << ": " << SDL_GetError();
        EXPECT_EQ(clip.spec.format, AUDIO_S16LSB) << c.path;
        // In the mixer's own format, so that a clip holds its file as read.
        EXPECT_EQ(clip.spec.channels, Engine::AudioSystem::kOutputChannels) << c.path;
        EXPECT_EQ(clip.spec.freq, Engine::AudioSystem::kFrequency) << c.path;
        // Also guards the division by the sample count and the front and back reads below.
        ASSERT_GT(clip.samples.size(), 100u) << c.path;
        int peak = 0, largestStep = 0;
        double energy = 0;
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            peak = std::max(peak, std::abs(int(clip.samples[i])));
            energy += double(clip.samples[i]) * clip.samples[i];
            if (i > 0) largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
        }
        EXPECT_LE(peak, minusOneDb) << c.path;
        // The root mean square against full scale: 3276.8 gives -20 dB. A silent effect gives
        // minus infinity, which then fails the comparison at the end.
        const double rmsDb = 20 * std::log10(std::sqrt(energy / double(clip.samples.size())) / 32768.0);
        const int seam = std::abs(clip.samples.back() - clip.samples.front());
        if (c.looping) {
            // The step from the last sample to the first may be no larger than the largest step
            // already heard within the track.
            EXPECT_LE(seam, largestStep) << c.path << " jumps where it loops";
            EXPECT_LE(clip.samples.size() * 2, 1500000u) << c.path;
            loudestMusicDb = std::max(loudestMusicDb, rmsDb);
        } else {
            // 64 of 32768 is about -54 dB, close enough to silence for an edge.
            EXPECT_LE(std::abs(int(clip.samples.front())), 64) << c.path << " starts with a click";
            EXPECT_LE(std::abs(int(clip.samples.back())), 64) << c.path << " ends with a click";
            quietestEffectDb = std::min(quietestEffectDb, rmsDb);
        }
    }
    // With the quietest effect at -20 dB, music at -30 passes and at -27 fails, the limit being
    // -28.
    EXPECT_LT(loudestMusicDb, quietestEffectDb - musicMarginDb);
}

}  // namespace
