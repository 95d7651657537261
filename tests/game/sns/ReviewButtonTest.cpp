#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sns/SnsFixture.h"
#include "game/util/sns/ReviewButton.h"

namespace {
using ReviewButtonTest = SnsTest::SnsFixture;
}  // namespace

TEST_F(ReviewButtonTest, TheReviewButtonOpensTheStorePageOfTheSettingsOnEveryTap) {
    CreateButton("btnReview",
                 [](Engine::Button& button) { button.Object().AddComponent<Util::Sns::ReviewButton>(); });
    Tap("btnReview");
    Tap("btnReview");
    EXPECT_EQ(openedUrls, (std::vector<std::string>(2, SnsTest::ScopedSettings::StorePage)));
}
