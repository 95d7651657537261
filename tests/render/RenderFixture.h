/*
 * Gives the rendering tests a common start and the means to build small scenes and compare pixels.
 * The fixture holds a runtime and resets the settings that live outside it; its helpers create
 * objects in that runtime and return references for the test to adjust. The free functions below
 * it read a pixel from a surface and compare colours with a readable failure message.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A headless runtime on a game screen of a chosen size, with helpers that
// build what a scene builder would: a camera, canvases, UI rectangles and
// plain-coloured sprites.
class RenderFixture : public ::testing::Test {
protected:
    // These calls are static and their state outlasts a single test, so each test sets it anew: no
    // safe area left from an earlier one, and a fixed seed so that random values repeat. The
    // runtime member already exists when this body runs.
    explicit RenderFixture(int screenWidth = 1080, int screenHeight = 1920) {
        Engine::Screen::SetSize(screenWidth, screenHeight);
        Engine::Screen::ClearSafeArea();
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Random::Seed(7);
    }

    Engine::SceneObject& Create(const std::string& name) { return runtime.CreateObject(name); }

    Engine::Camera& AddCamera(float orthographicSize, Engine::Vector3 position = {}) {
        Engine::SceneObject& object = Create("Main Camera");
        // The tag makes Camera::Main prefer this camera over an untagged one while it is enabled.
        object.SetTag(Engine::Camera::kMainCameraTag);
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(orthographicSize);
        return camera;
    }

    Engine::Canvas& AddCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = Create(name).AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rectangle at (x, y) from the parent's lower-left corner, in canvas units.
    static Engine::SceneObject& AddRect(Engine::SceneObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::SceneObject& object = parent.CreateChild(name);
        auto& transform = object.AddComponent<Engine::RectTransform>();
        // With anchor and pivot both at the lower-left corner, the anchored position is the offset
        // between the two corners and the size delta is the full size. A rect {50, 50, 200, 200}
        // in a parent at 100 spans 150 to 350.
        transform.SetAnchor({0, 0});
        transform.SetPivot({0, 0});
        transform.SetAnchoredPosition({rect.x, rect.y});
        transform.SetSizeDelta({rect.width, rect.height});
        return object;
    }

    // A sprite of one colour, its pivot at the centre.
    static std::shared_ptr<Engine::Sprite> SolidSprite(int width, int height, SDL_Color color,
                                                        float pixelsPerUnit = 100) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        auto sprite = std::make_shared<Engine::Sprite>();
        // The surface is handed to the texture and not used here again.
        sprite->texture = std::make_shared<Engine::Texture>(surface, "solid");
        sprite->region = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        // At the default of 100, a sprite 200 pixels wide covers 2 world units.
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }

    // GoogleTest builds a new fixture for each test, so no scene object carries over.
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
};

// One pixel of an RGBA surface.
inline SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    // Rows are stepped by the pitch, in bytes, which may be larger than width * 4. The surface
    // must hold 4 bytes a pixel in the order r, g, b, a, and the point must lie inside it.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
}

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Each channel within `tolerance` of the expected value.
inline ::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance = 3) {
    // With the default tolerance 100 matches 103 but not 104. The difference is taken as int, so
    // it may go below zero without wrapping.
    auto close = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };
    // Alpha is left out of the comparison, as it is of the message.
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " instead of " << Describe(expected);
}
