/*
 * Records a frame as lines of text, one for each clear, clip, fill, copy or triangles call, and
 * saves them with the pictures they use. A texture has to be noted before it is drawn, because the
 * drawing calls look up its picture number at once and write it into the line. That number is the
 * picture's place in pictures_, and Save lists the pictures ahead of the drawing lines. Pictures
 * noted by their pixels are copies that the list owns until it is destroyed.
 */
#include "engine/assets/DrawList.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::string ColorText(SDL_Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}
}  // namespace

DrawList::~DrawList() {
    // A list destroyed while recording must not stay reachable through Recording().
    if (recording_ == this) recording_ = nullptr;
    for (Picture& picture : pictures_) SDL_FreeSurface(picture.pixels);
}

void DrawList::NoteTexture(SDL_Texture* texture, const std::filesystem::path& file) {
    // Noting the same texture address again gives it a new number; lines already recorded keep the
    // old one, since they hold it as text.
    ids_[texture] = static_cast<int>(pictures_.size());
    pictures_.push_back({file, nullptr});
}

void DrawList::NoteTexture(SDL_Texture* texture, const SDL_Surface* pixels) {
    // A copy, so the caller may free or change its pixels afterwards. It is null when the
    // conversion fails, which Save reports.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(pixels), SDL_PIXELFORMAT_RGBA32, 0);
    ids_[texture] = static_cast<int>(pictures_.size());
    pictures_.push_back({{}, copy});
}

// A texture made before the recording began has no picture: "-" (the replay skips it).
std::string DrawList::Id(SDL_Texture* texture) {
    const auto it = ids_.find(texture);
    return it == ids_.end() ? "-" : std::to_string(it->second);
}

void DrawList::Clear(SDL_Color color) { lines_.push_back("clear " + ColorText(color)); }

void DrawList::Clip(const SDL_Rect* clip) {
    std::ostringstream line;
    line << "clip";
    // A bare "clip" stands for no clipping at all.
    if (clip) line << ' ' << clip->x << ' ' << clip->y << ' ' << clip->w << ' ' << clip->h;
    lines_.push_back(line.str());
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    std::ostringstream line;
    line << "fill " << rect.x << ' ' << rect.y << ' ' << rect.w << ' ' << rect.h << ' ' << ColorText(color);
    lines_.push_back(line.str());
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle, int flip) {
    // The tint is read at the moment of the draw, as the texture's colour and alpha may be changed
    // before the next one.
    SDL_Color tint{255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    std::ostringstream line;
    line << "copy " << Id(texture) << ' ' << source.x << ' ' << source.y << ' ' << source.w << ' ' << source.h << ' '
         << target.x << ' ' << target.y << ' ' << target.w << ' ' << target.h << ' ' << angle << ' ' << flip << ' '
         << ColorText(tint);
    lines_.push_back(line.str());
    ++pictureDraws_;
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    std::ostringstream line;
    // "none" means untextured triangles, unlike the "-" that Id gives for a texture with no
    // picture.
    line << "triangles " << (texture ? Id(texture) : "none") << ' ' << count;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& v = vertices[i];
        line << ' ' << v.position.x << ' ' << v.position.y << ' ' << ColorText(v.color) << ' ' << v.tex_coord.x << ' '
             << v.tex_coord.y;
    }
    lines_.push_back(line.str());
    if (texture) ++pictureDraws_;
}

bool DrawList::Save(const std::filesystem::path& directory) const {
    std::error_code ec;
    // The error is not tested here: without the directory, the writes below fail and are reported.
    std::filesystem::create_directories(directory, ec);
    std::ofstream out(directory / kFileName);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        std::filesystem::path file = pictures_[i].file;
        if (file.empty()) {
            file = directory / ("picture-" + std::to_string(i) + ".png");
            if (!pictures_[i].pixels || IMG_SavePNG(pictures_[i].pixels, file.c_str()) != 0) {
                Log::Error("Draw list: picture " + std::to_string(i) + " cannot be saved to " + file.string());
                return false;
            }
        }
        // An absolute path lets the list be replayed from another working directory.
        out << "picture " << i << ' ' << std::filesystem::absolute(file, ec).string() << '\n';
    }
    for (const std::string& line : lines_) out << line << '\n';
    // Closing flushes what is still buffered, so the test after it also catches a failed last
    // write.
    out.close();
    if (!out) Log::Error("Draw list cannot be written to " + (directory / kFileName).string());
    return static_cast<bool>(out);
}

}  // namespace Engine
