#pragma once

// The least an SDL program does to show the game's window: start SDL's video,
// open a window of the same size and flags, make a renderer the way the game
// does, clear and present. It then keeps presenting at 60 Hz until killed,
// so that its memory can be read beside the game's.
int RunBareWindow();

// The same window drawing one small picture each frame in every way the
// game's renderer draws (a copy, a stretch, a turn, a flip, tinted and faded,
// triangles, a blended rectangle): what a graphics driver costs a program
// that draws anything at all, beside the bare window that draws nothing.
int RunBareDrawingWindow();
