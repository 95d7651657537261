#pragma once
#include "engine/scene/Scene.h"

// The scene "Title", the hub between plays: the game's logo over the
// player's background, the play and skin buttons, the timed present, the
// share and review buttons, the option menu, and the login bonus popup over
// everything when today's bonus is due.
namespace TitleScene {

constexpr int CanvasSortingOrder = 0;
constexpr int LoginBonusSortingOrder = 200;  // over the coin display too

void Build(Engine::Scene& scene);

// A day cell of the login bonus popup.
Engine::Template LoginBonusElement();

}  // namespace TitleScene
