#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Surface.h"
#include "engine/core/Runtime.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/UiTree.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class GameWindow;
class SweepEffect;
class TextCache;
class WorldRenderer;
struct FrameContext;

// Draws a frame: the main camera's background, the world renderers by
// sorting order, then the canvases by sorting order. Headless it draws with
// SDL's software renderer into an offscreen RGBA surface at the game screen
// size (Engine::Screen); windowed it draws with the window's accelerated
// renderer (software if there is none), the game screen letterboxed into it.
class Renderer : public RenderBackend {
public:
    // Pictures drawn at another size (a window's scale, a swelling label) are
    // filtered, headless captures included. Applies to textures made from now on.
    static void UseSmoothScaling();

    Renderer();
    explicit Renderer(std::shared_ptr<GameWindow> window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render() override;
    bool SavePng(const std::filesystem::path& file) override;
    // The game screen as last drawn (drawn now if it was already presented),
    // RGBA; none when there is nothing to draw with.
    SurfacePtr ReadFrame();

    bool IsReady() const { return sdl_ != nullptr; }
    bool IsAccelerated() const;
    std::string BackendName() const;
    std::int64_t PresentedFrames() const { return presentedFrames_; }
    const TextCache* Text() const { return text_.get(); }
    const SweepEffect* Sweep() const { return sweep_.get(); }
    // Records the next frame that draws a picture as an Engine::DrawList in
    // `directory` (the benchmarks replay it); `done` is told whether it was saved.
    void RecordDrawList(std::filesystem::path directory, std::function<void(bool saved)> done);

private:
    bool MatchOffscreenToScreen();
    void CreateCaches();
    void ReleaseSdl();
    void ApplyVSync();
    void DrawFrame();
    void RecordFrame();
    Rect ContentArea() const;  // in output pixels
    void DrawCanvases(FrameContext& frame);

    std::shared_ptr<GameWindow> window_;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SweepEffect> sweep_;
    std::vector<UiNode> nodes_;
    std::filesystem::path recordTo_;
    std::function<void(bool)> recorded_;
    bool isFrameReadable_ = false;
    int vSync_ = -1;
    std::int64_t presentedFrames_ = 0;
};

}  // namespace Engine
