/*
 * Builds small scenes, draws them offscreen and checks the result pixel by pixel. A test places
 * sprites, canvases or labels, calls Draw to render them and copy the frame back, then probes
 * colours at known pixels, counts lit ones or compares whole frames. The fixture's renderer lives
 * through one test, so a second Draw meets whatever the first left in it, and several tests change
 * an object between draws to show that nothing stale is reused. The text and sweep tests also read
 * the renderer's own counts of strings, textures and bytes.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SweepEffect.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/render/TextAnchor.h"

using namespace Engine;

namespace {

// Must stay the colour the RenderTest constructor gives the camera: probes for empty places
// compare against it.
constexpr SDL_Color kBackground{20, 30, 60, 255};
constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// The reference screen, 100 pixels per world unit: world (x, y) is pixel (540 + 100x, 960 - 100y).
class RenderTest : public RenderFixture {
protected:
    // The 9.6 is half the visible height in world units: 1920 pixels over 19.2 units gives the 100
    // pixels per unit that the pixel positions in these tests rest on.
    RenderTest() { AddCamera(9.6f).SetBackgroundColor(Color::FromRGBA8(20, 30, 60)); }

    // The size is in texture pixels, which are also screen pixels at scale 1. At (-3, -3) the
    // centre is pixel (240, 1260), so a size of 200 covers 140..340 x 1160..1360.
    SpriteRenderer& AddSprite(const std::string& name, SDL_Color color, Vector2 at, int order, int size = 200) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(at);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(SolidSprite(size, size, color));
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // The rectangle is in canvas units measured from the bottom left, while frame pixels count
    // from the top: y 1200 with height 400 on a screen of 1920 becomes rows 320..720.
    Image& AddImage(SceneObject& parent, const std::string& name, Rect rect, Color color = Color::White()) {
        auto& image = AddRect(parent, name, rect).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Each call is one rendered frame, which matters to the tests that count frames until cached
    // text is let go. The returned pointer owns the copy, so frames of different moments can be
    // held side by side.
    SurfacePtr Draw() {
        renderer.Render();
        return renderer.ReadFrame();
    }

    // Pixels in a screen rectangle brighter than the background in every channel.
    static int LitPixels(SDL_Surface* frame, SDL_Rect area, int above = 150) {
        int lit = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const SDL_Color c = PixelAt(frame, x, y);
                // The comparison adds 0 or 1. A channel equal to the threshold does not count, and
                // pure red, yellow or a grey of 100 never does at 150, so in practice this counts
                // white text or the sweep's light.
                lit += c.r > above && c.g > above && c.b > above;
            }
        return lit;
    }

    // Separate from any renderer given to the runtime; Draw uses this one. GoogleTest builds a new
    // fixture for each test, so its caches start empty.
    Renderer renderer;
};

TEST_F(RenderTest, DrawsSpritesBySortingOrderThenCreationAndTheUiAbove) {
    AddSprite("Red", kRed, {-3, -3}, 1);      // pixels 140..340 x 1160..1360
    AddSprite("Green", kGreen, {-2, -3}, 0);  // pixels 240..440, under the red one
    AddSprite("Yellow", kYellow, {2, -3}, 2);
    AddSprite("Blue", kBlue, {3, -3}, 2);     // same order, created later: on top

    SceneObject& canvas = AddCanvas("Canvas").Object();
    // No sprite is set, so the gauge is plain white. Its centre is pixel (800, 520), and the four
    // gauge probes lie 100 pixels from it along both axes, one in each quarter.
    auto& gauge = AddImage(canvas, "Gauge", {600, 1200, 400, 400});  // pixels 600..1000 x 320..720
    gauge.SetType(ImageType::Filled);
    gauge.SetFillAmount(0.25f);
    auto& caption = AddRect(canvas, "Caption", {100, 1750, 880, 150}).AddComponent<Label>();  // pixels y 20..170
    caption.SetText("HELLO");
    caption.SetFontSize(120);
    // The panel and the inner group both start at the canvas's corner, so the rectangles of their
    // images can be read as canvas positions: \"Half\" is centred on pixel (200, 1720) and
    // \"Quarter\" on (500, 1720).
    SceneObject& panel = AddRect(canvas, "Panel", {0, 0, 1080, 400});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(panel, "Half", {100, 100, 200, 200});
    SceneObject& inner = AddRect(panel, "Inner", {0, 0, 1080, 400});
    // Nested alphas multiply: 0.5 x 0.5 leaves a quarter of white over the background. Red is then
    // 0.25 x 255 + 0.75 x 20 = 78.75, the 79 expected below; in the outer group alone it is 127.5
    // + 10 = 137.5, hence 138.
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(inner, "Quarter", {400, 100, 200, 200});

    const SurfacePtr frame = Draw();
    // The later lines dereference the frame, so a missing one has to end the test here.
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->w, 1080);
    ASSERT_EQ(frame->h, 1920);
    struct Probe { const char* what; int x, y; SDL_Color expected; };
    // The sprite probes sit inside or outside the overlaps. Red and green share x 240..340, probed
    // at 290; yellow (640..840) and blue (740..940) share 740..840, probed at 790.
    const Probe probes[] = {
        {"red alone", 200, 1260, kRed},
        {"red over green by sorting order", 290, 1260, kRed},
        {"green alone", 400, 1260, kGreen},
        {"blue over yellow by creation", 790, 1260, kBlue},
        {"yellow alone", 690, 1260, kYellow},
        {"nothing drawn", 540, 1000, kBackground},
        {"the gauge's upper-right quarter", 900, 420, kWhite},
        {"the gauge's upper-left quarter is empty", 700, 420, kBackground},
        {"the gauge's lower-right quarter is empty", 900, 620, kBackground},
        {"the gauge's lower-left quarter is empty", 700, 620, kBackground},
        {"white at a group alpha of 0.5", 200, 1720, {138, 143, 158, 255}},
        {"white in nested groups of 0.5", 500, 1720, {79, 86, 109, 255}},
    };
    for (const Probe& p : probes) EXPECT_TRUE(ColorNear(PixelAt(frame.get(), p.x, p.y), p.expected)) << p.what;

    // The centred caption lights pixels in its middle and none near its edges.
    EXPECT_GT(LitPixels(frame.get(), {340, 20, 400, 150}), 2000);
    // These two areas are the ends of the caption's own rectangle, x 100..980, so text aligned to
    // either side instead of centred would light one of them.
    EXPECT_EQ(LitPixels(frame.get(), {100, 20, 150, 150}), 0);
    EXPECT_EQ(LitPixels(frame.get(), {830, 20, 150, 150}), 0);
}

// The steps run on one scene and one renderer, and each builds on the state the last one left, so
// their order in the table matters.
TEST_F(RenderTest, TheKeptDrawOrderFollowsSortingOrderActivationAndDestruction) {
    auto& red = AddSprite("Red", kRed, {-3, -3}, 1);
    auto& green = AddSprite("Green", kGreen, {-2, -3}, 0);  // overlaps the red one at pixel (290, 1260)
    SceneObject& canvas = AddCanvas("Lower", 0).Object();
    AddImage(canvas, "Blue", {600, 1200, 200, 200}, Color::FromRGBA8(0, 0, 255));  // pixels 600..800 x 520..720
    auto& upper = AddCanvas("Upper", 1);
    // Shares pixels 700..800 x 520..720 with the blue image of the lower canvas; the probe at
    // (750, 620) shows which canvas was drawn last.
    AddImage(upper.Object(), "Yellow", {700, 1200, 200, 200}, Color::FromRGBA8(255, 255, 0));
    struct Step {
        const char* what;
        std::function<void()> change;
        SDL_Color overlap, canvasOverlap;
    };
    // The sorting orders explain the expected colours: green at 2 covers red at 1, red at 3 covers
    // green again, and with red gone green is left. The upper canvas at -1 falls below the lower
    // one at 0, which uncovers blue.
    const Step steps[] = {
        {"as built", [] {}, kRed, kYellow},
        {"the green one raised", [&] { green.SetSortingOrder(2); }, kGreen, kYellow},
        {"the green one deactivated", [&] { green.Object().SetActive(false); }, kRed, kYellow},
        {"the green one active again", [&] { green.Object().SetActive(true); }, kGreen, kYellow},
        {"the red one raised above it", [&] { red.SetSortingOrder(3); }, kRed, kYellow},
        {"the upper canvas lowered", [&] { upper.SetSortingOrder(-1); }, kRed, kBlue},
        {"the red one destroyed",
         [&] {
             Destroy(&red.Object());
             // Destroy is followed by a whole runtime frame before the next draw, here and in the
             // label tests, so that the object is really gone when the picture is taken.
             runtime.Frame();
         },
         kGreen, kBlue},
    };
    for (const Step& step : steps) {
        step.change();
        const SurfacePtr frame = Draw();
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 290, 1260), step.overlap)) << step.what;
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 750, 620), step.canvasOverlap)) << step.what;
    }
}

// One fill amount and the quarters it should cover, listed clockwise from the top as the fill
// grows.
struct FillCase {
    float amount;
    bool upperRight, lowerRight, lowerLeft, upperLeft;
};

TEST_F(RenderTest, ARadialFillGrowsClockwiseFromTheTop) {
    // The amounts are whole quarters, so the edge of the fill lies on an axis of the gauge and
    // never near a probe.
    const FillCase cases[] = {
        {0, false, false, false, false},  {0.25f, true, false, false, false}, {0.5f, true, true, false, false},
        {0.75f, true, true, true, false}, {1, true, true, true, true},
    };
    SceneObject& canvas = AddCanvas("Canvas").Object();
    // The centre is pixel (540, 960). The probes lie 100 pixels from it both ways, so (640, 860)
    // is the upper right quarter.
    auto& gauge = AddImage(canvas, "Gauge", {340, 760, 400, 400});  // pixels 340..740 x 760..1160
    // The 64-pixel sprite is stretched over 400 pixels, which shows that the radial cut follows
    // the rectangle and not the texture's size.
    gauge.SetSprite(SolidSprite(64, 64, kRed));
    gauge.SetType(ImageType::Filled);
    for (const FillCase& c : cases) {
        gauge.SetFillAmount(c.amount);
        const SurfacePtr frame = Draw();
        auto at = [&](int x, int y) { return PixelAt(frame.get(), x, y); };
        const std::string what = "fill " + std::to_string(c.amount);
        EXPECT_TRUE(ColorNear(at(640, 860), c.upperRight ? kRed : kBackground)) << what << ", upper right";
        EXPECT_TRUE(ColorNear(at(640, 1060), c.lowerRight ? kRed : kBackground)) << what << ", lower right";
        EXPECT_TRUE(ColorNear(at(440, 1060), c.lowerLeft ? kRed : kBackground)) << what << ", lower left";
        EXPECT_TRUE(ColorNear(at(440, 860), c.upperLeft ? kRed : kBackground)) << what << ", upper left";
    }
}

TEST_F(RenderTest, SpritesFollowTheirObjectsRotationScaleAndFlips) {
    // Left half red, right half green.
    auto sprite = SolidSprite(200, 100, kRed);
    SDL_Rect right{100, 0, 100, 100};
    // Paints straight into the texture's decoded pixels, and does so before the first Draw, so the
    // renderer sees the two-coloured picture from the start.
    SDL_FillRect(sprite->texture->Pixels(), &right, SDL_MapRGBA(sprite->texture->Pixels()->format, 0, 255, 0, 255));
    auto& renderer2d = Create("Card").AddComponent<SpriteRenderer>();  // pixels 440..640 x 910..1010
    renderer2d.SetSprite(sprite);
    Transform& transform = renderer2d.GetTransform();

    // The four colours are expected 60 pixels from the card's centre. The unturned card reaches
    // 100 pixels sideways but 50 up and down, so the upper and lower probes miss it; after a
    // quarter turn the side probes miss instead.
    struct Case { const char* what; float rotation; Vector3 scale; bool flipX; SDL_Color left, right, up, down; };
    // A quarter turn anticlockwise carries the right half to the top, so green ends up above. The
    // last row fixes the order of the two operations: the flip comes first, puts red on the right,
    // and the turn then lifts red to the top.
    const Case cases[] = {
        {"as drawn", 0, {1, 1, 1}, false, kRed, kGreen, kBackground, kBackground},
        {"flipped", 0, {1, 1, 1}, true, kGreen, kRed, kBackground, kBackground},
        {"mirrored by a negative scale", 0, {-1, 1, 1}, false, kGreen, kRed, kBackground, kBackground},
        {"turned a quarter anticlockwise", 90, {1, 1, 1}, false, kBackground, kBackground, kGreen, kRed},
        {"turned and flipped", 90, {1, 1, 1}, true, kBackground, kBackground, kRed, kGreen},
    };
    for (const Case& c : cases) {
        // Rotation, scale and flip are set anew for each case, so none inherits from the one
        // before.
        transform.SetLocalRotationZ(c.rotation);
        transform.SetLocalScale(c.scale);
        renderer2d.SetFlipX(c.flipX);
        const SurfacePtr frame = Draw();
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 480, 960), c.left)) << c.what << ", left";
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 600, 960), c.right)) << c.what << ", right";
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 900), c.up)) << c.what << ", above";
        EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 1020), c.down)) << c.what << ", below";
    }
}

TEST_F(RenderTest, ASizedSpriteIsStretchedFromItsPivot) {
    auto sprite = SolidSprite(100, 100, kYellow);
    // A pivot y of 0 is the sprite's bottom edge, which therefore stays on the object's position
    // at row 960. With a centred pivot the same arrow would cover rows 710..1210.
    sprite->pivot = {0.5f, 0};  // an arrow growing up from its foot
    auto& arrow = Create("Arrow").AddComponent<SpriteRenderer>();
    arrow.SetSprite(sprite);
    arrow.SetDrawMode(SpriteDrawMode::Sized);
    // In world units, and it replaces the texture's own 100 x 100 pixels: 1 x 5 units become 100 x
    // 500 pixels on the screen.
    arrow.SetSize({1, 5});  // pixels 490..590 x 460..960
    const SurfacePtr frame = Draw();
    // The probes lie 10 pixels inside and 10 pixels outside both ends of the arrow, so a wrong
    // pivot or length shows up in at least one of them.
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 470), kYellow));
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 950), kYellow));
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 970), kBackground));
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 540, 450), kBackground));
}

TEST_F(RenderTest, TheSweepAddsABandOfLightInsideTheSpritesShape) {
    // Grey on the left half, transparent on the right.
    auto sprite = SolidSprite(200, 200, {100, 100, 100, 255});
    SDL_Rect clear{100, 0, 100, 200};
    // A pixel value of 0 has alpha 0 too, so the right half is transparent and not black.
    SDL_FillRect(sprite->texture->Pixels(), &clear, 0);
    auto& prize = Create("Prize").AddComponent<SpriteRenderer>();  // pixels 440..640 x 860..1060
    prize.SetSprite(sprite);
    prize.SetMaterial(SpriteMaterial::Sweep);
    // Read before anything sets the position: choosing the sweep material alone must leave the
    // band at rest.
    EXPECT_FLOAT_EQ(prize.GetFloat(SpriteRenderer::kEffectPos), SpriteRenderer::kEffectRest);

    const SDL_Color grey{100, 100, 100, 255};
    SurfacePtr frame = Draw();
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 490, 960), grey)) << "at rest the band is off the sprite";

    // At 0 the band's centre runs from the upper-left corner to the lower-right one.
    prize.SetFloat(SpriteRenderer::kEffectPos, 0);
    frame = Draw();
    // This pixel is 50 to the right of and 50 below the sprite's upper-left corner, so it lies on
    // the band's centre line. The 180 asked for below is well above the sprite's own grey of 100.
    const SDL_Color lit = PixelAt(frame.get(), 490, 910);
    EXPECT_GT(lit.r, 180) << Describe(lit);
    // Ten pixels from the left edge and ten from the bottom, in the corner the diagonal band stays
    // farthest from.
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 450, 1050), grey)) << "far from the band";
    // Close to the band's centre line but in the transparent half: light added without regard to
    // the sprite's alpha would show here.
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 560, 950), kBackground)) << "outside the sprite's shape";

    prize.SetFloat(SpriteRenderer::kEffectPos, -1);
    frame = Draw();
    EXPECT_TRUE(ColorNear(PixelAt(frame.get(), 490, 910), grey)) << "past the far corner";
}

// A picture read from its file: the band keeps one texture at the detail it
// is drawn at, whatever places it lights, and lets go of the decoded pixels.
TEST_F(RenderTest, TheSweepRedrawsOneTextureAsItMovesAndKeepsNoDecodedPicture) {
    int reads = 0;
    auto sprite = SolidSprite(200, 200, {100, 100, 100, 255});
    // Replaces the solid texture with one that gets its pixels through a loader. The loader
    // ignores the path and paints the same grey, so it can count how often the picture is decoded.
    sprite->texture = std::make_shared<Texture>(200, 200, "Prize/read", Texture::Files{"Prize/read.png"},
                                                [&reads](const std::filesystem::path&) {
                                                    ++reads;
                                                    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(
                                                        0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
                                                    SDL_FillRect(pixels, nullptr,
                                                                 SDL_MapRGBA(pixels->format, 100, 100, 100, 255));
                                                    return pixels;
                                                });
    auto& prize = Create("Prize").AddComponent<SpriteRenderer>();  // pixels 440..640 x 860..1060
    prize.SetSprite(sprite);
    prize.SetMaterial(SpriteMaterial::Sweep);
    const SDL_Rect area{440, 860, 200, 200};
    // Copies the sprite's area row by row into a list, packing red, green and blue into 24 bits:
    // the grey becomes 0x646464. Lists taken from two frames can then be compared exactly, without
    // the tolerance of ColorNear.
    auto pixelsOf = [&](SDL_Surface* frame) {
        std::vector<Uint32> pixels;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const SDL_Color c = PixelAt(frame, x, y);
                pixels.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        return pixels;
    };
    prize.SetFloat(SpriteRenderer::kEffectPos, 0);
    // The frame is a temporary that lives until the end of this statement, long enough for its
    // pixels to be copied out.
    const auto atCentre = pixelsOf(Draw().get());
    EXPECT_GT(LitPixels(Draw().get(), area, 150), 1000) << "the band lights the middle of the sprite";
    // Places on both sides of the centre. Besides checking that the picture changes, they give the
    // texture other bands to hold before the return to 0.
    for (const float position : {0.9f, 0.5f, -0.5f, -0.9f}) {
        prize.SetFloat(SpriteRenderer::kEffectPos, position);
        EXPECT_NE(pixelsOf(Draw().get()), atCentre) << "the band moved at " << position;
    }
    prize.SetFloat(SpriteRenderer::kEffectPos, 0);
    EXPECT_EQ(pixelsOf(Draw().get()), atCentre) << "back at the centre nothing of the other places is left";

    ASSERT_NE(renderer.Sweep(), nullptr);
    EXPECT_EQ(renderer.Sweep()->Textures(), 1u);
    // The sprite is drawn at its own size, so one 200 x 200 texture of 4 bytes a pixel is
    // expected: 160,000 bytes, however many places were lit.
    EXPECT_EQ(renderer.Sweep()->TextureBytes(), 200u * 200u * 4u);
    EXPECT_FALSE(sprite->texture->HoldsPixels()) << "the decoded picture is let go once drawn";
    // The test draws seven frames in all, so decoding the picture once a frame would far exceed
    // the limit.
    EXPECT_LE(reads, 2) << "read once to draw and once for the band's alpha, not at every place";
}

TEST_F(RenderTest, WorldTextIsCentredOnItsObject) {
    auto& label = Create("Score").AddComponent<WorldLabel>();
    label.GetTransform().SetPosition({-2, 3});  // pixel (340, 660)
    label.SetText("+100");
    label.SetSize(1);  // 100 pixels
    label.SetOutline(0.05f, Color::Black());
    label.SetSortingOrder(30);
    SurfacePtr frame = Draw();
    // The area is 200 x 100 pixels around (340, 660), the object's own place, and the black
    // outline does not count as lit. The dark area below begins 180 pixels to the right of that
    // point.
    EXPECT_GT(LitPixels(frame.get(), {240, 610, 200, 100}), 1000);
    EXPECT_EQ(LitPixels(frame.get(), {520, 560, 200, 200}), 0);

    label.SetAlpha(0);
    frame = Draw();
    EXPECT_EQ(LitPixels(frame.get(), {240, 610, 200, 100}), 0);
}

TEST_F(RenderTest, ALabelSitsInItsRectangleWhereItsAlignmentSays) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& label = AddRect(canvas, "Caption", {100, 1020, 880, 400}).AddComponent<Label>();  // pixels 100..980 x 500..900
    label.SetText("OK");
    label.SetFontSize(100);
    struct Case { TextAnchor alignment; SDL_Rect lit, dark; };
    // The rectangle's centre is pixel (540, 700). Each lit area hugs the corner or centre the
    // alignment names, while the dark one lies where another alignment would have put the text.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 500, 200, 120}, {680, 780, 300, 120}},
        {TextAnchor::MiddleCenter, {440, 640, 200, 120}, {100, 500, 200, 120}},
        {TextAnchor::LowerRight, {780, 780, 200, 120}, {100, 500, 300, 120}},
    };
    for (const Case& c : cases) {
        // The same label is realigned between draws, so the text must also move away from where
        // the last frame had it.
        label.SetAlignment(c.alignment);
        const SurfacePtr frame = Draw();
        EXPECT_GT(LitPixels(frame.get(), c.lit), 1000) << static_cast<int>(c.alignment);
        EXPECT_EQ(LitPixels(frame.get(), c.dark), 0) << static_cast<int>(c.alignment);
    }
}

TEST_F(RenderTest, AWrappingLabelBreaksItsLinesWithinItsWidth) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& label = AddRect(canvas, "Condition", {340, 560, 400, 800}).AddComponent<Label>();  // pixels 340..740
    label.SetText("Reach a total score of 1,000 — café ×2");  // UTF-8 throughout
    label.SetFontSize(48);
    label.SetWrapping(true);
    const SurfacePtr frame = Draw();
    // Both strips run the full height of the screen, so a line that is too long is caught wherever
    // it falls.
    EXPECT_EQ(LitPixels(frame.get(), {0, 0, 340, 1920}), 0) << "nothing left of the rectangle";
    EXPECT_EQ(LitPixels(frame.get(), {740, 0, 340, 1920}), 0) << "nothing right of it";
    int litRows = 0;
    // Counts rows, not pixels: the comparison is evaluated before the addition, so a row with at
    // least one lit pixel adds 1.
    for (int y = 560; y < 1360; ++y) litRows += LitPixels(frame.get(), {340, y, 400, 1}) > 0;
    // At 56 pixels a line, two lines can fill no more than 112 rows, so a higher count needs a
    // third.
    EXPECT_GT(litRows, 2 * 56) << "at least three lines (56 pixels apart at this size)";
}

TEST_F(RenderTest, TextIsRasterisedOncePerStringAndSize) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& label = AddRect(canvas, "Coins", {0, 0, 600, 200}).AddComponent<Label>();
    label.SetText("120");
    // The frame is thrown away; drawing is what puts the string's picture into the cache.
    Draw();
    label.SetColor(Color::FromRGBA8(255, 200, 0));  // a colour change reuses the picture
    label.GetTransform().SetLocalScale({1.3f, 1.3f, 1});  // so does a swell
    Draw();
    EXPECT_EQ(renderer.Text()->CachedStrings(), 1u);
    label.SetText("121");
    Draw();
    // The picture of \"120\" is still held one frame after its last use, so the new string makes
    // two.
    EXPECT_EQ(renderer.Text()->CachedStrings(), 2u);
}

// Exact equality, byte for byte. A missing frame equals nothing, not even another missing one, so
// a failed read cannot pass as a match. The pitch is compared because whole rows are, with any
// padding at their ends.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
    return std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

// A label keeps its text's pictures between frames while its text and look
// stay the same: every change that makes other pictures must show in the very
// next frame, exactly as a label made afresh with it draws.
TEST_F(RenderTest, AKeptLabelFollowsEveryChangeOfItsTextAndLook) {
    // The change gets the label and its rectangle, since some rows alter the text's look and
    // others the box it must fit.
    struct Case {
        const char* what;
        std::function<void(Label&, RectTransform&)> change;
    };
    const Case cases[] = {
        {"the text", [](Label& l, RectTransform&) { l.SetText("121"); }},
        {"the size", [](Label& l, RectTransform&) { l.SetFontSize(80); }},
        {"the font", [](Label& l, RectTransform&) { l.SetFont("Fonts/NotoSansJP-Bold"); }},
        {"the outline", [](Label& l, RectTransform&) { l.SetOutline(12, Color::Black()); }},
        {"the alignment's side", [](Label& l, RectTransform&) { l.SetAlignment(TextAnchor::MiddleRight); }},
        {"wrapping", [](Label& l, RectTransform&) { l.SetWrapping(true); }},
        {"a narrower box, fitting it smaller", [](Label&, RectTransform& r) { r.SetSizeDelta({150, 200}); }},
        {"the screen's size", [](Label&, RectTransform&) { Screen::SetSize(540, 960); }},
    };
    // Returns references, so a change reaches the components themselves. The return type is
    // spelled out because a braced list gives the compiler nothing to deduce it from.
    const auto addLabel = [this](SceneObject& canvas) -> std::pair<Label&, RectTransform&> {
        SceneObject& object = AddRect(canvas, "Coins", {100, 100, 600, 200});
        auto& label = object.AddComponent<Label>();
        label.SetText("120 coins");
        label.SetFontSize(120);
        label.SetOutline(6, Color::Black());
        return {label, *object.GetComponent<RectTransform>()};
    };
    for (const Case& c : cases) {
        // Undoes the row that changes the screen's size, so each case starts on the full screen.
        Screen::SetSize(1080, 1920);
        SceneObject& canvas = AddCanvas("Canvas").Object();
        auto [label, rect] = addLabel(canvas);
        const SurfacePtr before = Draw();
        c.change(label, rect);
        const SurfacePtr kept = Draw();
        // Guards the comparison further down: if the change altered nothing visible, the kept and
        // the fresh label would match without proving anything.
        EXPECT_FALSE(SamePixels(before.get(), kept.get())) << c.what << " shows";
        // The old label has to go before the new one is made in the same rectangle, or both would
        // be drawn over each other.
        Destroy(&label.Object());
        runtime.Frame();
        auto [fresh, freshRect] = addLabel(canvas);
        // Applied before the fresh label is ever drawn, so that label cannot have kept a picture
        // of its earlier look.
        c.change(fresh, freshRect);
        const SurfacePtr afresh = Draw();
        EXPECT_TRUE(SamePixels(kept.get(), afresh.get())) << c.what;
        Destroy(&canvas);
        runtime.Frame();
    }
}

// What a label kept is good only while the cache holds its pictures: one that
// was hidden long enough for them to be let go makes them again, even when a
// count in the same look has since drawn its numbers into their textures.
TEST_F(RenderTest, ALabelHiddenUntilItsPicturesWereLetGoMakesThemAgain) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    const auto addLabel = [&](const char* name, Rect rect) -> Label& {
        auto& label = AddRect(canvas, name, rect).AddComponent<Label>();
        label.SetFontSize(100);
        label.SetOutline(6, Color::Black());
        return label;
    };
    Label& label = addLabel("Best", {100, 1020, 880, 400});  // pixels 100..980 x 500..900
    label.SetText("1200");
    const SurfacePtr shown = Draw();
    EXPECT_GT(LitPixels(shown.get(), {100, 500, 880, 400}), 1000);
    // Disabled and not destroyed: the label still has whatever it kept from the first frame, which
    // is what the last draw puts to the test.
    label.SetEnabled(false);
    // Runs kKeepFrames + 1 draws without the string, one more than the limit. The two assertions
    // after it confirm the starting point: no cached string, but its textures waiting in the pool.
    for (int i = 0; i <= TextCache::kKeepFrames; ++i) Draw();
    ASSERT_EQ(renderer.Text()->CachedStrings(), 0u);
    ASSERT_GT(renderer.Text()->PooledBytes(), 0u);
    Label& count = addLabel("Count", {100, 100, 880, 400});
    // Four digits in the same font size and outline as \"1200\", so the pictures can go into the
    // textures that string gave up.
    count.SetText("3400");
    Draw();
    ASSERT_EQ(renderer.Text()->PooledBytes(), 0u) << "the count's first number took the pooled textures";
    for (int number = 3401; number < 3410; ++number) {
        count.SetText(std::to_string(number));
        Draw();
    }
    // Hidden again so that the last frame holds the first label alone, as the first frame did.
    count.SetEnabled(false);
    label.SetEnabled(true);
    const SurfacePtr again = Draw();
    // Had the label drawn from the textures it once used, digits of the count would appear in
    // place of 1200.
    EXPECT_TRUE(SamePixels(shown.get(), again.get()));
}

TEST_F(RenderTest, AMissingFontIsLoggedOnceAndDrawsNothing) {
    SceneObject& canvas = AddCanvas("Canvas").Object();
    auto& label = AddRect(canvas, "Lost", {0, 0, 600, 200}).AddComponent<Label>();
    label.SetText("?");
    label.SetFont("Fonts/NoSuchFont");
    // Starts listening before the first draw, which is when the font is asked for. The second draw
    // asks again and must not add another message.
    LogCapture log;
    Draw();
    Draw();
    EXPECT_EQ(log.Count(LogLevel::Error, "Fonts/NoSuchFont"), 1);
}

TEST_F(RenderTest, ACaptureAtTheEndOfAFrameSavesThePictureAsPng) {
    AddSprite("Red", kRed, {0, 0}, 0);
    // The process id keeps test runs at the same time from writing to one file.
    const auto file = std::filesystem::temp_directory_path() / ("render-capture-" + std::to_string(::getpid()) + ".png");
    // The capture goes through the runtime's frame, so the runtime needs a renderer of its own;
    // the fixture's takes no part here.
    runtime.SetRenderer(std::make_unique<Renderer>());
    bool saved = false;
    // The callback must have run by the time Frame returns, because the flag it sets is checked
    // right after.
    runtime.CaptureFrame(file, [&](bool ok) { saved = ok; });
    runtime.Frame();
    ASSERT_TRUE(saved);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // A loaded PNG may come in another pixel layout, so it is converted to a fixed one before
    // probing. The result is a second surface, and both are freed by hand.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    EXPECT_TRUE(ColorNear(PixelAt(rgba, 540, 960), kRed));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST_F(RenderTest, TheOffscreenFrameFollowsTheScreenSize) {
    // Half the reference size each way, set before the first draw, so the frame cannot have its
    // size from an earlier one.
    Screen::SetSize(540, 960);
    const SurfacePtr frame = Draw();
    EXPECT_EQ(frame->w, 540);
    EXPECT_EQ(frame->h, 960);
}

}  // namespace
