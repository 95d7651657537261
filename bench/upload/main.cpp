// The first showing of each picture the build stores without a band, at the
// window's detail, in a 540 x 960 window (the accelerated renderer): read from
// the build's file and drawn as its pieces, beside the same picture stored
// whole (the band put back, as the build before wrote it) and drawn once.
// A showing is the upload and one draw, flushed to the renderer; medians of
// alternated runs. What it leaves out: presenting, and the texts and state a
// real screen draws around the picture.
//   bench_upload [--runs N] [PICTURE ...]   (default: the panels, the result window, a front layer)
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/BandFinder.h"
#include "engine/assets/PngReader.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Screen.h"
#include "engine/render/Affine2D.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Painter.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Milliseconds from asking for the picture to the renderer having drawn it once.
double FirstShowing(SDL_Renderer* sdl, const std::string& path) {
    const Painter painter(sdl, Affine2D{}, 0.5f);
    const auto start = std::chrono::steady_clock::now();
    const auto texture = Assets::LoadTexture(path);
    if (!texture) return -1;
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const Rect local{0, -whole.height / 2, whole.width / 2, whole.height / 2};
    painter.DrawTexture(*texture, whole, Affine2D{}, local, Color::White());
    SDL_RenderFlush(sdl);
    unsigned char pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the drawing
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Assets::ReleaseAll();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            pictures.push_back(arg);
    }
    if (pictures.empty())
        pictures = {"UI/result_window", "UI/popup_frame", "UI/popup_frame_small", "Background/1001_front"};
    const fs::path self = fs::canonical("/proc/self/exe");
    const fs::path assets = Assets::FindRoot(self.parent_path().parent_path() / "ringtoss");
    const fs::path detail = Assets::FindDetailRoot(self.parent_path().parent_path() / "ringtoss");
    if (assets.empty() || detail.empty()) {
        std::fprintf(stderr, "bench_upload: no assets or detail levels beside the game\n");
        return 1;
    }
    const fs::path whole = fs::temp_directory_path() / ("bench-upload-" + std::to_string(::getpid()));
    Assets::SetRoot(assets);
    Screen::SetSize(540, 960);
    auto window = GameWindow::Open({});
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window->Sdl(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "bench_upload: no accelerated renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("upload: first showing at half detail, 540 x 960 window, medians of %d alternated runs\n", runs);
    for (const std::string& path : pictures) {
        const fs::path banded = detail / (path + ".1.png");
        PngReader png;
        std::string error;
        if (!png.Open(banded, Assets::MaxPictureSide, error)) {
            std::fprintf(stderr, "bench_upload: %s %s\n", banded.c_str(), error.c_str());
            continue;
        }
        const PictureBand band = png.Band();
        const SurfacePtr stored = png.Decode(error);
        const SurfacePtr put = WholePicture(stored.get(), band);
        const fs::path wholeFile = whole / (path + ".1.png");
        fs::create_directories(wholeFile.parent_path());
        if (!put || !SavePngWithBand(put.get(), {}, wholeFile)) continue;
        std::vector<double> cut, kept;
        for (int run = 0; run < runs; ++run) {
            Assets::SetDetailRoot(whole);
            kept.push_back(FirstShowing(sdl, path));
            Assets::SetDetailRoot(detail);
            cut.push_back(FirstShowing(sdl, path));
        }
        const double storedMb = 4.0 * stored->w * stored->h / 1e6, wholeMb = 4.0 * put->w * put->h / 1e6;
        std::printf("  %-24s %4d x %-4d -> %4d x %-4d  %.2f -> %.2f MB  showing %.2f ms against %.2f ms  ratio %.2f\n",
                    path.c_str(), put->w, put->h, stored->w, stored->h, wholeMb, storedMb, Median(cut), Median(kept),
                    Median(kept) > 0 ? Median(cut) / Median(kept) : 0.0);
    }
    SDL_DestroyRenderer(sdl);
    fs::remove_all(whole);
    return 0;
}
