#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

class Score;

namespace Util::Sns {

// Shares a screenshot of the current screen: a click captures the screen
// to "images/screenshot.png" in the app's data directory and hands the file,
// the share text and the link to the platform's share sheet. The button
// stays disabled from the click until the sheet has been called; a short
// notice tells the player when the sheet cannot be opened.
class ShareButton : public Engine::Component {
public:
    static constexpr const char* directoryName = "images";
    static constexpr const char* fileName = "screenshot.png";
    static constexpr const char* ShareTextKey = "share.text";  // unless the settings hold a share text
    // Where the share text names the score; a text without it is shared as it is.
    static constexpr const char* ScorePlaceholder = "{score}";

    // Editor-set: what the share sheet offers with the picture.
    std::string shareText;
    std::string urlAndroid;
    std::string urlIOS;  // for an iOS build; the sheet is handed urlAndroid
    Engine::Ref<Score> score;  // the number the text names; none (a screen without one): the player's best

    // shareText with the score in place of every ScorePlaceholder.
    std::string TextWithScore() const;

    const std::filesystem::path& FullDirectoryPath() const { return fullDirectoryPath; }
    const std::filesystem::path& FullFilePath() const { return fullFilePath; }
    // The file relative to the data directory.
    const std::string& FilePath() const { return filePath; }
    Engine::Button* MyButton() const { return myButton.Get(); }

    // The share, spread over frames; started by the button's click.
    Engine::Routine Share();

    // Makes `button` a share button with the settings' share text and links,
    // as the scenes place it.
    static ShareButton& AddTo(Engine::Button& button);

protected:
    void Awake() override;

private:
    void OnClick();
    // Makes room for the new screenshot; false (logged) when the old one
    // cannot be removed or the directory cannot be made.
    bool PrepareScreenshotFile() const;
    void SetButtonEnabled(bool isEnabled) const;

    std::filesystem::path fullDirectoryPath;
    std::filesystem::path fullFilePath;
    std::string filePath;
    Engine::Ref<Engine::Button> myButton;
    Engine::Subscription clickSubscription;
};

}  // namespace Util::Sns
