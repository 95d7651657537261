#pragma once
#include <filesystem>

namespace Art {

// One picture of the whole catalogue, read back from the written assets so
// it shows exactly what the game loads.
class ContactSheet {
public:
    static constexpr int Width = 2200;
    static void Write(const std::filesystem::path& assets, const std::filesystem::path& file);
};

}  // namespace Art
