#pragma once
#include <optional>
#include <string>
#include <utility>

namespace Engine {

// Files of the asset folder that arrive after the start: a page streams its
// pictures in behind the first screen. The desktop has every file at start
// and uses none. Paths are files under the asset root ("Ring/10_back.webp").
class AssetArrivals {
public:
    virtual ~AssetArrivals() = default;
    // Whether the file is known but not here yet.
    virtual bool IsOnItsWay(const std::string& file) = 0;
    // Asks for a file on its way ahead of the rest; the picture's size, as
    // its catalogue tells it, when it is a picture on its way.
    virtual std::optional<std::pair<int, int>> Expect(const std::string& file) = 0;

    static void Use(AssetArrivals* arrivals);
    static AssetArrivals* Current();
};

}  // namespace Engine
