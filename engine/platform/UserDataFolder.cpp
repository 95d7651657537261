/*
 * Finds the user's data folder for an app and moves a save from an older folder into it.
 * AdoptOlder returns the folder the save is to be used from: the new one normally, the older one
 * when the move fails and is undone. The store file moves last, so finding it in the new folder
 * means that a move was completed.
 */
#include "engine/platform/UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

fs::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset and a relative path is ignored, as the XDG base directory
    // rules ask.
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path Home() {
    if (fs::path home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
    // Holds the strings that entry points to, so pw_dir is valid only while it lives; the returned
    // path is a copy.
    std::vector<char> buffer(16384);
    passwd entry{}, *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as a name in use.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found &&
           fs::symlink_status(path, ignored).type() != fs::file_type::none;
}

// The store's companions first, the store itself last.
std::vector<fs::path> EntriesInMoveOrder(const fs::path& older, const std::string& storeFile, std::error_code& error) {
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(older, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path().filename());
    // For a store "save.db", "notes.txt" ranks 0, "save.db-journal" 1 and "save.db" 2. The stable
    // sort keeps the directory's order within a rank.
    const auto rank = [&storeFile](const fs::path& name) {
        if (name == storeFile) return 2;
        return name.string().starts_with(storeFile) ? 1 : 0;
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&rank](const fs::path& a, const fs::path& b) { return rank(a) < rank(b); });
    return entries;
}

}  // namespace

fs::path UserDataFolder::Default(std::string_view app) {
    fs::path home = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (home.empty()) {
        const fs::path user = Home();
        if (user.empty()) return {};
        home = user / ".local" / "share";
    }
    return home / app;
}

fs::path UserDataFolder::AdoptOlder(const fs::path& older, const fs::path& folder, const std::string& storeFile) {
    std::error_code error;
    if (Exists(folder / storeFile)) {
        fs::remove(older, error);  // what an interrupted move left: only an empty folder goes
        return folder;
    }
    // Without an older store there is nothing to adopt, and the new folder is used as it is.
    if (!fs::is_regular_file(older / storeFile, error)) return folder;
    std::vector<fs::path> entries = EntriesInMoveOrder(older, storeFile, error);
    std::vector<fs::path> moved;
    for (const fs::path& name : entries) {
        // Catches a failed listing as well as a failed rename from the round before.
        if (error) break;
        // A journal left beside no store is an interrupted move's: the older one replaces it.
        const bool isStorePart = name.string().starts_with(storeFile);
        // A file of the same name in the new folder wins, and the older one stays behind.
        if (!isStorePart && Exists(folder / name)) continue;
        // The target folder must exist by now, and a rename cannot cross file systems; either case
        // ends in the rollback below.
        fs::rename(older / name, folder / name, error);
        if (!error) moved.push_back(name);
    }
    if (error) {
        // Puts the moved names back, latest first. The store itself comes last in the order, so on
        // a failure it has not left the older folder.
        for (auto name = moved.rbegin(); name != moved.rend(); ++name) {
            std::error_code ignored;
            fs::rename(folder / *name, older / *name, ignored);
        }
        Log::Error("The save in " + older.string() + " cannot be moved to " + folder.string() + " (" +
                   error.message() + "); it stays there and is played from there");
        return older;
    }
    fs::remove(older, error);  // only once empty: a name kept behind keeps the folder
    Log::Info("The save moved from " + older.string() + " to " + folder.string());
    return folder;
}

}  // namespace Engine
