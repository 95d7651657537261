#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ButtonFactory.h"
#include "game/sns/ScopedSettings.h"
#include "game/util/UiTestSupport.h"
#include "sdk/share/ShareSheet.h"

namespace SnsTest {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stands in for the engine's screen capture. Each capture writes "capture N"
// into its file, at once, as the engine does at the end of the frame; while
// holding, only once released, as a slow device would. Like a real write it
// fails when the folder is missing.
class FakeCapture : public Engine::RenderBackend {
public:
    void Render() override {}
    bool SavePng(const std::filesystem::path& file) override {
        ++count;
        if (!std::filesystem::is_directory(file.parent_path())) return false;
        held.push_back(file);
        if (!isHolding) WriteHeld();
        return true;
    }
    void WriteHeld() {
        for (const auto& file : std::exchange(held, {})) std::ofstream(file) << "capture " << count;
    }

    int count = 0;
    bool isHolding = false;
    std::vector<std::filesystem::path> held;
};

// The share sheet of a test: what each share offered, and what its picture
// file held at that moment.
class SnapshotSheet : public Sdk::ShareSheet {
public:
    bool Share(const Sdk::ShareRequest& request) override {
        requests.push_back(request);
        pictures.push_back(ReadFile(request.imagePath));
        return isOpening;
    }
    bool isOpening = true;  // false: the sheet cannot be opened
    std::vector<Sdk::ShareRequest> requests;
    std::vector<std::string> pictures;
};

// The share and review buttons on the reference screen, over a fresh data
// directory, with the test's settings, capture, share sheet and URL opener.
class SnsFixture : public UiTest::UiFixture {
protected:
    SnsFixture() {
        Engine::Device::SetDataDirectory(dataDirectory_.Path());
        runtime().SetRenderer(std::unique_ptr<FakeCapture>(capture_));
        Sdk::ShareSheet::Use(&sheet);
        Engine::Device::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }
    ~SnsFixture() override {
        Engine::Device::SetUrlOpener(nullptr);
        Engine::Device::SetDataDirectory({});
    }

    const std::filesystem::path& DataDirectory() const { return dataDirectory_.Path(); }
    FakeCapture& Capture() { return *capture_; }

    // A round button named `name` in the middle of the screen, made as the
    // scenes make theirs, with `attach` putting the component on it.
    void CreateButton(const std::string& name, const std::function<void(Engine::Button&)>& attach) {
        Build("Holder", [&](Engine::SceneObject& holder) {
            holder.AddComponent<Engine::RectTransform>().SetStretch();
            attach(ButtonFactory::CreateIconButton(holder, name, "UI/icon_share", {0.5f, 0.5f}, {0, 0}));
        });
        Frames(1);
    }

    SnapshotSheet sheet;
    std::vector<std::string> openedUrls;

private:
    UiTest::TempDirectory dataDirectory_;
    ScopedSettings settings_{dataDirectory_.Path()};
    FakeCapture* capture_ = new FakeCapture;  // owned by the runtime
};

}  // namespace SnsTest
