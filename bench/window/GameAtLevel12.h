#pragma once
#include <filesystem>

// The game itself in its window, through the app's own frame loop (the
// frame, then the pacing), started in the main game with a seeded field
// raised to level 12 (every prize moving and swinging, the lanes bobbing,
// confetti kept flying) and no input: the built-in player is off. Once the
// field has settled it records one frame as a draw list in `drawList`, then
// runs until killed.
int RunGameAtLevel12(const std::filesystem::path& drawList);

// The same game, for counting instructions: no draw list; after the settling
// frames it runs `frames` frames with callgrind's collection switched on, then
// returns (bench/window/frame-phases.sh):
//   valgrind --tool=callgrind --collect-atstart=no bench_window --count N
int CountGameAtLevel12(int frames, int settleFrames);
