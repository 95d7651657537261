#pragma once
#include <vector>

#include "engine/scene/Scene.h"

// The persistent managers' templates, as the boot object creates them. Each
// template's name becomes its object's name (the ad SDK reports to
// "AdManager" by that name).
namespace ManagerTemplates {

constexpr int CoverSortingOrder = 30000;      // the scene changer's cover lies over everything
constexpr int CoinDisplaySortingOrder = 100;  // over the scenes' own UI
constexpr int BackgroundSortingOrder = -1000;  // behind every world sprite
// The stall's posts: over every prize (6 at most), under the waiting ring's
// halves (20, 21), the tutorial's guides and the labels.
constexpr int BackgroundFrontSortingOrder = 8;

Engine::Template SceneChanger();
Engine::Template Audio();
Engine::Template CoinDisplay();
Engine::Template Background();
Engine::Template Ads();
Engine::Template Attribution();
Engine::Template SocialSdk();

// Every manager, in boot order.
std::vector<Engine::Template> All();

}  // namespace ManagerTemplates
