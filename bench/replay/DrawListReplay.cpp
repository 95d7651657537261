/*
 * Reads a recorded frame from draws.txt, one step to a line, and plays it back through SDL. Load
 * parses the text into a list of pictures and a list of steps, MakeTextures decodes the picture
 * files, and Draw walks the steps in their recorded order, which counts because a clip acts on the
 * draws after it. Steps name their picture by its index in pictures_, so that list must keep its
 * order. Before MakeTextures has run, Draw leaves out the copies and draws the triangles
 * untextured.
 */
#include "DrawListReplay.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace {

// Lies outside the indices of pictures_, so TextureOf gives null for it.
constexpr int kNone = -1;

// Goes through ints because a stream reads a Uint8 as one character: "255" would give the code of
// '2'.
bool ReadColor(std::istream& in, SDL_Color& c) {
    int r, g, b, a;
    if (!(in >> r >> g >> b >> a)) return false;
    c = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
    return true;
}

// "-" (a texture made before the recording) and "none" (no texture) draw no picture.
int ReadPicture(std::istream& in) {
    std::string id;
    in >> id;
    return id.empty() || id == "-" || id == "none" ? kNone : std::stoi(id);
}

}  // namespace

// The textures are raw pointers, so only one object may hold them: the source is left without
// pictures and its destructor destroys nothing.
DrawListReplay::DrawListReplay(DrawListReplay&& other) noexcept
    : pictures_(std::move(other.pictures_)), steps_(std::move(other.steps_)) {
    other.pictures_.clear();
}

