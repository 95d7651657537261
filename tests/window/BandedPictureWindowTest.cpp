#include <cstdlib>
#include <fstream>

#include "engine/assets/DrawList.h"
#include "render/BandedPictureFixture.h"

using namespace Engine;
using namespace band_test;

namespace {

// The accelerated renderer draws a banded picture as its pieces.
class BandedPictureWindowTest : public BandedPictureFixture {
protected:
    BandedPictureWindowTest() : BandedPictureFixture(HasDisplay()) {}
    static bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
    void SetUp() override {
        if (!window_ || !renderer_->IsAccelerated()) GTEST_SKIP() << "no accelerated window to draw in";
    }
};

// Exact but for a turned picture, whose pieces SDL turns about their own
// centres: their corners land a rounding apart.
TEST_F(BandedPictureWindowTest, EveryKindOfDrawShowsTheSamePixelsAsTheWholePicture) { ExpectEveryKindOfDrawTheSame(1); }

// Where the file goes straight to the renderer, a record that does not fit it is caught there.
TEST_F(BandedPictureWindowTest, ARecordMissingMalformedOrLyingDrawsThePictureWholeWithAWarning) {
    ExpectBadRecordsDrawnWhole();
}

TEST_F(BandedPictureWindowTest, TheTextureKeepsItsWholeSizeAndPixelsAndTheDrawListTheStoredFileAndItsPieces) {
    WriteBanded();
    const auto texture = Assets::LoadTexture("Panel");
    AddSprite(Create("Scene"), {0, 0, 0}, 0, {1, 1, 1});
    DrawList list;
    list.Begin();
    renderer_->Render();
    list.End();
    EXPECT_EQ(texture->Width(), kWidth);
    EXPECT_EQ(texture->Height(), kHeight);
    SDL_Surface* pixels = texture->Pixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->w, kWidth) << "whoever reads the pixels gets the whole picture";
    EXPECT_EQ(list.PictureDraws(), 9) << "three stretches across, three down";
    ASSERT_TRUE(list.Save(root_ / "list"));
    std::ifstream in(root_ / "list" / DrawList::kFileName);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "picture 0 " + HalfFile().string());
}

}  // namespace
