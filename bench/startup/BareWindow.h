#pragma once

// The least an SDL program does to show the game's window: start SDL's video,
// open a window of the same size and flags, make a renderer the way the game
// does, clear and present. It then keeps presenting at 60 Hz until killed,
// so that its memory can be read beside the game's.
int RunBareWindow();
