#pragma once
#include <filesystem>

namespace Art {

// docs/art/ASSETS.md: every generated file with its size and use, written
// from the same tables the generator draws from so it cannot drift.
class AssetList {
public:
    static void Write(const std::filesystem::path& file);
};

}  // namespace Art
