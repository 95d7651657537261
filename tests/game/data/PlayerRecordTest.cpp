/*
 * Checks the text form of a player record in both directions: a new Player is written out, and
 * stored text is read and written again. Records are compared mostly through ToJsonText, so key
 * order and number format count as much as the values. Text that cannot be read must give no
 * record and an error naming the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/model/Player.h"

using Data::Model::Player;

namespace {

// A record as another build writes it: every field set, in the stored order.
const std::string kFullRecord =
    R"({"coin":1234,"highScore":5678,"totalScore":40000,"totalPlayCount":42,)"
    R"("browsedMovieCounts":[{"skinId":5,"count":2},{"skinId":1004,"count":1}],)"
    R"("lastLoginTime":20240305,"loginBonusCount":9,"lastPresentReceivedTime":"2024/03/05 10:00:00",)"
    R"("loginBonusAcquiredCount":3,"selectRingSkinId":5,"selectBackgroundSkinId":1004,"selectPrizeSkinId":2003,)"
    R"("acquiredSkinIds":[1,2,1001,2001,5],"newSkinIds":[7,8],)"
    R"("isFirstPlayFinished":true,"isActiveVibrate":true,"isActiveAudio":false})";

// Drops the error text, so it suits tests that expect success; the rejection test calls
// FromJsonText itself to see the message.
std::optional<Player> Read(const std::string& text) {
    std::string error;
    return Player::FromJsonText(text, error);
}

}  // namespace

TEST(PlayerRecordTest, ANewRecordIsWrittenByteForByte) {
    EXPECT_EQ(Player().ToJsonText(),
              R"({"coin":0,"highScore":0,"totalScore":0,"totalPlayCount":0,"browsedMovieCounts":[],)"
              R"("lastLoginTime":0,"loginBonusCount":0,"lastPresentReceivedTime":"","loginBonusAcquiredCount":0,)"
              R"("selectRingSkinId":0,"selectBackgroundSkinId":0,"selectPrizeSkinId":0,"acquiredSkinIds":[],)"
              R"("newSkinIds":[],"isFirstPlayFinished":false,"isActiveVibrate":false,"isActiveAudio":false})");
}

TEST(PlayerRecordTest, ARecordOfAnotherBuildReadsBackToTheSameText) {
    auto player = Read(kFullRecord);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->browsedMovieCounts.size(), 2u);
    EXPECT_EQ(player->newSkinIds, (std::vector<int>{7, 8}));
    // Equality holds only while kFullRecord lists its keys in the order ToJsonText writes them,
    // with no spaces between.
    EXPECT_EQ(player->ToJsonText(), kFullRecord);
}

TEST(PlayerRecordTest, MissingKeysKeepTheNewRecordsValuesAndUnknownKeysAreIgnored) {
    // The unknown key holds an object with a list inside, so skipping it must cover the whole
    // nested value.
    auto player = Read(R"({"coin":70,"futureField":{"a":[1]},"browsedMovieCounts":[{"count":3}],"isActiveAudio":true})");
    ASSERT_TRUE(player);
    Player expected;
    expected.coin = 70;
    // The stored entry has a count but no skinId, so the id stays 0.
    expected.browsedMovieCounts = {{0, 3}};
    expected.isActiveAudio = true;
    EXPECT_EQ(player->ToJsonText(), expected.ToJsonText());
}

TEST(PlayerRecordTest, TextThatIsNotARecordIsRejectedNamingTheField) {
    struct Case { const char* text; const char* named; };
    // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, and -2147483649 is one below
    // the smallest 32-bit int; both must be refused, not wrapped. List positions count from zero,
    // so the "2" in [1,"2"] is named acquiredSkinIds[1].
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"coin":1)", "not valid JSON"},
        {"[1,2]", "expected an object"},
        {R"({"coin":"5"})", "coin"},
        {R"({"coin":5.5})", "coin"},
        {R"({"coin":4294967296})", "coin"},
        {R"({"highScore":-2147483649})", "highScore"},
        {R"({"lastPresentReceivedTime":null})", "lastPresentReceivedTime"},
        {R"({"acquiredSkinIds":[1,"2"]})", "acquiredSkinIds[1]"},
        {R"({"newSkinIds":{}})", "newSkinIds"},
        {R"({"browsedMovieCounts":[{"skinId":true}]})", "browsedMovieCounts[0].skinId"},
        {R"({"isActiveAudio":1})", "isActiveAudio"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Player::FromJsonText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
    }
}
