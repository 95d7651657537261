#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ReadAhead.h"
#include "game/TestFolders.h"

namespace fs = std::filesystem;
using Engine::ReadAhead;

namespace {

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

struct Folders {
    TestFolders::Folder folder{"read-ahead"};
    fs::path assets = folder.Path() / "assets";
    fs::path detail = assets / "detail";  // one root inside another, as a build may lay them out
    fs::path data = folder.Path() / "data";
    fs::path list = data / "startup-files.list";
    ReadAhead::Roots Roots() const { return {{'a', assets}, {'d', detail}, {'u', data}}; }
};

// What a start reads is kept relative to its folders, once each, the innermost
// folder naming it; files elsewhere are not the game's to read ahead.
TEST(ReadAheadTest, KeepsWhatTheStartReadForTheNextStart) {
    Folders f;
    fs::create_directories(f.data);
    ReadAhead::Begin({f.list}, f.Roots());
    ReadAhead::Note(f.assets / "Data" / "Table.json");
    ReadAhead::Note(f.detail / "UI" / "button.1.png");
    ReadAhead::Note(f.assets / "UI" / "button.png", 4096);
    ReadAhead::Note(f.assets / "Data" / "Table.json");
    ReadAhead::Note(f.data / "prefs.sqlite3");
    ReadAhead::Note("/etc/passwd");
    ReadAhead::Note(f.assets / ".." / ".." / "elsewhere.png");
    ReadAhead::Finish(f.list);
    ReadAhead::Note(f.assets / "Late.json");  // after the first frame: not part of the start
    ReadAhead::Finish(f.list);
    const std::string kept = "a 0 Data/Table.json\nd 0 UI/button.1.png\na 4096 UI/button.png\nu 0 prefs.sqlite3\n";
    EXPECT_EQ(Text(f.list), kept);
    EXPECT_FALSE(fs::exists(f.list.string() + ".partial"));

    // The next start reads the same: the list stays as it was; a start that reads other files replaces it.
    ReadAhead::Begin({f.list}, f.Roots());
    for (const char* file : {"Data/Table.json", "detail/UI/button.1.png"}) ReadAhead::Note(f.assets / file);
    ReadAhead::Note(f.assets / "UI" / "button.png", 4096);
    ReadAhead::Note(f.data / "prefs.sqlite3");
    const auto written = fs::last_write_time(f.list);
    ReadAhead::Finish(f.list);
    EXPECT_EQ(fs::last_write_time(f.list), written);
    ReadAhead::Begin({f.list}, f.Roots());
    ReadAhead::Note(f.assets / "Data" / "Other.json");
    ReadAhead::Finish(f.list);
    EXPECT_EQ(Text(f.list), "a 0 Data/Other.json\n");
    ReadAhead::Wait();
}

// A list edited by hand or by someone else: lines that name no file of ours,
// a FIFO where a picture was (opening it to read would wait for a writer for
// ever), a folder, garbage and a list far past the bound. The start goes on.
TEST(ReadAheadTest, AHostileListNeverBlocksOrFailsTheStart) {
    Folders f;
    fs::create_directories(f.assets / "UI");
    ASSERT_EQ(::mkfifo((f.assets / "UI" / "fifo.png").c_str(), 0600), 0);
    Write(f.assets / "Data" / "Table.json", "{}");
    std::string list = "a 0 UI/fifo.png\na 0 UI\na 0 ../../../etc/passwd\na 0 /etc/passwd\nz 0 Data/Table.json\n"
                       "garbage\n\na -5 Data/Table.json\na 99999999999999999999 Data/Table.json\n"
                       "a 0 " + std::string(10000, 'x') + "\n";
    for (int i = 0; i < 100000; ++i) list += "a 0 Data/Table.json\n";
    Write(f.list, list);
    ReadAhead::Begin({f.folder.Path() / "missing.list", f.list}, f.Roots());
    ReadAhead::Wait();
    ReadAhead::Finish(f.list);  // read nothing: the old list stays
    EXPECT_EQ(fs::file_size(f.list), list.size());

    // No list and no folder to keep one in: nothing happens, loudly or otherwise.
    ReadAhead::Begin({}, f.Roots());
    ReadAhead::Note(f.assets / "Data" / "Table.json");
    ReadAhead::Finish(f.folder.Path() / "no-such-folder" / "startup-files.list");
    ReadAhead::Wait();
    EXPECT_FALSE(fs::exists(f.folder.Path() / "no-such-folder"));
}

}  // namespace
