#pragma once
#include <cairo.h>

namespace Icon {

// How an icon fills its square, by where it is shown.
enum class IconShape {
    Rounded,   // a rounded card on a clear square: desktop menus, a browser tab
    Maskable,  // the whole square painted, the art inside the centre circle a launcher may cut to
    Square,    // the whole square painted, the art a little larger: iOS rounds the corners itself
};

// The game's icon: the default ring around the default prize, drawn by the
// same painters as the game's sprites so the two never drift apart.
class IconPainter {
public:
    static void Draw(cairo_t* cr, int size, IconShape shape);

private:
    static void Backdrop(cairo_t* cr, IconShape shape, double shelfTop);
    static void DrawArt(cairo_t* cr);
};

}  // namespace Icon
