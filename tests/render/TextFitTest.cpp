#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/LineBreaker.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextFit.h"
#include "engine/render/Utf8.h"

namespace {

// A font whose glyphs are 10 pixels wide at size 10 (Latin) and 20 (kana,
// ideographs), growing with the size; lines 12 high, 14 apart.
int FakeWidth(std::string_view text, int size) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Engine::Utf8::Step step = Engine::Utf8::Decode(text, at);
        width += step.codePoint < 0x2E80 ? size : 2 * size;
        at = step.next;
    }
    return width;
}

Engine::TextFit::MetricsAt FakeFont() {
    return [](int size) {
        Engine::FontMetrics metrics;
        metrics.width = [size](std::string_view text) { return FakeWidth(text, size); };
        metrics.height = size * 12 / 10;
        metrics.lineSkip = size * 14 / 10;
        return std::optional<Engine::FontMetrics>(metrics);
    };
}

std::vector<std::string> Break(const std::string& text, int maxWidth) {
    return Engine::LineBreaker::Break(text, maxWidth, [](std::string_view line) { return FakeWidth(line, 1); });
}

// A text cache's renderer: a small software one, the game's own fonts. Each
// test's cache lives in its body, so it is gone before the renderer.
class TextCacheTest : public ::testing::Test {
protected:
    TextCacheTest() { Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR); }
    ~TextCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
};

}  // namespace

TEST(LineBreakerTest, BreaksWhereTheRulesAllowAndNowhereElse) {
    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"Come back every day", 10, {"Come back", "every day"}},
        {"Come back every day", 100, {"Come back every day"}},
        {"A\nB C", 100, {"A", "B C"}},
        {"Unbreakable", 4, {"Unbreakable"}},  // a word stays whole; the fit shrinks it
        {"", 10, {""}},
        // Japanese breaks between any two characters...
        {"あいうえお", 6, {"あいう", "えお"}},
        // ...but not before small kana, the long-vowel mark or closing punctuation,
        {"あいうっ", 6, {"あい", "うっ"}},
        {"コインーを", 6, {"コイ", "ンーを"}},
        {"あいう。え", 6, {"あい", "う。え"}},
        {"あいう」え", 6, {"あい", "う」え"}},
        // nor after an opening bracket.
        {"あい「う」", 6, {"あい", "「う」"}},
        // A Latin word inside Japanese stays whole.
        {"あいOKだ", 7, {"あいOK", "だ"}},
    };
    for (const Case& c : kCases) EXPECT_EQ(Break(c.text, c.maxWidth), c.lines) << c.text << " in " << c.maxWidth;
}

TEST(LineBreakerTest, MalformedTextEndsInLinesWithoutHanging) {
    const std::string broken = std::string("\xE3\x81") + "abc \xFF\xFE def\xF0\x9F";
    const auto lines = Break(broken, 3);
    EXPECT_FALSE(lines.empty());
}

TEST(TextFitTest, ShrinksAndWrapsUntilTheTextFitsItsBox) {
    struct Case {
        const char* text;
        int maxWidth, maxHeight;
        bool isWrapping;
        int expectedSize;
        std::size_t expectedLines;
    };
    const Case kCases[] = {
        {"OK", 200, 100, false, 60, 1},           // fits: the size asked for
        {"CONTINUE", 240, 100, false, 30, 1},     // one line too wide: shrunk to the width
        {"Come back every day", 600, 400, true, 60, 2},  // wrapped at the size asked for
        {"あいうえおかきくけこ", 300, 80, true, 28, 2},  // too tall when wrapped: shrunk, then wrapped anew
        {"A\nB\nC", 100, 60, false, 15, 3},        // three lines in a short box
    };
    for (const Case& c : kCases) {
        Engine::FitRequest request{c.text, 60, c.maxWidth, c.maxHeight, c.isWrapping, 0};
        const auto fitted = Engine::TextFit::Fit(request, FakeFont());
        ASSERT_TRUE(fitted) << c.text;
        EXPECT_TRUE(fitted->fits) << c.text;
        EXPECT_LE(fitted->width, c.maxWidth) << c.text;
        EXPECT_LE(fitted->height, c.maxHeight) << c.text;
        EXPECT_EQ(fitted->pixelSize, c.expectedSize) << c.text;
        EXPECT_EQ(fitted->lines.size(), c.expectedLines) << c.text;
    }
}

