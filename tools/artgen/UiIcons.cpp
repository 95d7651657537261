/*
 * Draws the white interface icons. Each function wraps its drawing in a lambda that takes a
 * colour, and Icon runs it twice, first for the shadow and then for the white shape. The size
 * arguments are ignored, so the coordinates are fixed. Because the second run starts from what the
 * first one left, a lambda has to end with an empty path and the winding fill rule.
 */
#include <cmath>

#include "Shapes.h"
#include "UiSprites.h"

namespace Art::Ui {

namespace {
using C = Color;

// White icons carry a soft dark copy below them so they read on any base.
template <class Shape>
void Icon(cairo_t* cr, Shape shape) {
    cairo_save(cr);
    // Moves just the shadow, 4 units down. The restore undoes the shift before the white pass, but
    // it would not clear a path that the shape left behind.
    cairo_translate(cr, 0, 4);
    shape(Palette::Ink.WithAlpha(0.35));
    cairo_restore(cr);
    shape(Palette::White);
}

void Speaker(cairo_t* cr, const Color& c) {
    // The outline is symmetric about y 48, the height on which the sound waves are centred too.
    cairo_move_to(cr, 14, 36);
    cairo_line_to(cr, 30, 36);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 50, 78);
    cairo_line_to(cr, 30, 60);
    cairo_line_to(cr, 14, 60);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

void Phone(cairo_t* cr, const Color& c) {
    RoundedRect(cr, 30, 12, 36, 72, 8);
    RoundedRect(cr, 36, 22, 24, 46, 3);
    // The screen lies inside the body, so under the even-odd rule it counts as outside and stays a
    // hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, c);
    cairo_fill(cr);
    // The rule stays set on the context, so it is put back before anything else is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, 48, 76, 3, 0, 2 * Pi);
    cairo_fill(cr);
}

void Slash(cairo_t* cr, const Color& c) {
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, 80, 80);
    Stroke(cr, c, 9);
}
}  // namespace

void IconSoundOn(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        Speaker(cr, c);
        // Each wave spans 0.9 radians, about 52 degrees, to either side of level. The waves are
        // stroked one by one, since a second arc on the same path would be joined to the first by
        // a line.
        cairo_arc(cr, 50, 48, 16, -0.9, 0.9);
        Stroke(cr, c, 7);
        cairo_arc(cr, 50, 48, 30, -0.9, 0.9);
        Stroke(cr, c, 7);
    });
}

void IconSoundOff(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        Speaker(cr, c);
        cairo_move_to(cr, 60, 34); cairo_line_to(cr, 84, 62);
        cairo_move_to(cr, 84, 34); cairo_line_to(cr, 60, 62);
        // Both bars of the cross go into one stroke, so the translucent shadow does not darken
        // where they meet.
        Stroke(cr, c, 8);
    });
}

void IconVibrationOn(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        Phone(cr, c);
        // The side factor mirrors the zigzag: it swings between x 20 and 12 on the left and
        // between 76 and 84 on the right, clear of the phone's 30..66.
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 48 + side * 28, 30);
            cairo_line_to(cr, 48 + side * 36, 38);
            cairo_line_to(cr, 48 + side * 28, 46);
            cairo_line_to(cr, 48 + side * 36, 54);
            cairo_line_to(cr, 48 + side * 28, 62);
            Stroke(cr, c, 5);
        }
    });
}

void IconVibrationOff(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        Phone(cr, c);
        Slash(cr, c);
    });
}

void IconMenu(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        // Bars start at y 20, 42 and 64. A radius of 6 on a height of 12 rounds the ends fully,
        // and one fill paints all three.
        for (const double y : {26.0, 48.0, 70.0}) RoundedRect(cr, 16, y - 6, 64, 12, 6);
        SetColor(cr, c);
        cairo_fill(cr);
    });
}

