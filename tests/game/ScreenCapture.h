#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace GameTest {

// One RGBA pixel of a capture.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool IsNear(Pixel other, int tolerance) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance;
    }
    std::string Describe() const {
        return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
    }
};

// An axis-aligned box of screen pixels, origin at the top left.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A frame the game drew, as the screen capture saved it, read back for
// sampling at known places (never compared with a stored picture).
class ScreenCapture {
public:
    explicit ScreenCapture(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }

    bool IsValid() const { return surface_ != nullptr; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }

    Pixel At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    Pixel At(Engine::Vector2 point) const { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }

    // `area` cut to the picture.
    PixelBox Within(PixelBox area) const {
        return {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, Width()),
                std::min(area.bottom, Height())};
    }

    // The bounds of the pixels in `area` that `matches` accepts; none when no pixel does.
    template <class Match>
    std::optional<PixelBox> BoundsOf(PixelBox area, const Match& matches) const {
        area = Within(area);
        std::optional<PixelBox> found;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                if (!matches(At(x, y))) continue;
                if (!found) found = PixelBox{x, y, x + 1, y + 1};
                found->left = std::min(found->left, x);
                found->right = std::max(found->right, x + 1);
                found->top = std::min(found->top, y);
                found->bottom = std::max(found->bottom, y + 1);
            }
        return found;
    }
    // How many pixels of `area` `matches` accepts.
    template <class Match>
    int Count(PixelBox area, const Match& matches) const {
        area = Within(area);
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += matches(At(x, y)) ? 1 : 0;
        return count;
    }

private:
    struct Free {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace GameTest
