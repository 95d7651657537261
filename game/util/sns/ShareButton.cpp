#include "game/util/sns/ShareButton.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Notice.h"
#include "engine/scene/SceneObject.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/Score.h"
#include "game/text/Texts.h"
#include "game/util/SiblingButton.h"
#include "game/util/sns/SnsNotices.h"
#include "sdk/share/ShareSheet.h"

namespace fs = std::filesystem;

namespace Util::Sns {
namespace {

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsDirectory(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace

ShareButton& ShareButton::AddTo(Engine::Button& button) {
    auto& share = button.Object().AddComponent<ShareButton>();
    const GameSettings& settings = GameSettings::Current();
    // A share text in the settings speaks for every language; otherwise the player's own.
    share.shareText = settings.ShareText().empty() ? Texts::Get(ShareTextKey) : settings.ShareText();
    share.urlAndroid = settings.ShareUrlAndroid();
    share.urlIOS = settings.ShareUrlIOS();
    return share;
}

void ShareButton::Awake() {
    fullDirectoryPath = Engine::Device::DataDirectory() / directoryName;
    fullFilePath = fullDirectoryPath / fileName;
    filePath = std::string("/") + directoryName + "/" + fileName;
    myButton = SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { OnClick(); });
}

std::string ShareButton::TextWithScore() const {
    const Score* shown = score.Get();
    const std::string number =
        std::to_string(shown ? shown->Number() : PlayerDataManager::Instance().HighScore());
    std::string text = shareText;
    const std::string placeholder = ScorePlaceholder;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size()))
        text.replace(at, placeholder.size(), number);
    return text;
}

// A disabled button takes no click, so a double tap starts one share.
void ShareButton::OnClick() {
    SetButtonEnabled(false);
    StartRoutine(Share());
}

Engine::Routine ShareButton::Share() {
    if (!PrepareScreenshotFile()) {
        Engine::Notice::Show(SnsNotices::ShareUnavailable);
        SetButtonEnabled(true);
        co_return;
    }
    // The engine writes the capture at the end of the frame, at a real path:
    // the data-directory-relative FilePath would land at the filesystem root.
    Engine::Runtime::Current()->CaptureFrame(fullFilePath);
    while (!Exists(fullFilePath)) co_await Engine::NextFrame();
    if (!Sdk::ShareSheet::Current().Share({TextWithScore(), urlAndroid, fullFilePath}))
        Engine::Notice::Show(SnsNotices::ShareUnavailable);
    SetButtonEnabled(true);
}

// An old screenshot left in place would be found by the first poll and
// shared instead of the new one.
bool ShareButton::PrepareScreenshotFile() const {
    std::error_code error;
    if (!IsDirectory(fullDirectoryPath) && !fs::create_directories(fullDirectoryPath, error)) {
        Engine::Log::Error("The screenshot directory " + fullDirectoryPath.string() +
                           " cannot be created: " + error.message());
        return false;
    }
    if (Exists(fullFilePath) && !fs::remove(fullFilePath, error)) {
        Engine::Log::Error("The old screenshot " + fullFilePath.string() + " cannot be removed: " + error.message());
        return false;
    }
    return true;
}

void ShareButton::SetButtonEnabled(bool isEnabled) const {
    myButton->SetEnabled(isEnabled);
}

}  // namespace Util::Sns
