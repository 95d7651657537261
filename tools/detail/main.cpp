// Makes every picture of the asset folder at half and at a quarter of its
// size ("<path>.1.png", "<path>.2.png" under the output folder), with the
// same filter the engine would halve it with when uploading, so a window
// showing the art at that size reads a small file and halves nothing.
// A level with a long run of identical columns or rows (a panel's plain
// middle) is written without most of it, the cut recorded in the file, and
// drawn whole by the engine. Pictures whose smaller files are newer than them
// and than this tool are left as they are.
//   make_detail_levels ASSETS_DIR OUTPUT_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/BandFinder.h"
#include "engine/assets/Surface.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevels = 2;
// A run is cut when that leaves out at least this many bytes: each cut adds
// copies to every draw of the picture, which a prize's or a lane's few
// kilobytes do not pay for.
constexpr int kFewestCutBytes = 32 << 10;

bool IsUpToDate(const fs::path& picture, const fs::path& made, const fs::path& tool) {
    std::error_code ec;
    const auto madeTime = fs::last_write_time(made, ec);
    if (ec || madeTime < fs::last_write_time(picture, ec) || ec) return false;
    const auto toolTime = fs::last_write_time(tool, ec);
    return ec || madeTime >= toolTime;
}

fs::path LevelFile(const fs::path& output, const fs::path& relative, int level) {
    fs::path file = output / relative;
    std::string extension = ".";
    extension += std::to_string(level);
    extension += ".png";
    return file.replace_extension(extension);
}

bool MakeLevels(const fs::path& picture, const fs::path& output, const fs::path& relative) {
    Engine::SurfacePtr loaded(IMG_Load(picture.c_str()));
    Engine::SurfacePtr level(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!level) {
        std::fprintf(stderr, "make_detail_levels: %s: %s\n", picture.c_str(), IMG_GetError());
        return false;
    }
    for (int i = 1; i <= kLevels; ++i) {
        level = Engine::HalveRgba(level.get());
        const fs::path file = LevelFile(output, relative, i);
        fs::create_directories(file.parent_path());
        const Engine::PictureBand band =
            level ? Engine::FindBand(level.get(), kFewestCutBytes) : Engine::PictureBand{};
        const Engine::SurfacePtr stored = band.IsCut() ? Engine::StoredPicture(level.get(), band) : nullptr;
        const SDL_Surface* written = band.IsCut() ? stored.get() : level.get();
        if (!written || !Engine::SavePngWithBand(written, band, file)) {
            std::fprintf(stderr, "make_detail_levels: %s cannot be written\n", file.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_detail_levels ASSETS_DIR OUTPUT_DIR\n");
        return 2;
    }
    const fs::path assets = argv[1], output = argv[2];
    std::error_code ec;
    const fs::path tool = fs::read_symlink("/proc/self/exe", ec);
    int made = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        const fs::path relative = fs::relative(entry.path(), assets);
        if (IsUpToDate(entry.path(), LevelFile(output, relative, kLevels), tool)) continue;
        if (!MakeLevels(entry.path(), output, relative)) return 1;
        ++made;
    }
    if (made > 0) std::printf("make_detail_levels: %d pictures at half and a quarter of their size in %s\n", made, output.c_str());
    return 0;
}
