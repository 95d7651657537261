#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/UserDataFolder.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::UserDataFolder;

namespace {

// Sets an environment variable (none: unsets it) for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct HomeCase {
    std::optional<std::string> dataHome;
    const char* expected;
};

TEST(UserDataFolderTest, TheDataHomeIsAnAbsoluteXdgDataHomeElseTheHomesLocalShare) {
    const ScopedVariable home("HOME", "/home/player");
    const HomeCase cases[] = {
        {std::nullopt, "/home/player/.local/share/ringtoss"},
        {"", "/home/player/.local/share/ringtoss"},          // empty counts as unset
        {"data/here", "/home/player/.local/share/ringtoss"},  // so does a relative path
        {"/srv/games", "/srv/games/ringtoss"},
    };
    for (const HomeCase& c : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(UserDataFolder::Default("ringtoss"), fs::path(c.expected)) << c.dataHome.value_or("(unset)");
    }
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The layout of earlier versions: the folder named twice, the save inside.
class AdoptOlderTest : public ::testing::Test {
protected:
    AdoptOlderTest() : folder_(TestFolders::FreshDirectory("adopt") / "ringtoss"), older_(folder_ / "ringtoss") {
        Write(older_ / "prefs.sqlite3", "store");
        Write(older_ / "prefs.sqlite3-wal", "journal");
        Write(older_ / "settings.json", "{}");
        Write(older_ / "images" / "screenshot.png", "png");
    }
    ~AdoptOlderTest() override { fs::remove_all(folder_.parent_path()); }

    fs::path Adopt() { return UserDataFolder::AdoptOlder(older_, folder_, "prefs.sqlite3"); }

    fs::path folder_, older_;
};

TEST_F(AdoptOlderTest, MovesEverythingUpOnceAndRemovesTheOldFolder) {
    EXPECT_EQ(Adopt(), folder_);
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3"), "store");
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3-wal"), "journal");
    EXPECT_EQ(Read(folder_ / "settings.json"), "{}");
    EXPECT_EQ(Read(folder_ / "images" / "screenshot.png"), "png");
    EXPECT_FALSE(fs::exists(older_));

    Write(older_ / "prefs.sqlite3", "an older copy put back by hand");
    EXPECT_EQ(Adopt(), folder_) << "a folder with its own save takes nothing";
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3"), "store");
    EXPECT_TRUE(fs::exists(older_ / "prefs.sqlite3"));
}

TEST_F(AdoptOlderTest, AFileTheNewFolderAlreadyHasStaysAndTheOlderOneStaysBehind) {
    Write(folder_ / "settings.json", "{\"mine\": 1}");
    EXPECT_EQ(Adopt(), folder_);
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3"), "store");
    EXPECT_EQ(Read(folder_ / "settings.json"), "{\"mine\": 1}");
    EXPECT_EQ(Read(older_ / "settings.json"), "{}");
}

// A kill after the journal went up but before the store did: the next start
// finishes the move, the journal beside its store again.
TEST_F(AdoptOlderTest, AMoveCutShortFinishesAtTheNextStart) {
    fs::rename(older_ / "prefs.sqlite3-wal", folder_ / "prefs.sqlite3-wal");
    fs::rename(older_ / "settings.json", folder_ / "settings.json");
    EXPECT_EQ(Adopt(), folder_);
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3"), "store");
    EXPECT_EQ(Read(folder_ / "prefs.sqlite3-wal"), "journal");
    EXPECT_FALSE(fs::exists(older_));
}

// The journal's place is taken by a folder, so its move fails: what moved
// goes back and the game plays from the older folder, its save whole.
TEST_F(AdoptOlderTest, AFailedMovePutsEverythingBackAndPlaysFromTheOlderFolder) {
    Write(folder_ / "prefs.sqlite3-wal" / "in-the-way", "");
    EXPECT_EQ(Adopt(), older_);
    EXPECT_EQ(Read(older_ / "prefs.sqlite3"), "store");
    EXPECT_EQ(Read(older_ / "prefs.sqlite3-wal"), "journal");
    EXPECT_EQ(Read(older_ / "settings.json"), "{}");
    EXPECT_EQ(Read(older_ / "images" / "screenshot.png"), "png");
    EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite3"));
    EXPECT_FALSE(fs::exists(folder_ / "settings.json"));
}

}  // namespace
