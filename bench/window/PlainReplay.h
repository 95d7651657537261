#pragma once
#include <filesystem>

// The plain program a windowed frame is measured against: the game's window
// (same size, flags, renderer and vertical sync) drawing the game's own
// recorded frame again every frame with nothing but SDL, paced to 60 Hz as
// the game paces itself. It leaves out all the game does to decide what to
// draw: its frame steps, physics, tweens, layout and the draw order. With
// `withLibraries` it also starts what the game's libraries start (SDL_image,
// SDL_ttf, the mixer on the sound device, an SQLite store, a Box2D world),
// so its memory is the game's less what the game itself holds.
int RunPlainReplay(const std::filesystem::path& drawList, bool withLibraries);
