/*
 * Multiplies the graphic's colour by its state tint; alpha also takes the group's fade.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiTree.h"

namespace Engine {

Color Graphic::DrawColor(const UiNode& node) const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * node.group.alpha};
}

}  // namespace Engine
