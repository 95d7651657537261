#pragma once
#include <string>

#include "engine/scene/Scene.h"

// A screen that is not built yet: its name and "coming soon" centred over
// the background, so that routing and scene changes work end to end.
Engine::SceneBuilder ComingSoonScene(std::string sceneName);
