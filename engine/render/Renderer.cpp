/*
 * Owns the SDL renderer and draws whole frames with it, into a window or an offscreen surface.
 * Render makes sure there is something to draw on, draws the frame (recording it if asked) and
 * then flushes or presents it. ReadFrame and SavePng copy the content area out, sharing the flag
 * isFrameReadable_ with Render to know whether the pixels are still there or must be drawn again.
 * The text and sweep caches belong to one SDL renderer and are made and dropped along with it.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/DrawList.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameContext.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/SweepEffect.h"
#include "engine/render/TextCache.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {
Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// Output pixels per pixel of the art, which is drawn for the canvases'
// reference screen (and the world at 100 pixels per unit on it).
float ArtScale(const Rect& contentArea) {
    const Vector2 reference = Canvas::kReferenceResolution;
    return std::min(contentArea.width / reference.x, contentArea.height / reference.y);
}
}  // namespace

// Set once: a hint written again while another thread reads the hints would race with it.
void Renderer::UseSmoothScaling() {
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!quality || SDL_strcmp(quality, "linear") != 0) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Renderer::Renderer() {
    UseSmoothScaling();
    MatchOffscreenToScreen();
}

Renderer::Renderer(std::shared_ptr<GameWindow> window) : window_(std::move(window)) {
    // A null window leaves the object headless: later calls test window_ and the first Render or
    // ReadFrame creates the surface.
    if (!window_) return;
    UseSmoothScaling();
    sdl_ = SDL_CreateRenderer(window_->Sdl(), -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        sdl_ = SDL_CreateRenderer(window_->Sdl(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_) {
        Log::Error(std::string("Nothing can be drawn: ") + SDL_GetError());
        // With sdl_ left null, Render returns at once and ReadFrame gives no surface.
        return;
    }
    CreateCaches();
}

Renderer::~Renderer() { ReleaseSdl(); }

void Renderer::CreateCaches() {
    text_ = std::make_unique<TextCache>(sdl_);
    sweep_ = std::make_unique<SweepEffect>(sdl_);
}

void Renderer::ReleaseSdl() {
    // The order matters: the caches were built on this renderer and go before it, and the surface
    // goes last because the software renderer draws into it. Freeing a null surface does nothing,
    // so this also works in a window or when called twice.
    text_.reset();
    sweep_.reset();
    if (sdl_) {
        Texture::ForgetRenderer(sdl_);
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
    }
    SDL_FreeSurface(offscreen_);
    offscreen_ = nullptr;
}

// Headless, the surface follows the game screen's size.
bool Renderer::MatchOffscreenToScreen() {
    // A window's renderer is made once in the constructor, so here it is only checked.
    if (window_) return sdl_ != nullptr;
    if (offscreen_ && offscreen_->w == Screen::Width() && offscreen_->h == Screen::Height()) return true;
    // The software renderer is bound to its surface, so a new size means replacing both, and the
    // caches with them.
    ReleaseSdl();
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    if (!sdl_) {
        Log::Error(std::string("Nothing can be drawn offscreen: ") + SDL_GetError());
        return false;
    }
    CreateCaches();
    return true;
}

bool Renderer::IsAccelerated() const {
    SDL_RendererInfo info{};
    return sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    return sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && info.name ? info.name : "";
}

Rect Renderer::ContentArea() const {
    // Headless, output and screen pixels are the same, so nothing is scaled or shifted.
    if (!window_) return {0, 0, ScreenSize().x, ScreenSize().y};
    int width = 0, height = 0;
    // Asks for the renderer's output size rather than the window's, as the two differ on
    // high-density displays.
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    const Rect area = Letterbox(ScreenSize(), {static_cast<float>(width), static_cast<float>(height)}).ContentArea();
    // Whole pixels, so the bars and the capture agree on the edges.
    return {std::round(area.x), std::round(area.y), std::round(area.width), std::round(area.height)};
}

void Renderer::ApplyVSync() {
    const int wanted = Time::VSyncCount() > 0 ? 1 : 0;
    // vSync_ starts at -1, which matches neither wanted value, so the first frame in a window sets
    // it; after that SDL is called only on a change. Counts above 1 are treated as 1.
    if (!window_ || wanted == vSync_) return;
    vSync_ = wanted;
    SDL_RenderSetVSync(sdl_, wanted);
}

void Renderer::RecordDrawList(std::filesystem::path directory, std::function<void(bool)> done) {
    // Takes effect in the next Render, where a non-empty path is what asks for recording. A second
    // request made before then replaces the first.
    recordTo_ = std::move(directory);
    recorded_ = std::move(done);
}

// Every texture the frame uses is made again inside it, so the list knows
// the picture behind each.
void Renderer::RecordFrame() {
    Texture::ForgetRenderer(sdl_);
    CreateCaches();
    DrawList list;
    list.Begin();
    DrawFrame();
    list.End();
    // The request stays pending when the frame drew no picture, so the next Render tries again.
    if (list.PictureDraws() == 0) return;
    // Both members are emptied before the callback runs, so recording happens once and the
    // callback may itself ask for another.
    const bool saved = list.Save(std::exchange(recordTo_, {}));
    if (auto done = std::exchange(recorded_, {})) done(saved);
}

void Renderer::Render() {
    if (!MatchOffscreenToScreen()) return;
    if (recordTo_.empty())
        DrawFrame();
    else
        RecordFrame();
    if (!window_) {
        SDL_RenderFlush(sdl_);  // the surface holds the whole frame on return
        isFrameReadable_ = true;
        return;
    }
    ApplyVSync();
    SDL_RenderPresent(sdl_);
    ++presentedFrames_;
    isFrameReadable_ = false;  // a presented back buffer holds nothing defined
}

// Redraws everything from a clear, so it can run again for a capture without depending on what the
// target held. It does not present; that is left to Render.
void Renderer::DrawFrame() {
    const Rect area = ContentArea();
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    Camera* camera = Camera::Main();
    const Color background = camera ? camera->BackgroundColor() : Color::Black();

    // Bars are black; the game screen takes the camera's background.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(sdl_, &outputWidth, &outputHeight);
    const bool hasBars = clip.x > 0 || clip.y > 0 || clip.w < outputWidth || clip.h < outputHeight;
    const SDL_Color screen{ToByte(background.r), ToByte(background.g), ToByte(background.b), 255};
    DrawList* list = DrawList::Recording();
    // The list, when one is recording, is told of the same clears, clips and fills as SDL, in the
    // same order.
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (hasBars) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);  // clearing ignores the clip rectangle
        SDL_RenderSetClipRect(sdl_, &clip);
        // Without blending the fill replaces the black underneath. A fill is needed because a
        // second clear would also paint over the bars.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, screen.r, screen.g, screen.b, 255);
        SDL_RenderFillRect(sdl_, &clip);
        if (list) {
            list->Clear({0, 0, 0, 255});
            list->Clip(&clip);
            list->Fill({float(clip.x), float(clip.y), float(clip.w), float(clip.h)}, screen);
        }
    } else {
        SDL_SetRenderDrawColor(sdl_, screen.r, screen.g, screen.b, 255);
        SDL_RenderClear(sdl_);
        if (list) list->Clear(screen);
    }

    // Scales and then offsets: a 1920x1080 screen shown at 960x540 from y 30 sends point (100,
    // 200) to (50, 130).
    const Painter painter(sdl_, {area.width / ScreenSize().x, 0, 0, area.height / ScreenSize().y, area.x, area.y},
                          ArtScale(area));
    FrameContext frame{painter, *text_, *sweep_, camera, camera ? camera->WorldToScreen() : Affine2D{}};
    // Without a camera the world is skipped, but the canvases are still drawn, over black.
    if (camera) {
        for (const WorldRenderer* renderer : WorldRenderer::InDrawOrder()) renderer->Draw(frame);
    }
    DrawCanvases(frame);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (list) list->Clip(nullptr);
    // The caches are told of the frame's end only after the canvases, the last to draw in it.
    text_->EndFrame();
    Texture::EndFrame();
}

void Renderer::DrawCanvases(FrameContext& frame) {
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        // The list is a member so that its memory is reused from canvas to canvas and frame to
        // frame.
        nodes_.clear();
        UiTree::Collect(*canvas, nodes_);
        // Nodes are drawn in the order collected, so later ones cover earlier ones. Those without
        // a graphic or in a group faded to zero are skipped.
        for (const UiNode& node : nodes_)
            if (node.graphic && node.group.alpha > 0) node.graphic->Draw(frame, node);
    }
}

SurfacePtr Renderer::ReadFrame() {
    if (!MatchOffscreenToScreen()) return nullptr;
    // After a present the back buffer is undefined, so the frame is drawn again and read before
    // any present. The flag then stays set until the next present, and repeated captures read the
    // same pixels.
    if (!isFrameReadable_) DrawFrame();
    isFrameReadable_ = true;
    const Rect area = ContentArea();
    // Only the content area is read, so a window's bars are not part of the capture.
    const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame) return nullptr;
    if (SDL_RenderReadPixels(sdl_, &rect, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        Log::Error(std::string("The frame cannot be read back: ") + SDL_GetError());
        return nullptr;
    }
    return frame;
}

// False means there was no frame to read or the file could not be written. In a window the picture
// has the content area's size in output pixels, not the game screen's.
bool Renderer::SavePng(const std::filesystem::path& file) {
    SurfacePtr frame = ReadFrame();
    if (!frame) return false;
    if (IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        Log::Error("Screen capture to " + file.string() + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
