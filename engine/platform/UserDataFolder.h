#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Where a desktop app keeps its player's files, by the XDG base directory
// rules: "<data home>/<app>", the data home being $XDG_DATA_HOME when it holds
// an absolute path (empty or relative counts as unset), else ~/.local/share.
class UserDataFolder {
public:
    // Empty when neither XDG_DATA_HOME, HOME nor the password database gives a home.
    static std::filesystem::path Default(std::string_view app);

    // Moves what an older version kept in `older` into `folder`, once: when
    // `folder` holds no `storeFile` yet. The store file goes last, after its
    // companions ("<storeFile>-wal"), so an interrupted move finishes at the
    // next start and the store is never split from its journal. A name
    // `folder` already has stays there and the older one stays behind. When a
    // move fails, what was moved goes back and `older` is returned: the game
    // then plays from it. Returns the folder to play from.
    static std::filesystem::path AdoptOlder(const std::filesystem::path& older, const std::filesystem::path& folder,
                                            const std::string& storeFile);
};

}  // namespace Engine
