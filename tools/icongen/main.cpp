#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "../artgen/Canvas.h"
#include "IconPainter.h"

using namespace Icon;
namespace fs = std::filesystem;

namespace {

void WriteIcon(const fs::path& file, int size, IconShape shape) {
    Art::Canvas canvas(size, size);
    IconPainter::Draw(canvas.Context(), size, shape);
    canvas.Save(file);
}

// The sizes desktops look up in the hicolor theme.
void WriteHicolor(const fs::path& hicolor) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        WriteIcon(hicolor / folder / "apps" / "ringtoss.png", size, IconShape::Rounded);
    }
}

// What an installable web page offers: its manifest's icons and the home
// screen icon of iOS.
void WriteWeb(const fs::path& web) {
    WriteIcon(web / "icon-192.png", 192, IconShape::Rounded);
    WriteIcon(web / "icon-512.png", 512, IconShape::Rounded);
    WriteIcon(web / "icon-maskable-512.png", 512, IconShape::Maskable);
    WriteIcon(web / "apple-touch-icon.png", 180, IconShape::Square);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icongen <hicolor-dir> <web-icons-dir>\n");
        return 2;
    }
    try {
        WriteHicolor(argv[1]);
        WriteWeb(argv[2]);
        cairo_debug_reset_static_data();  // so a leak check sees only our own memory
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icongen: %s\n", error.what());
        return 1;
    }
    return 0;
}