// SDL_DestroyRenderer frees its textures as well, so this object has to go before the renderer it
// was given.
DrawListReplay::~DrawListReplay() {
    for (const Picture& picture : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

std::optional<DrawListReplay> DrawListReplay::Load(const std::filesystem::path& directory, std::string& error) {
    std::ifstream file(directory / "draws.txt");
    if (!file) {
        error = "no draw list in " + directory.string();
        return std::nullopt;
    }
    DrawListReplay replay;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        ++number;
        std::istringstream in(text);
        std::string kind;
        in >> kind;
        bool ok = true;
        if (kind == "picture") {
            int id = 0;
            std::string path;
            // Ids must run 0, 1, 2 in the order of the lines, as they serve as indices. The path
            // is the rest of the line and may contain spaces.
            ok = static_cast<bool>(in >> id) && id == static_cast<int>(replay.pictures_.size()) &&
                 static_cast<bool>(std::getline(in >> std::ws, path));
            replay.pictures_.push_back({path});
        } else if (kind == "clear") {
            Clear step{};
            ok = ReadColor(in, step.color);
            replay.steps_.push_back(step);
        } else if (kind == "clip") {
            Clip step{};
            // A clip line without four numbers is no error: it stands for lifting the clip, so ok
            // stays true.
            step.isSet = static_cast<bool>(in >> step.rect.x >> step.rect.y >> step.rect.w >> step.rect.h);
            replay.steps_.push_back(step);
        } else if (kind == "fill") {
            Fill step{};
            ok = static_cast<bool>(in >> step.rect.x >> step.rect.y >> step.rect.w >> step.rect.h) &&
                 ReadColor(in, step.color);
            replay.steps_.push_back(step);
        } else if (kind == "copy") {
            Copy step{};
            step.picture = ReadPicture(in);
            ok = static_cast<bool>(in >> step.source.x >> step.source.y >> step.source.w >> step.source.h >>
                                   step.target.x >> step.target.y >> step.target.w >> step.target.h >> step.angle >>
                                   step.flip) &&
                 ReadColor(in, step.tint);
            replay.steps_.push_back(step);
        } else if (kind == "triangles") {
            Triangles step{};
            step.picture = ReadPicture(in);
            int count = 0;
            ok = static_cast<bool>(in >> count) && count >= 0;
            // A vertex is eight numbers: position, colour and texture coordinates. When the line
            // runs out before the count is reached, ok turns false, which ends the loop and has
            // the list refused.
            for (int i = 0; ok && i < count; ++i) {
                SDL_Vertex v{};
                ok = static_cast<bool>(in >> v.position.x >> v.position.y) && ReadColor(in, v.color) &&
                     static_cast<bool>(in >> v.tex_coord.x >> v.tex_coord.y);
                step.vertices.push_back(v);
            }
            replay.steps_.push_back(std::move(step));
        } else {
            // A blank line passes; an unknown word does not.
            ok = kind.empty();
        }
        if (!ok) {
            error = (directory / "draws.txt").string() + ":" + std::to_string(number) + ": not a draw";
            return std::nullopt;
        }
    }
    return replay;
}

bool DrawListReplay::MakeTextures(SDL_Renderer* renderer, std::string& error) {
    // SDL looks at this hint when a texture is created, so it has to be set before the loop.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (Picture& picture : pictures_) {
        SDL_Surface* pixels = IMG_Load(picture.file.c_str());
        picture.texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
        // The texture has its own copy of the pixels, and SDL_FreeSurface accepts null, so this
        // line serves a failed load too.
        SDL_FreeSurface(pixels);
        if (!picture.texture) {
            error = picture.file.string() + ": " + (pixels ? SDL_GetError() : IMG_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    return true;
}

// Counts from the recorded steps and needs no textures: a copy of picture 0, a copy of "-" and
// triangles with picture 1 make 2.
std::int64_t DrawListReplay::PictureDraws() const {
    std::int64_t draws = 0;
    for (const Step& step : steps_) {
        if (const auto* copy = std::get_if<Copy>(&step)) draws += copy->picture != kNone;
        if (const auto* triangles = std::get_if<Triangles>(&step)) draws += triangles->picture != kNone;
    }
    return draws;
}

SDL_Texture* DrawListReplay::TextureOf(int picture) const {
    return picture >= 0 && picture < static_cast<int>(pictures_.size()) ? pictures_[picture].texture : nullptr;
}

void DrawListReplay::Draw(SDL_Renderer* renderer) const {
    for (const Step& step : steps_) {
        if (const auto* clear = std::get_if<Clear>(&step)) {
            SDL_SetRenderDrawColor(renderer, clear->color.r, clear->color.g, clear->color.b, clear->color.a);
            SDL_RenderClear(renderer);
        } else if (const auto* clip = std::get_if<Clip>(&step)) {
            // A null rectangle turns clipping off.
            SDL_RenderSetClipRect(renderer, clip->isSet ? &clip->rect : nullptr);
        } else if (const auto* fill = std::get_if<Fill>(&step)) {
            // A renderer starts with blending off for fills, which would make translucent ones
            // overwrite what is under them.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, fill->color.r, fill->color.g, fill->color.b, fill->color.a);
            SDL_RenderFillRectF(renderer, &fill->rect);
        } else if (const auto* copy = std::get_if<Copy>(&step)) {
            SDL_Texture* texture = TextureOf(copy->picture);
            // A copy without a texture has nothing to show, whereas triangles without one are
            // still filled with their vertex colours.
            if (!texture) continue;
            // The tint stays with the texture from one draw to the next, so each copy sets its
            // own.
            SDL_SetTextureColorMod(texture, copy->tint.r, copy->tint.g, copy->tint.b);
            SDL_SetTextureAlphaMod(texture, copy->tint.a);
            // In the turned case the null centre means a turn about the middle of the target.
            if (copy->angle == 0 && copy->flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer, texture, &copy->source, &copy->target);
            else
                SDL_RenderCopyExF(renderer, texture, &copy->source, &copy->target, copy->angle, nullptr,
                                  static_cast<SDL_RendererFlip>(copy->flip));
        } else if (const auto* triangles = std::get_if<Triangles>(&step)) {
            SDL_Texture* texture = TextureOf(triangles->picture);
            if (texture) {
                // The vertices carry their own colours, so the tint an earlier copy left on this
                // texture is put back to neutral.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            SDL_RenderGeometry(renderer, texture, triangles->vertices.data(),
                               static_cast<int>(triangles->vertices.size()), nullptr, 0);
        }
    }
}