void IconHome(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        // The door is a notch in the outline, from x 40 to 56, so no second path or fill rule is
        // needed.
        cairo_move_to(cr, 48, 12);
        cairo_line_to(cr, 86, 46);
        cairo_line_to(cr, 76, 46);
        cairo_line_to(cr, 76, 82);
        cairo_line_to(cr, 56, 82);
        cairo_line_to(cr, 56, 60);
        cairo_line_to(cr, 40, 60);
        cairo_line_to(cr, 40, 82);
        cairo_line_to(cr, 20, 82);
        cairo_line_to(cr, 20, 46);
        cairo_line_to(cr, 10, 46);
        cairo_close_path(cr);
        SetColor(cr, c);
        // Stroking in the fill's colour widens the silhouette by 2 units all round.
        cairo_set_line_width(cr, 4);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    });
}

void IconShare(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        const double nodes[][2] = {{70, 22}, {26, 48}, {70, 74}};
        cairo_move_to(cr, nodes[0][0], nodes[0][1]);
        cairo_line_to(cr, nodes[1][0], nodes[1][1]);
        cairo_line_to(cr, nodes[2][0], nodes[2][1]);
        Stroke(cr, c, 7);
        for (const auto& n : nodes) {
            // Keeps the discs apart; without it a line would join each one to the one before.
            cairo_new_sub_path(cr);
            cairo_arc(cr, n[0], n[1], 13, 0, 2 * Pi);
        }
        SetColor(cr, c);
        cairo_fill(cr);
    });
}

void IconReview(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        // The upper tip lies at y 10 and the two lowest at about 82, before the stroke adds its
        // width.
        Star(cr, 48, 50, 40, 18, 5);
        SetColor(cr, c);
        cairo_set_line_width(cr, 6);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    });
}

void IconSkin(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        // The hook runs over the top and 36 degrees past level on the right, then a line brings it
        // back to (48, 40), where the hanger's shoulders begin.
        cairo_arc(cr, 48, 24, 9, Pi, 2.2 * Pi);
        cairo_line_to(cr, 48, 40);
        Stroke(cr, c, 6);
        cairo_move_to(cr, 48, 40);
        cairo_line_to(cr, 86, 68);
        cairo_curve_to(cr, 90, 72, 88, 76, 82, 76);
        cairo_line_to(cr, 14, 76);
        cairo_curve_to(cr, 8, 76, 6, 72, 10, 68);
        cairo_close_path(cr);
        Stroke(cr, c, 8);
    });
}

void IconVideo(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        RoundedRect(cr, 10, 18, 76, 56, 10);
        cairo_move_to(cr, 40, 32);
        cairo_line_to(cr, 62, 46);
        cairo_line_to(cr, 40, 60);
        cairo_close_path(cr);
        // Cuts the play triangle out of the screen; the rule is reset before the stand below is
        // filled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr, c);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        RoundedRect(cr, 30, 80, 36, 7, 3);
        cairo_fill(cr);
    });
}

void IconClose(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        cairo_move_to(cr, 22, 22); cairo_line_to(cr, 74, 74);
        cairo_move_to(cr, 74, 22); cairo_line_to(cr, 22, 74);
        Stroke(cr, c, 14);
    });
}

void IconBack(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        cairo_move_to(cr, 82, 48); cairo_line_to(cr, 22, 48);
        // The tip at x 20 reaches just past the shaft's end at 22, so the thick stroke merges
        // them.
        cairo_move_to(cr, 44, 24); cairo_line_to(cr, 20, 48); cairo_line_to(cr, 44, 72);
        Stroke(cr, c, 13);
    });
}

void IconLock(cairo_t* cr, int, int) {
    Icon(cr, [&](const Color& c) {
        // The arc goes from (30, 40) over the top to (66, 40). Both legs end at 46, which is 2
        // units inside the body that starts at 44, so no gap shows.
        cairo_arc(cr, 48, 40, 18, Pi, 2 * Pi);
        cairo_line_to(cr, 66, 46);
        cairo_move_to(cr, 30, 46);
        cairo_line_to(cr, 30, 40);
        Stroke(cr, c, 9);
        RoundedRect(cr, 18, 44, 60, 42, 8);
        cairo_arc(cr, 48, 62, 6, 0, 2 * Pi);
        // Leaves the disc inside the body open as the keyhole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr, c);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    });
}

}  // namespace Art::Ui
