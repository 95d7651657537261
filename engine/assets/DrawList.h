#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The SDL calls of one drawn frame, with the picture behind every texture
// they use: the file it was read from, or its pixels saved beside the list
// (text, effects). A plain SDL program can draw the same frame from it; the
// benchmarks do. While a list is recording, the painter and every place that
// makes a renderer texture note what they do in it.
class DrawList {
public:
    DrawList() = default;
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    static constexpr const char* kFileName = "draws.txt";

    // The list being recorded, or none (the usual case: noting costs a test).
    static DrawList* Recording() { return recording_; }
    void Begin() { recording_ = this; }
    void End() { recording_ = nullptr; }

    // A renderer texture read from a picture file as it is (a path of any form).
    void NoteTexture(SDL_Texture* texture, const std::filesystem::path& file);
    // A renderer texture made from pixels: they are kept to be saved.
    void NoteTexture(SDL_Texture* texture, const SDL_Surface* pixels);

    void Clear(SDL_Color color);
    void Clip(const SDL_Rect* clip);
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // A copy (angle 0 and no flip: a plain one), tinted as the texture is now.
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle, int flip);
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

    int PictureDraws() const { return pictureDraws_; }
    // Writes the list and the pictures made from pixels into `directory`.
    bool Save(const std::filesystem::path& directory) const;

private:
    std::string Id(SDL_Texture* texture);

    static inline DrawList* recording_ = nullptr;
    struct Picture {
        std::filesystem::path file;  // empty: saved from `pixels`
        SDL_Surface* pixels = nullptr;
    };
    std::map<SDL_Texture*, int> ids_;
    std::vector<Picture> pictures_;
    std::vector<std::string> lines_;
    int pictureDraws_ = 0;
};

}  // namespace Engine
