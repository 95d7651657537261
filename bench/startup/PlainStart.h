#pragma once
#include <filesystem>

// The plain program a start is measured against: opens the game's window
// (same size, flags and renderer), decodes the pictures of a recorded first
// frame from their files, draws that frame once and presents it; then waits
// until killed. It leaves out everything else a game does before its first
// frame: its own libraries, fonts and text, tables, the save, sound.
int RunPlainStart(const std::filesystem::path& drawList);
