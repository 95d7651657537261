#include "render/BandedPictureFixture.h"

using namespace Engine;
using namespace band_test;
namespace fs = std::filesystem;

namespace {

TEST(BandFinderTest, TheLongestRunsAreCutAndThePictureComesBackByteForByte) {
    struct Case {
        const char* what;
        SurfacePtr picture;
        BandCut columns, rows;
    };
    SurfacePtr noise = Rgba(64, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) Put(noise.get(), x, y, {static_cast<Uint8>(x * 7 + y * 13), 3, 5, 255});
    Case cases[] = {
        // columns 3..96 alike: the cut keeps two each side; rows 20..59 alike
        {"a panel, plain across and in the middle", Panel(100, 80, 3, 20, 60), {5, 90}, {22, 36}},
        {"a panel whose plain middle is too short to be worth it", Panel(100, 80, 3, 20, 30), {5, 90}, {}},
        {"a picture with no run", std::move(noise), {}, {}},
    };
    for (Case& c : cases) {
        const PictureBand band = FindBand(c.picture.get(), 4 << 10);
        EXPECT_EQ(band.columns.at, c.columns.at) << c.what;
        EXPECT_EQ(band.columns.cut, c.columns.cut) << c.what;
        EXPECT_EQ(band.rows.at, c.rows.at) << c.what;
        EXPECT_EQ(band.rows.cut, c.rows.cut) << c.what;
        if (!band.IsCut()) continue;
        const SurfacePtr stored = StoredPicture(c.picture.get(), band);
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->w, c.picture->w - c.columns.cut) << c.what;
        const SurfacePtr whole = WholePicture(stored.get(), band);
        ASSERT_TRUE(whole) << c.what;
        EXPECT_TRUE(SameBytes(*whole, *c.picture)) << c.what;
    }
}

class BandedPictureTest : public BandedPictureFixture {
protected:
    BandedPictureTest() : BandedPictureFixture(false) {}
};

// The software renderer is given the whole picture (its stretches would not
// meet at the seams): the same pixels, nothing to warn about.
TEST_F(BandedPictureTest, TheSoftwareRendererDrawsTheWholePictureFromABandedFile) {
    ExpectEveryKindOfDrawTheSame(0);
    WriteBanded();
    const auto texture = Assets::LoadTexture("Panel");
    Frame([](SceneObject& s) { AddSprite(s, {0, 0, 0}, 0, {1, 1, 1}); });
    EXPECT_FALSE(texture->UploadedBand().IsCut());
}

// A half-size file whose record is missing, malformed or lies is drawn as
// the whole picture halved from the art, with a warning, never at a wrong size.
TEST_F(BandedPictureTest, ARecordMissingMalformedOrLyingDrawsThePictureWholeWithAWarning) {
    ExpectBadRecordsDrawnWhole();
}

}  // namespace
