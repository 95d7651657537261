/*
 * Runs the app headless to check how input scripts and draw lists behave. A script acts on the
 * game through its input layer, and what a component writes in WriteState comes back under its
 * StateName in the state read after the run. Endless waits and malformed scripts must fail in a
 * defined way. The draw-list test steps App itself: Start, Frame until done, then Finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "HeadlessSession.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace {
// A tiny scene controller: counts the presses and releases it sees.
class PressCounter : public Engine::Component {
public:
    const char* StateName() const override { return "PressCounter"; }
    void WriteState(nlohmann::ordered_json& out) const override {
        out["Presses"] = presses_;
        out["Releases"] = releases_;
        out["LastY"] = lastY_;
    }

protected:
    void Update() override {
        if (Engine::Input::GetPointerDown()) ++presses_;
        if (Engine::Input::GetPointerUp()) {
            ++releases_;
            // The first release leaves 200 here and the swipe's release then 900, so the final
            // value shows where the last gesture ended.
            lastY_ = Engine::Input::PointerPosition().y;
        }
    }

private:
    int presses_ = 0, releases_ = 0;
    float lastY_ = 0;
};

}  // namespace

TEST(ScriptedRunTest, InputScriptDrivesASceneAndTheStateFileReportsIt) {
    // The limit of 500 frames is only a backstop: a state at frame 31 proves that the script's
    // quit ended the run.
    AppTest::HeadlessSession session({"--frames", "500"}, "# two presses and a swipe\n"
                                                          "5 press 100 200\n"
                                                          "+1 release 100 200\n"
                                                          "10 swipe 500 1500 500 900 6\n"
                                                          "+20 quit\n");
    ASSERT_TRUE(session.Start());
    auto& runtime = session.GetApp().GetRuntime();
    runtime.RegisterScene("Probe", [](Engine::Scene& scene) { scene.CreateObject("probe").AddComponent<PressCounter>(); });
    runtime.LoadScene("Probe");
    const AppTest::SessionResult run = session.Finish();
    ASSERT_EQ(run.exitCode, 0) << run.LogText();

    const nlohmann::json& state = run.state;
    EXPECT_EQ(state["scene"], "Probe");
    EXPECT_EQ(state["frame"], 31);  // quit in frame 30, 20 frames after the swipe began; that frame completes
    EXPECT_EQ(state["PressCounter"]["Presses"], 2);
    EXPECT_EQ(state["PressCounter"]["Releases"], 2);
    EXPECT_FLOAT_EQ(state["PressCounter"]["LastY"].get<float>(), 900.f);
    EXPECT_TRUE(state["errors"].empty());
}

TEST(ScriptedRunTest, AWaitThatNeverEndsExitsWithThree) {
    // With neither --frames nor a quit in the script, only giving up on the wait can end this run.
    const AppTest::SessionResult run = AppTest::RunSession({}, "wait-scene Nowhere\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_LE(run.state["frame"].get<int>(), 1202);
}

TEST(ScriptedRunTest, AMalformedScriptIsRefusedBeforeTheRun) {
    std::string error;
    for (const char* text : {"5 press 1\n", "x press 1 2\n", "+3 fly 1 2\n", "swipe 1 2 3 4 0\n", "tap\n"}) {
        EXPECT_FALSE(Engine::InputScript::Parse(text, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

TEST(ScriptedRunTest, ADrawListOfAFrameNamesItsPictureFilesAndEndsTheRun) {
    namespace fs = std::filesystem;
    const TestFolders::Folder folder("draw-list");
    const fs::path& dir = folder.Path();
    Options options;
    options.headless = true;
    options.assetsDir = RINGTOSS_ASSETS_DIR;
    options.dataDir = dir / "data";
    options.drawList = {{30, dir / "list"}};
    App app(options);
    ASSERT_EQ(app.Start("ringtoss"), 0);
    int frames = 0;
    while (!app.IsDone() && frames++ < 600) app.Frame();
    EXPECT_EQ(app.Finish(), 0);
    // IsDone is tested before the count goes up, so a run that never finishes leaves frames at
    // 601.
    EXPECT_LT(frames, 600) << "the run ends once the frame is recorded";
    std::ifstream list(dir / "list" / "draws.txt");
    int pictures = 0, copies = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.rfind("picture ", 0) == 0) {
            ++pictures;
            // The path is all that follows the second field: the search starts at 8, the length of
            // "picture ", and finds the space behind that field, so spaces within the path
            // survive.
            const std::string file = line.substr(line.find(' ', 8) + 1);
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
        }
        copies += line.rfind("copy ", 0) == 0;
    }
    // Also fails if the list could not be opened, as the loop then reads nothing and the count
    // stays 0.
    EXPECT_GT(pictures, 5) << "the tutorial's pictures";
    EXPECT_GE(copies, pictures);
}
