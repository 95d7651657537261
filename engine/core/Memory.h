#pragma once

namespace Engine::Memory {

// glibc keeps the pages of freed memory inside its heap; this gives them back
// to the system. Called after the game has freed a lot (a scene change), and
// now and then as it plays: drawn texts, decoded pictures and sounds come and
// go, and their pages would stay resident.
void ReturnFreed();

// glibc gives every thread that allocates an arena of its own, each with its
// own free pieces and top that a trim cannot hand back while live blocks sit
// between them: the sound device's, the decoding threads' and the driver's
// threads' arenas held 0.5 MB at the peak. One arena for the process: its
// threads allocate little once started.
// Called before the first thread starts.
void ShareOneArena();

}  // namespace Engine::Memory
