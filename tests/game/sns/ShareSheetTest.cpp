/*
 * Tests the desktop share sheet at two levels: DesktopShareSheet given requests directly, headless
 * and with a window, and ShareSheetOverlay placed by hand over a screen with a button under it.
 * Where the picture matters, a real PNG is first written into a temporary folder. The sheet then
 * gets a frame, and the tests find its parts by object name to read or tap them. In the overlay
 * tests a recorder takes the place of the system's URL opener, so links end up in a list.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/ButtonFactory.h"
#include "game/util/UiTestSupport.h"
#include "sdk/share/DesktopShareSheet.h"
#include "sdk/share/ShareSheetOverlay.h"

namespace fs = std::filesystem;

namespace {

// Used twice: as the size of the PNG and as the region the thumbnail's sprite must have, so a
// cropped preview fails.
constexpr int PictureWidth = 108, PictureHeight = 192;

// A small portrait picture where a share leaves its screenshot.
fs::path WritePicture(const fs::path& folder) {
    // Saving a PNG creates no folders, and a caller may name one that does not exist yet.
    fs::create_directories(folder);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, PictureWidth, PictureHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 160, 90, 255));
    const fs::path file = folder / "screenshot.png";
    // An ASSERT cannot be used in a function that returns a value, so a failed write is reported
    // here and the path is returned all the same.
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
    return file;
}

template <class T>
T* ComponentOf(const Engine::Runtime& runtime, const std::string& objectName) {
    Engine::SceneObject* object = runtime.FindObject(objectName);
    // Null means either no such object or an object without a T; the unreadable picture's test
    // relies on the second.
    return object ? object->GetComponent<T>() : nullptr;
}

Sdk::ShareRequest RequestFor(const fs::path& picture, const std::string& text) {
    return {text, "https://example.com/ringtoss", picture};
}

}  // namespace

TEST(DesktopShareSheetTest, HeadlessItKeepsEveryRequestAndShowsNothing) {
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
    Sdk::DesktopShareSheet sheet;
    const auto first = RequestFor("/data/images/screenshot.png", "first");
    const auto second = RequestFor("/data/images/screenshot.png", "second");
    sheet.Share(first);
    sheet.Share(second);
    runtime.Frame();
    // The two requests differ in their text, so a lost, merged or swapped one would show.
    EXPECT_EQ(sheet.Requests(), (std::vector<Sdk::ShareRequest>{first, second}));
    EXPECT_EQ(sheet.Overlay(), nullptr);
    EXPECT_EQ(runtime.FindObject(Sdk::ShareSheetOverlay::ObjectName), nullptr);
}

TEST(DesktopShareSheetTest, WithAWindowItShowsThePictureTextAndLinkAndANewShareReplacesTheSheet) {
    Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    UiTest::TempDirectory folder;
    const fs::path picture = WritePicture(folder.Path());
    Engine::Runtime runtime{Engine::RuntimeOptions{false, {}}};
    Sdk::DesktopShareSheet sheet;
    sheet.Share(RequestFor(picture, "first"));
    // The first sheet gets its own frame, so the second share meets a sheet that is already up.
    // The count of one below then proves replacement, not stacking.
    runtime.Frame();
    const auto second = RequestFor(picture, "second");
    sheet.Share(second);
    runtime.Frame();

    EXPECT_EQ(runtime.FindObjectsOfType<Sdk::ShareSheetOverlay>().size(), 1u);
    ASSERT_NE(sheet.Overlay(), nullptr);
    EXPECT_EQ(sheet.Overlay()->Request(), second);
    EXPECT_EQ(ComponentOf<Engine::Label>(runtime, "ShareText")->Text(), "second");
    EXPECT_EQ(ComponentOf<Engine::Label>(runtime, "ShareUrl")->Text(), second.url);
    const auto* thumbnail = ComponentOf<Engine::Image>(runtime, "SharePicture");
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(thumbnail->GetSprite(), nullptr);
    EXPECT_EQ(thumbnail->GetSprite()->region, (Engine::Rect{0, 0, PictureWidth, PictureHeight}));
}

// The store link is longer than the sheet is wide: it goes onto lines only after its separators.
TEST(DesktopShareSheetTest, ALongLinkIsNeverBrokenInsideAWord) {
    Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    UiTest::TempDirectory folder;
    Engine::Runtime runtime{Engine::RuntimeOptions{false, {}}};
    Sdk::DesktopShareSheet sheet;
    const std::string url = "https://play.google.com/store/apps/details?id=com.smallstudio.ringtoss&hl=en";
    sheet.Share({"text", url, WritePicture(folder.Path())});
    runtime.Frame();
    const std::string shown = ComponentOf<Engine::Label>(runtime, "ShareUrl")->Text();
    std::string joined;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\n') {
            // Collecting all but the line breaks shows that wrapping added nothing else, such as a
            // hyphen, and dropped nothing.
            joined += shown[i];
            continue;
        }
        ++lines;
        // A break at index 0 has no character before it, and i - 1 would wrap round to a huge
        // index.
        ASSERT_GT(i, 0u);
        EXPECT_NE(std::string("/?&=").find(shown[i - 1]), std::string::npos) << "a break after " << shown[i - 1];
    }
    EXPECT_EQ(joined, url);
    // Without a break the loop would have checked no separator at all, so the link must really
    // have wrapped.
    EXPECT_GT(lines, 1u);
}

namespace {

// The on-screen sheet over a plain screen with one button of the game on it.
class ShareSheetOverlayTest : public UiTest::UiFixture {
protected:
    ShareSheetOverlayTest() {
        Engine::Device::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
        Build("Game", [](Engine::SceneObject& game) {
            game.AddComponent<Engine::RectTransform>().SetStretch();
            ButtonFactory::CreateIconButton(game, "btnUnder", "UI/icon_share", {0.5f, 0.5f}, {0, 0});
        });
    }
    // The opener holds this fixture's address, so it has to go before openedUrls does.
    ~ShareSheetOverlayTest() override { Engine::Device::SetUrlOpener(nullptr); }

    void Open(const fs::path& picture) {
        runtime()
            .CreateObject(Sdk::ShareSheetOverlay::ObjectName)
            .AddComponent<Sdk::ShareSheetOverlay>(RequestFor(picture, "Beat my score!"));
        Frames(1);
    }
    template <class T>
    T* Find(const std::string& objectName) {
        return ComponentOf<T>(runtime(), objectName);
    }

    UiTest::TempDirectory folder;
    std::vector<std::string> openedUrls;
};

}  // namespace

TEST_F(ShareSheetOverlayTest, OpenFolderHandsTheSystemTheEscapedFileUrlOfThePicturesFolder) {
    Open(WritePicture(folder.Path() / "my pictures ü"));
    Tap("ShareOpenFolder");
    // The space becomes %20 and ü its two UTF-8 bytes, %C3%BC. The temporary folder's own path is
    // expected as it stands, so it must hold nothing that needs escaping.
    EXPECT_EQ(openedUrls, std::vector<std::string>{"file://" + folder.Path().generic_string() + "/my%20pictures%20%C3%BC"});
}

TEST_F(ShareSheetOverlayTest, CopyPutsTheTextAndTheLinkOnTheClipboard) {
    // The final 0 keeps a driver the environment already names. This has to come before SDL starts
    // its video, which is when the variable is read.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    Open(WritePicture(folder.Path()));
    Tap("ShareCopy");
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "Beat my score!\nhttps://example.com/ringtoss");
    // SDL hands over the clipboard text as memory the caller must free.
    SDL_free(clipboard);
    EXPECT_EQ(Find<Engine::Label>("ShareCopyLabel")->Text(), "Copied!");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ShareSheetOverlayTest, TheSheetCatchesEveryPressUntilItIsClosed) {
    // Checked before the sheet opens, so that the button being out of reach afterwards can be put
    // down to the sheet.
    ASSERT_TRUE(IsReachable("btnUnder"));
    Open(WritePicture(folder.Path()));
    EXPECT_FALSE(IsReachable("btnUnder"));
    Tap("ShareClose");
    Frames(1);
    EXPECT_EQ(runtime().FindObject(Sdk::ShareSheetOverlay::ObjectName), nullptr);
    EXPECT_TRUE(IsReachable("btnUnder"));
}

TEST_F(ShareSheetOverlayTest, AnUnreadablePictureShowsNoPreviewAndSaysWhy) {
    Engine::LogCapture log;
    Open(folder.Path() / "gone.png");
    // The same object name carries an Image when the picture loads and a Label when it does not,
    // hence the two lookups.
    EXPECT_EQ(Find<Engine::Image>("SharePicture"), nullptr);
    EXPECT_EQ(Find<Engine::Label>("SharePicture")->Text(), "No preview");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "cannot be read"), 1);
}
