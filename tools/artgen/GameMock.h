#pragma once
#include <filesystem>

namespace Art {

// A still of the main game put together from the written sprites (default
// skins, half the reference size), to judge how they read together.
class GameMock {
public:
    static void Write(const std::filesystem::path& assets, const std::filesystem::path& file);
};

}  // namespace Art
