#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"

// The builders the game's scenes and templates use for their UI, and the
// game's own look.
namespace UiKit {

// The outline colour of the game's art and text.
constexpr Engine::Color InkColor = Engine::Color::FromRGBA8(0x2a, 0x1f, 0x3d);

using Engine::UiBuilder::AddCanvas;
using Engine::UiBuilder::AddImage;
using Engine::UiBuilder::AddLabel;
using Engine::UiBuilder::AddRect;
using Engine::UiBuilder::AddStretched;

}  // namespace UiKit