TEST(TextFitTest, TheOutlineCountsAgainstTheBox) {
    Engine::FitRequest request{"OK", 60, 120, 100, false, 0.1f};
    const auto fitted = Engine::TextFit::Fit(request, FakeFont());
    ASSERT_TRUE(fitted);
    EXPECT_LT(fitted->pixelSize, 60);  // 120 wide fits the glyphs at 60, not their outline too
    EXPECT_LE(fitted->width, 120);
}

TEST(TextFitTest, AnUnboundedBoxAndAnImpossibleOneBothEnd) {
    Engine::FitRequest point{"Swipe\nup!", 60, 0, 0, false, 0};
    EXPECT_EQ(Engine::TextFit::Fit(point, FakeFont())->pixelSize, 60);
    Engine::FitRequest tiny{"Unbreakable words", 60, 5, 5, true, 0};
    const auto fitted = Engine::TextFit::Fit(tiny, FakeFont());
    ASSERT_TRUE(fitted);
    EXPECT_FALSE(fitted->fits);
    EXPECT_EQ(fitted->pixelSize, Engine::TextFit::kMinPixelSize);
}

// A Japanese string behind a Latin font is drawn in the fallback that has its glyphs.
TEST_F(TextCacheTest, AStringTheFontCannotDrawWholeGoesToTheFirstFallbackThatCan) {
    {
        Engine::TextCache cache(renderer);
        const std::string latin = Engine::TextLook::kDefaultFont, japanese = "Fonts/NotoSansJP-Bold";
        Engine::LogCapture log;
        Engine::TextCache::SetFallbackFonts({"Fonts/NoSuchFace", japanese});
        EXPECT_EQ(cache.FontFor("COIN +20", latin), latin);
        EXPECT_EQ(cache.FontFor("コイン +20", latin), japanese);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "NoSuchFace"), 1) << "a missing fallback is reported once";
        Engine::TextCache::SetFallbackFonts({});
        EXPECT_EQ(cache.FontFor("コイン", latin), latin) << "no fallback: the label's own font, boxes and all";
    }
}

// A score counting up draws a new string every frame: those no longer drawn are
// let go beyond a budget, the newest kept, and a font at a size no longer asked
// for is closed (sooner if it was used in one frame only), then opened again
// when it is.
TEST_F(TextCacheTest, StringsAndFontsNoLongerDrawnAreLetGoWithinABudget) {
    {
        Engine::TextCache cache(renderer);
        const Engine::TextStyle score{Engine::TextLook::kDefaultFont, 96, 0, 1};
        std::string last;
        std::size_t lastBytes = 0;
        for (int shown = 0; shown < 100; ++shown) {  // each about 100 KB of pixels
            last = std::to_string(10000 + 7 * shown);
            const auto image = cache.Get(last, score);
            ASSERT_TRUE(image);
            lastBytes = static_cast<std::size_t>(image->width * image->height * 4);
            cache.EndFrame();
        }
        EXPECT_LE(cache.CachedBytes(), Engine::TextCache::kIdleBytes + lastBytes);
        const std::size_t kept = cache.CachedStrings();
        EXPECT_GT(kept, 1u);
        EXPECT_TRUE(cache.Get(last, score));
        EXPECT_EQ(cache.CachedStrings(), kept) << "the newest string is still there, not drawn again";

        const Engine::TextStyle caption{Engine::TextLook::kDefaultFont, 20, 0, 0};
        ASSERT_TRUE(cache.Get("Tap", caption));
        EXPECT_EQ(cache.OpenFonts(), 2u);
        for (int frame = 0; frame <= Engine::TextCache::kFontKeepFrames; ++frame) {
            cache.Get(last, score);  // drawn from its picture: its font is not asked for either
            cache.EndFrame();
            if (frame == Engine::TextCache::kFontKeepFramesOnce) {
                EXPECT_EQ(cache.OpenFonts(), 1u) << "the caption's face, used in one frame, is closed sooner";
            }
        }
        EXPECT_EQ(cache.OpenFonts(), 0u);
        EXPECT_EQ(cache.CachedStrings(), 1u);
        EXPECT_TRUE(cache.Get("Tap", caption)) << "a closed font opens again";
        for (int frame = 0; frame <= Engine::TextCache::kFontKeepFramesOnce; ++frame) cache.EndFrame();
        EXPECT_EQ(cache.OpenFonts(), 1u) << "asked for again after it was closed soon, the caption's face is kept longer";
    }
}

