#pragma once

namespace Engine {
class Runtime;
}

// Registers every scene of the game by name: the boot scene "Empty" and the
// screens it leads to.
void RegisterGameScenes(Engine::Runtime& runtime);
