#pragma once

namespace Engine::Memory {

// glibc keeps the pages of freed memory inside its heap; this gives them back
// to the system. Called after the game has freed a lot (a scene change), and
// now and then as it plays: drawn texts, decoded pictures and sounds come and
// go, and their pages would stay resident.
void ReturnFreed();

}  // namespace Engine::Memory