// Fitting tries size after size on one measuring face, and what it measured is
// what the drawn picture is.
TEST_F(TextCacheTest, FittingMeasuresEverySizeOnOneFaceAndTheDrawnTextFits) {
    {
        Engine::TextCache cache(renderer);
        const Engine::FitRequest request{"Reach a total score of 1,000", 96, 300, 200, true, 0};
        const auto layout = cache.Fit(request, Engine::TextLook::kDefaultFont);
        ASSERT_TRUE(layout);
        EXPECT_LT(layout->fitted.pixelSize, 60) << "it shrank through several sizes";
        EXPECT_EQ(cache.OpenFonts(), 1u);
        const auto drawn = cache.Get(layout->text, {layout->fontPath, layout->fitted.pixelSize, 0, 1});
        ASSERT_TRUE(drawn);
        EXPECT_LE(drawn->width, request.maxWidth);
        EXPECT_LE(drawn->height, request.maxHeight);
        EXPECT_NEAR(drawn->width, layout->fitted.width, 2);
    }
}

namespace {

// A renderer large enough to copy a string's picture out of: its pixels as
// drawn without blending, so they are the texture's own.
class TextPixels {
public:
    TextPixels() : target_(SDL_CreateRGBSurfaceWithFormat(0, 800, 300, 32, SDL_PIXELFORMAT_ARGB8888)),
                   renderer_(SDL_CreateSoftwareRenderer(target_)) {}
    ~TextPixels() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SDL_Renderer* Renderer() const { return renderer_; }
    std::vector<Uint32> Of(const Engine::TextImage& image) const {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, image.width, image.height};
        SDL_RenderCopy(renderer_, image.texture, nullptr, &area);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> pixels(static_cast<std::size_t>(image.width) * image.height);
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), image.width * 4);
        return pixels;
    }

private:
    SDL_Surface* target_;
    SDL_Renderer* renderer_;
};

}  // namespace

// A string let go gives its texture to a pool, and the next string of its size
// is drawn into it: the same pixels as in a texture of its own, and what a
// drawer kept of the string let go is no longer good, so it never draws the
// new string in the old one's place.
TEST_F(TextCacheTest, ANewStringDrawnIntoAPooledTextureLooksAsInItsOwn) {
    TextPixels pixels;
    {
        const Engine::TextStyle fill{Engine::TextLook::kDefaultFont, 96, 0, 1};
        Engine::TextStyle outline = fill;
        outline.outlinePixels = 6;
        for (const Engine::TextStyle& style : {fill, outline}) {
            Engine::TextCache cache(pixels.Renderer()), fresh(pixels.Renderer());
            Engine::KeptText kept;
            const auto first = cache.Get("1000", style, kept);
            ASSERT_TRUE(first);
            for (int frame = 0; frame <= Engine::TextCache::kKeepFrames; ++frame) cache.EndFrame();
            ASSERT_EQ(cache.CachedStrings(), 0u);
            const auto next = cache.Get("2035", style);
            ASSERT_TRUE(next);
            EXPECT_EQ(next->texture, first->texture) << "of the same size: drawn into the pooled texture";
            EXPECT_FALSE(cache.Again(kept)) << "the string let go is not drawn from it";
            const auto own = fresh.Get("2035", style);
            ASSERT_TRUE(own);
            EXPECT_NE(own->texture, next->texture);
            EXPECT_TRUE(pixels.Of(*next) == pixels.Of(*own)) << "outline " << style.outlinePixels;
            EXPECT_FALSE(pixels.Of(*next) == pixels.Of(*fresh.Get("1000", style)));
        }
    }
}

// The pool is bounded in bytes, and a texture no string of its size takes
// within a while is destroyed.
TEST_F(TextCacheTest, ThePoolKeepsWithinItsBytesAndEmptiesWhenNotTakenFrom) {
    TextPixels pixels;
    {
        Engine::TextCache cache(pixels.Renderer());
        std::size_t drawn = 0;
        for (int size = 20; size < 140; size += 4) {  // strings of as many sizes, all let go at once
            const auto image = cache.Get("88", {Engine::TextLook::kDefaultFont, size, 0, 1});
            ASSERT_TRUE(image);
            drawn += static_cast<std::size_t>(image->width * image->height * 4);
        }
        ASSERT_GT(drawn, Engine::TextCache::kPoolBytes);
        for (int frame = 0; frame <= Engine::TextCache::kKeepFrames; ++frame) {
            cache.EndFrame();
            EXPECT_LE(cache.PooledBytes(), Engine::TextCache::kPoolBytes);
        }
        EXPECT_GT(cache.PooledBytes(), 0u);
        for (int frame = 0; frame <= Engine::TextCache::kPoolFrames; ++frame) cache.EndFrame();
        EXPECT_EQ(cache.PooledBytes(), 0u);
    }
}
