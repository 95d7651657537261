/*
 * Paints the backgrounds of buttons, windows, cells and tabs, scaled to the width and height they
 * are given. Button, Panel and Pill hold the shared looks, and the public functions mostly add
 * colours or details to them. Everything is layered from the bottom up, so an outline that a later
 * fill covers has to be stroked again. After a Keep fill the path must be stroked or cleared
 * before the next shape is added.
 */
#include <cmath>

#include "Shapes.h"
#include "UiSprites.h"

namespace Art::Ui {

namespace {
using C = Color;
// Shapes inset by 4 keep this outline inside the picture: half of it, 3, lies outside the path and
// leaves 1 spare.
constexpr double Line = 6;

// A chunky button: a darker lip below the face gives it depth, a gloss
// band on top makes it read as pressable.
void Button(cairo_t* cr, int w, int h, const Color& face) {
    // For h = 120 the radius is 52, but the face is 100 high, so RoundedRect cuts it to 50 and the
    // ends become half circles.
    const double r = (h - 16) / 2.0, lip = 12;
    // The lip is the face's own shape moved 12 down, so only its lower edge stays visible.
    RoundedRect(cr, 4, 4 + lip, w - 8, h - 8 - lip, r);
    FillKeep(cr, face.Shade(-0.38));
    Stroke(cr, Palette::Ink, Line);
    RoundedRect(cr, 4, 4, w - 8, h - 8 - lip, r);
    FillOutlined(cr, face.Shade(0.22), face.Shade(-0.08), 4, h - lip, Palette::Ink, Line);
    // Inset by half a radius more than the face on both sides, which keeps the band clear of the
    // round ends.
    RoundedRect(cr, 4 + r * 0.5, 12, w - 8 - r, (h - lip) * 0.32, r * 0.5);
    FillKeep(cr, Palette::White.WithAlpha(0.32));
    cairo_new_path(cr);
}

void Panel(cairo_t* cr, int w, int h, const Color& band, double bandHeight) {
    RoundedRect(cr, 8, 14, w - 16, h - 20, 56);
    FillKeep(cr, Color::Hex(0x1a1030, 0.25));
    cairo_new_path(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 20, 56);
    FillOutlined(cr, Color::Hex(0xfffaf0), Color::Hex(0xf3e6d0), 6, h - 14, Palette::Ink, 8);
    RoundedRect(cr, 26, 26, w - 52, h - 60, 40);
    Stroke(cr, band.Shade(0.55), 6);
    // A height of zero or less gives a plain panel without a title band.
    if (bandHeight <= 0) return;
    cairo_save(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 20, 56);
    // Makes the square-cornered band follow the panel's rounded corners. The clip uses up the
    // path, so the frame is built again further down.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, bandHeight);
    FillVerticalKeep(cr, band.Shade(0.2), band.Shade(-0.1), 0, bandHeight);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bandHeight);
    cairo_line_to(cr, w, bandHeight);
    Stroke(cr, Palette::Ink, Line);
    cairo_restore(cr);
    // The band has covered the inner half of the frame's stroke, so the frame is drawn once more
    // after the clip is gone.
    RoundedRect(cr, 6, 6, w - 12, h - 20, 56);
    Stroke(cr, Palette::Ink, 8);
}

void Pill(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
    FillKeep(cr, Color::Hex(0x1a1030, 0.55));
    Stroke(cr, Palette::White.WithAlpha(0.9), 5);
}
}  // namespace

void ButtonPlay(cairo_t* cr, int w, int h) {
    Button(cr, w, h, C::Hex(0xffb21f));
    // The face ends 12 above the lip, so its middle is 6 above the middle of the picture.
    const double cx = w / 2.0, cy = (h - 12) / 2.0;
    cairo_move_to(cr, cx - 30, cy - 40);
    cairo_line_to(cr, cx + 44, cy);
    cairo_line_to(cr, cx - 30, cy + 40);
    cairo_close_path(cr);
    FillKeep(cr, Palette::White);
    Stroke(cr, Palette::Ink, Line);
}

void ButtonGreen(cairo_t* cr, int w, int h) { Button(cr, w, h, C::Hex(0x4cd35a)); }
void ButtonBlue(cairo_t* cr, int w, int h) { Button(cr, w, h, C::Hex(0x3a9cff)); }
void ButtonOrange(cairo_t* cr, int w, int h) { Button(cr, w, h, C::Hex(0xff8a1f)); }
void ButtonGray(cairo_t* cr, int w, int h) { Button(cr, w, h, C::Hex(0xa0a8b8)); }

void ButtonRound(cairo_t* cr, int w, int h) {
    // The radius comes from the width alone; the height only places the discs and the gloss, so
    // the picture should be about square.
    const double cx = w / 2.0, r = w / 2.0 - 6;
    cairo_arc(cr, cx, h / 2.0 + 4, r, 0, 2 * Pi);
    FillKeep(cr, C::Hex(0x1f5fb0));
    Stroke(cr, Palette::Ink, Line);
    cairo_arc(cr, cx, h / 2.0 - 2, r, 0, 2 * Pi);
    FillOutlined(cr, C::Hex(0x5ab8ff), C::Hex(0x2f80e0), 0, h, Palette::Ink, Line);
    Ellipse(cr, cx, h * 0.3, r * 0.6, r * 0.28);
    FillKeep(cr, Palette::White.WithAlpha(0.3));
    cairo_new_path(cr);
}

