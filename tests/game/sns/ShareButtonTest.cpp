/*
 * Follows a share from the tap to the sheet: the old screenshot is deleted, the images folder is
 * created, a capture is requested, and once its file is found the sheet is opened with text,
 * address and picture. The capture and the sheet are scripted by the fixture, so a test can hold
 * the file back or refuse the sheet. As the routine runs over several frames, checks come only
 * after Frames has let it advance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Notice.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/sns/SnsFixture.h"
#include "game/util/sns/ShareButton.h"
#include "game/util/sns/SnsNotices.h"

namespace fs = std::filesystem;

namespace {

class ShareButtonTest : public SnsTest::SnsFixture {
protected:
    // Relies on CreateButton running the callback before it returns; otherwise `made` would still
    // be null here.
    Util::Sns::ShareButton& CreateShareButton() {
        Util::Sns::ShareButton* made = nullptr;
        CreateButton("btnShare", [&](Engine::Button& button) { made = &Util::Sns::ShareButton::AddTo(button); });
        return *made;
    }
    // A tap, and the frame in which the capture written at its end is found.
    void Share() {
        Tap("btnShare");
        Frames(1);
    }
    fs::path Images() const { return DataDirectory() / "images"; }
    fs::path Screenshot() const { return Images() / "screenshot.png"; }
};

}  // namespace

TEST_F(ShareButtonTest, AFirstShareCreatesTheImagesDirectoryBeforeCapturingIntoIt) {
    CreateShareButton();
    // The test proves nothing if the folder is already there, so it stops at once in that case.
    ASSERT_FALSE(fs::exists(Images()));
    Share();
    // The capture fails into a missing folder: a picture means the folder came first.
    EXPECT_TRUE(fs::is_directory(Images()));
    EXPECT_EQ(Capture().count, 1);
    EXPECT_EQ(sheet.pictures, std::vector<std::string>{"capture 1"});
}

TEST_F(ShareButtonTest, TheSheetGetsTheSettingsShareTextTheAndroidUrlAndTheAbsolutePathOfTheScreenshot) {
    const auto& share = CreateShareButton();
    Share();
    // The iOS address is loaded into the button too, as the last check shows, but it must not end
    // up in the request.
    const Sdk::ShareRequest expected{SnsTest::ScopedSettings::ShareText, SnsTest::ScopedSettings::UrlAndroid,
                                     Screenshot()};
    EXPECT_EQ(sheet.requests, std::vector<Sdk::ShareRequest>{expected});
    EXPECT_TRUE(sheet.requests.at(0).imagePath.is_absolute());
    EXPECT_EQ(share.FullDirectoryPath(), Images());
    EXPECT_EQ(share.FullFilePath(), Screenshot());
    EXPECT_EQ(share.FilePath(), "/images/screenshot.png");
    EXPECT_EQ(share.urlIOS, SnsTest::ScopedSettings::UrlIOS);
}

// The result window's button names the play's score; elsewhere the best is named.
TEST_F(ShareButtonTest, TheShareTextNamesTheScoreWhereverItAsksForIt) {
    auto& share = CreateShareButton();
    // Replaces the text of the settings after the button is made. The mark appears twice, so
    // replacing only the first one would fail.
    share.shareText = "I scored {score}! Beat {score}?";
    PlayerDataManager::Instance().UpdateHighScore(870);
    Share();
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].text, "I scored 870! Beat 870?");
}

TEST_F(ShareButtonTest, EveryShareDeletesTheOldScreenshotFirstAndSharesOnlyItsOwnCapture) {
    CreateShareButton();
    fs::create_directories(Images());
    // A stale file under the very name the routine waits for. If it were not deleted first, it
    // would be found at once and shared in place of the new capture.
    std::ofstream(Screenshot()) << "left over from the last run";
    Share();
    // The first share leaves "capture 1" on disk, so the second one faces the same trap with a
    // file of its own making.
    Share();
    EXPECT_EQ(sheet.pictures, (std::vector<std::string>{"capture 1", "capture 2"}));
}

TEST_F(ShareButtonTest, UntilTheCaptureIsWrittenTheButtonTakesNoTapSoADoubleTapSharesOnce) {
    CreateShareButton();
    // Holds the capture back, so the routine stays between its request and the file while the
    // second tap arrives.
    Capture().isHolding = true;
    Tap("btnShare");
    Tap("btnShare");
    Frames(60);  // a capture that is never written keeps the routine polling
    EXPECT_EQ(Capture().count, 1);
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_FALSE(IsReachable("btnShare"));

    Capture().WriteHeld();
    Frames(1);
    EXPECT_EQ(sheet.requests.size(), 1u);
    EXPECT_TRUE(IsReachable("btnShare"));
    // More frames after the share show that the routine has ended and does not send the same
    // picture again.
    Frames(10);
    EXPECT_EQ(Capture().count, 1);
    EXPECT_EQ(sheet.requests.size(), 1u);
}

// Either obstacle has to stop the share before the capture, or a wrong picture or an endless wait
// would follow. The button must be reachable again afterwards, so that the player can retry.
TEST_F(ShareButtonTest, WhenTheOldScreenshotOrTheFolderIsInTheWayNothingIsSharedAndTheButtonComesBack) {
    struct BlockedCase {
        const char* what;
        const char* error;
        std::function<void(const fs::path& images)> block;
    };
    // A folder that is not empty cannot be deleted like a single file, and a directory cannot be
    // created where a plain file has its name.
    const BlockedCase cases[] = {
        {"a screenshot that cannot be removed", "cannot be removed",
         [](const fs::path& images) { fs::create_directories(images / "screenshot.png" / "inside"); }},
        {"a file where the folder belongs", "cannot be created",
         [](const fs::path& images) { std::ofstream(images) << "not a folder"; }},
    };
    CreateShareButton();
    for (const BlockedCase& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        blocked.block(Images());
        Engine::LogCapture log;
        Tap("btnShare");
        Frames(2);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, blocked.error), 1);
        EXPECT_EQ(Capture().count, 0);
        EXPECT_TRUE(sheet.requests.empty());
        EXPECT_TRUE(IsReachable("btnShare"));
        ASSERT_TRUE(Engine::Notice::Current());
        EXPECT_EQ(Engine::Notice::Current()->Text(), Util::Sns::SnsNotices::ShareUnavailable);
        // Clears the obstacle, be it file or folder, so that the next case starts without an
        // images entry.
        fs::remove_all(Images());
    }
}

TEST_F(ShareButtonTest, ASheetThatCannotBeOpenedIsToldInANoticeThatGoesAwayAndLetsPressesThrough) {
    CreateShareButton();
    Tap("btnShare");
    Frames(2);
    EXPECT_FALSE(Engine::Notice::Current()) << "a sheet that opens needs no notice";

    sheet.isOpening = false;
    Tap("btnShare");
    Frames(2);
    ASSERT_TRUE(Engine::Notice::Current());
    EXPECT_EQ(Engine::Notice::Current()->Text(), Util::Sns::SnsNotices::ShareUnavailable);
    EXPECT_TRUE(IsReachable("btnShare")) << "the notice takes no press";
    Tap("btnShare");
    Frames(2);
    // One request that opened and two that were refused: the sheet records each of them, so the
    // third proves that the tap went through the notice.
    EXPECT_EQ(sheet.requests.size(), 3u);

    // Runs just past the notice's time on screen, so the check does not hang on the exact frame in
    // which it goes.
    Seconds(Engine::Notice::ShownSeconds + 0.1f);
    EXPECT_FALSE(Engine::Notice::Current());
}
