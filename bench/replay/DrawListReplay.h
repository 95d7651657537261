#pragma once
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A frame the game recorded (Engine::DrawList), drawn again with nothing but
// SDL and SDL_image: the same pictures read from the same files, the same
// copies, turns, flips, tints, triangles and fills, in the same order.
class DrawListReplay {
public:
    // None (and the reason in `error`) when the list cannot be read.
    static std::optional<DrawListReplay> Load(const std::filesystem::path& directory, std::string& error);
    DrawListReplay(DrawListReplay&&) noexcept;
    ~DrawListReplay();

    // Decodes every picture and hands it to `renderer` as the game does
    // (filtered, alpha-blended); false when one cannot be read.
    bool MakeTextures(SDL_Renderer* renderer, std::string& error);
    void Draw(SDL_Renderer* renderer) const;
    // Copies and textured triangles: the draw calls that put a picture on screen.
    std::int64_t PictureDraws() const;

private:
    DrawListReplay() = default;
    struct Clear { SDL_Color color; };
    struct Clip { bool isSet; SDL_Rect rect; };
    struct Fill { SDL_FRect rect; SDL_Color color; };
    struct Copy { int picture; SDL_Rect source; SDL_FRect target; double angle; int flip; SDL_Color tint; };
    struct Triangles { int picture; std::vector<SDL_Vertex> vertices; };
    using Step = std::variant<Clear, Clip, Fill, Copy, Triangles>;
    struct Picture { std::filesystem::path file; SDL_Texture* texture = nullptr; };

    SDL_Texture* TextureOf(int picture) const;
    std::vector<Picture> pictures_;
    std::vector<Step> steps_;
};
