/*
 * Describes the benchmark's picture as plain data that both the engine scene and the SDL loop
 * read. MakeField places the world sprites, sorts them into drawing order, then adds the labels,
 * the lives row and the confetti sprites. Each sprite comes from the assets if it can be loaded
 * and is otherwise generated at a given size. The assets root therefore has to be set before
 * MakeField runs.
 */
#include "Field.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace FrameBench {
namespace {

// A stand-in of the asset's size: a soft diagonal gradient, opaque or with a clear border.
std::shared_ptr<Engine::Sprite> Generated(const std::string& path, int width, int height, bool opaque) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since a surface's rows may be padded beyond width * 4 bytes.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            // The clear border is a tenth of each side: at 160 x 180 the opaque part is x 17 to
            // 143 and y 19 to 161.
            const bool inside = opaque || (x > width / 10 && x < width * 9 / 10 && y > height / 10 && y < height * 9 / 10);
            row[x * 4 + 0] = static_cast<Uint8>(255 * x / width);
            row[x * 4 + 1] = static_cast<Uint8>(255 * y / height);
            row[x * 4 + 2] = 160;
            row[x * 4 + 3] = inside ? 255 : 0;
        }
    }
    SDL_UnlockSurface(surface);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = std::make_shared<Engine::Texture>(surface, path);
    sprite->region = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprite->path = path;
    return sprite;
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& path, int width, int height, bool opaque = false) {
    // The root is checked first, so nothing is resolved without one. A file that is found but
    // yields no sprite also falls through to the generated picture.
    if (!Engine::Assets::Root().empty() && !Engine::Assets::Resolve(path, {".png"}).empty())
        if (auto sprite = Engine::Assets::LoadSprite(path)) return sprite;
    return Generated(path, width, height, opaque);
}

}  // namespace

Field MakeField() {
    Field field;
    field.world.push_back({Picture("Background/1001", 1440, 2400, true), {0, 0}, -10});
    const char* lanes[3] = {"low", "middle", "high"};
    const float laneY[3] = {-1.8f, 1.2f, 4.2f};
    for (int lane = 0; lane < 3; ++lane) {
        // Lanes get orders 7, 5 and 3 from low to high, and their prizes 6, 4 and 2. Each prize is
        // thus drawn just behind its own lane but in front of the lanes above it.
        field.world.push_back({Picture(std::string("Lane/1001_") + lanes[lane], 1440, 110), {0, laneY[lane]},
                               7 - 2 * lane});
        for (int i = 0; i < 5; ++i)
            field.world.push_back({Picture("Prize/2001_" + std::to_string((i + lane) % 5), 160, 180),
                                   {-5.6f + 2.8f * i + 0.7f * lane, laneY[lane] + 1.2f}, 6 - 2 * lane});
    }
    // The ring's halves get orders 1 and 20, so all lanes and prizes are drawn between them.
    field.world.push_back({Picture("Ring/1_bottom", 220, 120), {0, -6.5f}, 1});
    field.world.push_back({Picture("Ring/1_top", 220, 120), {0, -6.2f}, 20});
    // The sort must be stable: prizes in a lane share an order and keep their left-to-right
    // sequence, which decides the bonus prizes EngineField picks.
    std::stable_sort(field.world.begin(), field.world.end(),
                     [](const Placed& a, const Placed& b) { return a.sortingOrder < b.sortingOrder; });

    field.labels = {{"12345", {240, 1640, 600, 180}, 140, 6}, {"BEST 20480", {240, 1560, 600, 80}, 56, 3}};
    field.lifeTop = Picture("Ring/1_top", 220, 120);
    field.lifeBottom = Picture("Ring/1_bottom", 220, 120);
    field.livesRow = {40, 1780, 520, 100};
    field.lifeSize = {110, 60};
    field.lifeSpacing = 12;
    field.lives = 4;
    for (int i = 0; i < 6; ++i) field.confetti.push_back(Picture("UI/confetti_" + std::to_string(i), 24, 16));
    return field;
}

}  // namespace FrameBench
