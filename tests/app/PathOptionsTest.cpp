#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace fs = std::filesystem;

// A path that names nothing, or the wrong kind of thing, is a bad option:
// an empty --data-dir would have played over the player's own save, and an
// --input folder would have run silently without input.
TEST(PathOptionsTest, EmptyOrUnusablePathsAreBadOptions) {
    const fs::path folder = fs::temp_directory_path() / ("ringtoss-paths-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "file.txt").string();
    std::ofstream(file) << "x";
    const std::vector<std::vector<std::string>> kBad = {
        {"--data-dir", ""},   {"--data-dir", file},          {"--data-dir="},   {"--input", ""},
        {"--input", folder.string()}, {"--state", ""},       {"--state", folder.string()},
        {"--screenshot", "5:" + folder.string()},             {"--assets", ""},  {"--assets", file},
    };
    for (const auto& args : kBad) {
        Options options;
        std::string message;
        EXPECT_EQ(ParseOptions(args, options, message), ParseOutcome::BadOptions) << args[0];
        EXPECT_NE(message.find(args[0].substr(0, args[0].find('='))), std::string::npos) << message;
    }
    Options options;
    std::string message;
    EXPECT_EQ(ParseOptions({"--data-dir", (folder / "new").string(), "--state", (folder / "s.json").string()}, options,
                           message),
              ParseOutcome::Run)
        << "paths yet to be made are fine";
    fs::remove_all(folder);
}

TEST(PathOptionsTest, AnEmptyDataFolderExitsWithTwoBeforeTouchingAnySave) {
    const std::string command = std::string(RINGTOSS_BINARY) + " --headless --frames 1 --data-dir '' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
