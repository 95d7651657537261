/*
 * Lays the written rings, backgrounds, prizes, thumbnails and UI sprites out on one tall picture.
 * Each section is a function that draws from a given top and returns the height it used, and Write
 * runs the list twice: once to add up the heights, once to paint. A section's height must
 * therefore not depend on the top it gets, and both passes have to step by the same margins.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "BackgroundPainter.h"
#include "FieldPreview.h"
#include "PrizePainter.h"
#include "RingPainter.h"
#include "ThumbnailPainter.h"
#include "UiSprites.h"
#include "Shapes.h"

namespace Art {

namespace {

namespace fs = std::filesystem;

constexpr double Margin = 30, HeaderHeight = 56;

// Each section draws itself at a top y and returns its height, so the sheet
// can be measured in a first pass and painted in a second.
using Section = std::function<double(cairo_t*, double top)>;

void Header(cairo_t* cr, double top, const char* title) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 34);
    SetColor(cr, Palette::Ink);
    cairo_move_to(cr, Margin, top + 40);
    cairo_show_text(cr, title);
}

// The path is captured by copy, so the returned function doesn't depend on the caller's variable
// staying alive.
Section Rings(const fs::path& assets) {
    return [assets](cairo_t* cr, double top) {
        Header(cr, top, "Rings 1-26 (back half + front half)");
        const int perRow = 9;
        const double cellW = 236, cellH = 132;
        for (int id = RingPainter::FirstId; id <= RingPainter::LastId; ++id) {
            const int i = id - RingPainter::FirstId;
            // Index 10 falls in column 1 of row 1, so x is 30 + 236 = 266 and y is one cell height
            // below the first row.
            const double x = Margin + (i % perRow) * cellW, y = top + HeaderHeight + (i / perRow) * cellH;
            const std::string base = std::to_string(id);
            // The back half goes first so that the front half covers it where they overlap.
            Image(assets / "Ring" / (base + "_back.png")).Draw(cr, x, y, RingPainter::Width);
            Image(assets / "Ring" / (base + "_front.png")).Draw(cr, x, y, RingPainter::Width);
        }
        // Rounds up to whole rows: 26 rings give (25 + 9) / 9 = 3.
        const int rows = (RingPainter::LastId - RingPainter::FirstId + perRow) / perRow;
        return HeaderHeight + rows * cellH;
    };
}

Section Backgrounds(const fs::path& assets) {
    return [assets](cairo_t* cr, double top) {
        Header(cr, top, "Backgrounds 1001-1012 with their shelves (reference screen area)");
        // A cell is 1080 * 0.15 + 12 = 174 wide, so twelve end at 2118 and fit the sheet's 2200.
        const double scale = 0.15, cellW = 1080 * scale + 12;
        for (int id = BackgroundPainter::FirstId; id <= BackgroundPainter::LastId; ++id) {
            const double x = Margin + (id - BackgroundPainter::FirstId) * cellW;
            // The offsets 180 and 240 centre the 1080 x 1920 region in the 1440 x 2400 background.
            FieldPreview::Draw(cr, assets, id, x, top + HeaderHeight, scale, 180, 240, 1080, 1920);
        }
        return HeaderHeight + 1920 * scale;
    };
}

// Each prize skin on one row: its normal prizes by value, then bonus and fake.
Section Prizes(const fs::path& assets) {
    return [assets](cairo_t* cr, double top) {
        Header(cr, top, "Prizes 2001-2020: normal 0..N-1, bonus, fake");
        const double scale = 0.52, cellW = PrizePainter::Width * scale, rowH = PrizePainter::Height * scale + 6;
        // Room for ten pictures, the largest set: NormalCount reaches 8, and bonus and fake
        // follow. The extra 40 separates the two columns.
        const double columnW = 10 * cellW + 40;
        for (int id = PrizePainter::FirstId; id <= PrizePainter::LastId; ++id) {
            // Two skins share a row: 2001 stands left, 2002 right, and 2003 starts the next row.
            const int row = (id - PrizePainter::FirstId) / 2, column = (id - PrizePainter::FirstId) % 2;
            const double x0 = Margin + column * columnW, y = top + HeaderHeight + row * rowH;
            const std::string base = std::to_string(id) + "_";
            std::vector<std::string> names;
            for (int n = 0; n < PrizePainter::NormalCount(id); ++n) names.push_back(base + std::to_string(n));
            names.push_back(base + "bonus");
            names.push_back(base + "fake");
            for (std::size_t i = 0; i < names.size(); ++i) {
                // The last two names, bonus and fake, are set off by 16 pixels. The list has at
                // least seven names, so the unsigned subtraction can't wrap.
                const double x = x0 + i * cellW + (i >= names.size() - 2 ? 16 : 0);
                Image(assets / "Prize" / (names[i] + ".png")).Draw(cr, x, y, PrizePainter::Width * scale);
            }
        }
        // Twenty skins at two per row make ten rows.
        return HeaderHeight + 10 * rowH;
    };
}

// The screens' sprites in a flowing layout, each on a tinted tile so white
// icons show.
Section UiSheet(const fs::path& assets) {
    return [assets](cairo_t* cr, double top) {
        Header(cr, top, "UI sprites (scaled to fit 170 px tall tiles)");
        const double tileH = 170, gap = 12, right = ContactSheet::Width - Margin;
        double x = Margin, y = top + HeaderHeight;
        for (const UiSprite& sprite : UiSprites()) {
            // Shrinks tall sprites to leave 10 pixels above and below, but doesn't enlarge small
            // ones: a height of 300 gives 0.5, a height of 100 stays at 1.
            const double scale = std::min(1.0, (tileH - 20) / sprite.height);
            const double tileW = std::max(60.0, sprite.width * scale + 20);
            // Wraps before drawing, once the tile's right edge would pass the margin.
            if (x + tileW > right) {
                x = Margin;
                y += tileH + gap;
            }
            RoundedRect(cr, x, y, tileW, tileH, 14);
            SetColor(cr, Color::Hex(0x7f93b8));
            cairo_fill(cr);
            Image(assets / "UI" / (sprite.name + ".png"))
                .Draw(cr, x + (tileW - sprite.width * scale) / 2, y + (tileH - sprite.height * scale) / 2,
                      sprite.width * scale);
            x += tileW + gap;
        }
        // y is still the top of the last row, so one tile height completes the section;
        // subtracting top makes the result the same in both passes.
        return y + tileH - top;
    };
}

Section Thumbnails(const fs::path& assets) {
    return [assets](cairo_t* cr, double top) {
        Header(cr, top, "Thumbnails of all 58 skins, as small as in the skin list");
        const int ranges[][2] = {{RingPainter::FirstId, RingPainter::LastId},
                                 {BackgroundPainter::FirstId, BackgroundPainter::LastId},
                                 {PrizePainter::FirstId, PrizePainter::LastId}};
        // perRow is a double here, so it is cast to int wherever a remainder or a whole row number
        // is needed.
        const double cell = 104, perRow = 20;
        // Runs on across the three ranges, so the skins fill the grid without a break between
        // kinds.
        int i = 0;
        for (const auto& range : ranges)
            for (int id = range[0]; id <= range[1]; ++id, ++i) {
                const double x = Margin + (i % int(perRow)) * cell, y = top + HeaderHeight + (i / int(perRow)) * cell;
                // The frame goes under the thumbnail, which is 10 pixels narrower and inset by 5.
                Image(assets / "UI" / "cell_frame.png").Draw(cr, x, y, cell - 6);
                Image(assets / "Thumbnail" / (std::to_string(id) + ".png")).Draw(cr, x + 5, y + 4, cell - 16);
            }
        return HeaderHeight + ((i + int(perRow) - 1) / int(perRow)) * cell;
    };
}

}  // namespace

void ContactSheet::Write(const fs::path& assets, const fs::path& file) {
    const std::vector<Section> sections = {Rings(assets), Backgrounds(assets), Prizes(assets), Thumbnails(assets), UiSheet(assets)};
    double height = Margin;
    {
        Canvas probe(1, 1);
        // Only the returned heights matter on this one-pixel canvas. The sections still load their
        // images, so an unreadable PNG throws here, before the sheet is painted or saved.
        for (const auto& section : sections) height += section(probe.Context(), 0) + Margin;
    }
    // Cutting off the fraction costs less than a pixel of the bottom margin.
    Canvas sheet(Width, int(height));
    cairo_t* cr = sheet.Context();
    SetColor(cr, Color::Hex(0xe9eef5));
    cairo_paint(cr);
    double top = Margin;
    for (const auto& section : sections) top += section(cr, top) + Margin;
    sheet.Save(file);
}

}  // namespace Art
