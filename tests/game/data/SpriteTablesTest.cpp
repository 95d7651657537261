/*
 * Checks which sprites the lane and ring tables hand out, and in what order. TempArtRoot writes
 * small pictures and points the asset root at them; each test creates it before its table, so it
 * also outlives the table. PathOf reduces a sprite to its path, so the tests compare names and not
 * pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "game/data/master/LaneMaster.h"
#include "game/data/master/RingMaster.h"

using namespace Data::Master;

namespace {

// An asset root of its own holding a 2 x 2 picture for each given path.
class TempArtRoot {
public:
    // The process id keeps test runs going on at the same time in separate folders. Two roots
    // alive in one process would share a folder, so a test holds one at a time.
    explicit TempArtRoot(const std::vector<std::string>& paths)
        : root_(std::filesystem::temp_directory_path() / ("ringtoss-art-test-" + std::to_string(::getpid()))) {
        for (const auto& path : paths) {
            auto file = root_ / (path + ".png");
            // IMG_SavePNG does not create folders, so the parent must exist first.
            std::filesystem::create_directories(file.parent_path());
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
            IMG_SavePNG(surface, file.c_str());
            SDL_FreeSurface(surface);
        }
        // Must be read before SetRoot replaces it; the destructor gives it back to the tests that
        // follow.
        previousRoot_ = Engine::Assets::Root();
        Engine::Assets::SetRoot(root_);
    }
    ~TempArtRoot() {
        Engine::Assets::SetRoot(previousRoot_);
        std::error_code ignored;
        // The error_code form does not throw on a failed removal, which in a destructor would end
        // the program.
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy's destructor would delete the folder and reset the root while the first object still
    // relied on them.
    TempArtRoot(const TempArtRoot&) = delete;
    TempArtRoot& operator=(const TempArtRoot&) = delete;

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

// A null sprite becomes "(none)", so a missing one fails the comparison with readable text instead
// of crashing the test.
std::string PathOf(const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->path : "(none)"; }

}  // namespace

TEST(SpriteTablesTest, TheLaneGroupIsLowMiddleHighInANewArrayEachCall) {
    TempArtRoot art({"DataTestArt/lane_low", "DataTestArt/lane_middle", "DataTestArt/lane_high"});
    auto lanes = LaneMaster::FromJson({{"spLaneLow", "DataTestArt/lane_low"},
                                       {"spLaneMiddle", "DataTestArt/lane_middle"},
                                       {"spLaneHigh", "DataTestArt/lane_high"}},
                                      "Data/LaneMaster_test");
    ASSERT_TRUE(lanes);
    auto group = lanes->GetLaneSpriteGroup();
    EXPECT_EQ(PathOf(group[0]), "DataTestArt/lane_low");
    EXPECT_EQ(PathOf(group[1]), "DataTestArt/lane_middle");
    EXPECT_EQ(PathOf(group[2]), "DataTestArt/lane_high");
    // Clearing a slot in the caller's array must not reach the table: the next call still gives
    // the low lane.
    group[0] = nullptr;
    EXPECT_EQ(PathOf(lanes->GetLaneSpriteGroup()[0]), "DataTestArt/lane_low");
}

TEST(SpriteTablesTest, TheRingPairComesFromTheFirstEntryOfTheSkin) {
    TempArtRoot art({"DataTestArt/a_top", "DataTestArt/a_bottom", "DataTestArt/b_top", "DataTestArt/b_bottom"});
    auto rings = RingMaster::FromJson(
        {{"ringParams", nlohmann::json::array({
                            {{"skinId", 3}, {"spTop", "DataTestArt/a_top"}, {"spBottom", "DataTestArt/a_bottom"}},
                            {{"skinId", 3}, {"spTop", "DataTestArt/b_top"}, {"spBottom", "DataTestArt/b_bottom"}},
                        })}},
        "Data/RingMaster_test");
    ASSERT_TRUE(rings);
    // Both entries carry skin 3, so the a_ paths prove that the first one wins, with top at index
    // 0 and bottom at 1.
    auto pair = rings->GetSpritePair(3);
    ASSERT_TRUE(pair);
    EXPECT_EQ(PathOf((*pair)[0]), "DataTestArt/a_top");
    EXPECT_EQ(PathOf((*pair)[1]), "DataTestArt/a_bottom");
    // No entry has skin 4, so the result is empty, not a pair of null sprites.
    EXPECT_FALSE(rings->GetSpritePair(4));
}