void PopupFrame(cairo_t* cr, int w, int h) { Panel(cr, w, h, C::Hex(0x3a9cff), 150); }
void ResultWindow(cairo_t* cr, int w, int h) { Panel(cr, w, h, C::Hex(0xff5a6e), 180); }

void DayCell(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 5, 5, w - 10, h - 10, 30);
    FillOutlined(cr, C::Hex(0xe8f4ff), C::Hex(0xc8def5), 0, h, Palette::Ink, Line);
    RoundedRect(cr, 5, 5, w - 10, 70, 30);
    // Squares off the header's lower corners. Both shapes run in the same direction, so the
    // winding rule fills them as one area from y 5 to 75.
    cairo_rectangle(cr, 5, 40, w - 10, 35);
    FillKeep(cr, C::Hex(0x3a9cff));
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 75);
    cairo_line_to(cr, w - 5, 75);
    Stroke(cr, Palette::Ink, 4);
    // The header fill has covered the inner half of the outline, so it is stroked again on top.
    RoundedRect(cr, 5, 5, w - 10, h - 10, 30);
    Stroke(cr, Palette::Ink, Line);
}

void DayCellToday(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 5, 5, w - 10, h - 10, 30);
    FillOutlined(cr, C::Hex(0xfff8c8), C::Hex(0xffe07a), 0, h, Palette::Ink, Line);
    // The header has the same measures as in DayCell, so a new height has to be set in both.
    RoundedRect(cr, 5, 5, w - 10, 70, 30);
    cairo_rectangle(cr, 5, 40, w - 10, 35);
    FillKeep(cr, C::Hex(0xff8a1f));
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 75);
    cairo_line_to(cr, w - 5, 75);
    Stroke(cr, Palette::Ink, 4);
    RoundedRect(cr, 5, 5, w - 10, h - 10, 30);
    Stroke(cr, Palette::Ink, Line);
    RoundedRect(cr, 14, 14, w - 28, h - 28, 22);
    Stroke(cr, Palette::White.WithAlpha(0.8), 4);
    Sparkle(cr, w - 34, 104, 14);
    Sparkle(cr, 30, h - 40, 10);
}

void Tab(cairo_t* cr, int w, int h) {
    // The shape ends at h + 35, and its lower corners begin at h + 1. Within the height h the
    // sides therefore stay straight and the tab is open at the bottom.
    RoundedRect(cr, 5, 5, w - 10, h + 30, 34);
    FillOutlined(cr, C::Hex(0xa8c8e8), C::Hex(0x7fa4cc), 0, h, Palette::Ink, Line);
}

void TabSelected(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 5, 5, w - 10, h + 30, 34);
    FillOutlined(cr, C::Hex(0xffe07a), C::Hex(0xffb21f), 0, h, Palette::Ink, Line);
    RoundedRect(cr, 24, 14, w - 48, 24, 12);
    FillKeep(cr, Palette::White.WithAlpha(0.4));
    cairo_new_path(cr);
}

void CellFrame(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 5, 9, w - 10, h - 14, 30);
    FillKeep(cr, C::Hex(0x1a1030, 0.2));
    cairo_new_path(cr);
    RoundedRect(cr, 5, 5, w - 10, h - 14, 30);
    FillOutlined(cr, Palette::White, C::Hex(0xe4eef8), 0, h, Palette::Ink, 5);
}

void CellSelected(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 8, 8, w - 16, h - 16, 28);
    // The amber stroke of 9 goes over this one of 16 and leaves a dark edge of 3.5 on either side.
    // Nothing fills the inside, so what lies beneath stays visible.
    Stroke(cr, Palette::Ink, 16);
    RoundedRect(cr, 8, 8, w - 16, h - 16, 28);
    Stroke(cr, C::Hex(0xffc21f), 9);
    Sparkle(cr, w - 22, 22, 14);
    Sparkle(cr, 22, h - 22, 10);
}

void Cover(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 0, 0, w, h, 28);
    FillKeep(cr, C::Hex(0x140a28, 0.58));
    cairo_new_path(cr);
}

void GaugeRing(cairo_t* cr, int w, int h) {
    // For w = 200 the middle radius is 76, and the stroke of 40 covers 56 to 96. The width must be
    // above 48 for the radius to be positive.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 24, 0, 2 * Pi);
    Stroke(cr, Palette::White, 40);
}

void White(cairo_t* cr, int, int) {
    SetColor(cr, Palette::White);
    // Covers the whole clip area without needing a path, which is why the size is ignored.
    cairo_paint(cr);
}

void ScorePanel(cairo_t* cr, int w, int h) { Pill(cr, w, h); }

void CoinPanel(cairo_t* cr, int w, int h) { Pill(cr, w, h); }

}  // namespace Art::Ui
