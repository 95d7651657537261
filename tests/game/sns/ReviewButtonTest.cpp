/*
 * Taps the review button and checks which address reaches the system's URL opener, and what the
 * player is told when the opener fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Notice.h"
#include "game/sns/SnsFixture.h"
#include "game/util/sns/ReviewButton.h"
#include "game/util/sns/SnsNotices.h"

namespace {
using ReviewButtonTest = SnsTest::SnsFixture;
}  // namespace

TEST_F(ReviewButtonTest, TheReviewButtonOpensTheStorePageOfTheSettingsOnEveryTap) {
    CreateButton("btnReview",
                 [](Engine::Button& button) { button.Object().AddComponent<Util::Sns::ReviewButton>(); });
    Tap("btnReview");
    Tap("btnReview");
    // Two equal entries, one for each tap: the button does not lock itself after its first use.
    EXPECT_EQ(openedUrls, (std::vector<std::string>(2, SnsTest::ScopedSettings::StorePage)));
}

TEST_F(ReviewButtonTest, WhenTheSystemCannotOpenTheStorePageTheNoticeSaysSoAndTheLogSaysWhy) {
    // Stands in for a system without a browser: it logs the reason itself and returns false, and
    // that false is what the button has to turn into a notice.
    Engine::Device::SetUrlOpener([](const std::string& url) {
        Engine::Log::Error("Cannot open " + url + ": no browser");
        return false;
    });
    CreateButton("btnReview",
                 [](Engine::Button& button) { button.Object().AddComponent<Util::Sns::ReviewButton>(); });
    Engine::LogCapture log;
    Tap("btnReview");
    Frames(1);
    ASSERT_TRUE(Engine::Notice::Current());
    EXPECT_EQ(Engine::Notice::Current()->Text(), Util::Sns::SnsNotices::StorePageUnavailable);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no browser"), 1);
}
