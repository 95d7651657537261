#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace fs = std::filesystem;
using Engine::InputScript;

// A number that is no number, or no count of frames, is refused at the door:
// casting it would be undefined and a huge one would never end.
TEST(InputScriptTest, NumbersThatAreNotFiniteOrOutOfRangeAreRefused) {
    const char* kLines[] = {
        "swipe 500 1500 500 900 nan", "swipe 500 1500 500 900 -nan", "swipe 500 1500 500 900 inf",
        "swipe 500 1500 500 900 1e30", "swipe 500 1500 500 900 2.5",  "swipe 500 1500 500 900 100001",
        "swipe nan 1500 500 900 6",   "press inf 100",                "move 100 -inf",
        "release 100 1e7",
    };
    for (const char* line : kLines) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(line, error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << line << " -> " << error;
    }
    std::string error;
    EXPECT_TRUE(InputScript::Parse("swipe 500 1500 500 900 100000\npress -20.5 3000\n", error)) << error;
}

// A folder, a device that never ends and a file beyond the limit are each a
// clear error before the run, not a silent run without input or a memory runaway.
TEST(InputScriptTest, AFolderADeviceAndAnOversizedFileAreRefused) {
    const fs::path folder = fs::temp_directory_path() / ("ringtoss-script-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        std::ofstream big(folder / "big.txt");
        const std::string line = "# a comment line that takes room\n";
        for (std::int64_t written = 0; written <= InputScript::kMaxScriptBytes; written += line.size()) big << line;
    }
    struct Case { fs::path file; const char* says; };
    const Case kCases[] = {{folder, "folder"}, {"/dev/zero", "larger than"}, {folder / "big.txt", "larger than"},
                           {folder / "missing.txt", "cannot read"}};
    for (const auto& c : kCases) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << " -> " << error;
    }
    fs::remove_all(folder);
}

// Two hundred swipes of the longest length cost a step per swipe and frame,
// not their whole length up front: 300 frames of them are immediate.
TEST(InputScriptTest, LongSwipesCostOnlyTheFramesThatRun) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "+1 swipe 0 1000 0 0 " + std::to_string(InputScript::kMaxSwipeFrames) + "\n";
    std::string error;
    auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    Engine::InputState input;
    for (int frame = 0; frame < 300; ++frame) {
        input.BeginFrame();
        script->Apply(input, frame);
    }
    EXPECT_FALSE(script->IsFinished());
}

// A swipe still moves and releases as before: a move each frame, the end point and the release on its last.
TEST(InputScriptTest, ASwipeMovesEachFrameAndReleasesAtItsEnd) {
    std::string error;
    auto script = InputScript::Parse("2 swipe 0 100 0 0 4\n", error);
    ASSERT_TRUE(script) << error;
    Engine::InputState input;
    const float kExpectedY[] = {0, 0, 100, 75, 50, 25, 0};
    for (int frame = 0; frame <= 6; ++frame) {
        input.BeginFrame();
        script->Apply(input, frame);
        if (frame >= 2) {
            EXPECT_FLOAT_EQ(input.PrimaryPosition().y, kExpectedY[frame]) << frame;
        }
        EXPECT_EQ(input.PrimaryUp(), frame == 6) << frame;
    }
    EXPECT_TRUE(script->IsFinished());
}
