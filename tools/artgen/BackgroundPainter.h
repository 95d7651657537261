#pragma once
#include <cairo.h>

namespace Art {

enum class LaneHeight { Low, Middle, High };

// The fairground stall behind the play field and its three shelves, one
// look per background skin.
class BackgroundPainter {
public:
    static constexpr int Width = 1440, Height = 2400;
    static constexpr int FirstId = 1001, LastId = 1012;
    static constexpr int LaneWidth = 1440;

    static int LanePixelHeight(LaneHeight height);
    static const char* LaneName(LaneHeight height);

    static void Draw(cairo_t* cr, int backgroundId);
    // The stall's posts and tied-back curtains alone, on transparency, pixel
    // for pixel as the whole picture shows them: the game lays this over the
    // prizes so that a prize at a shelf's end passes behind the posts.
    static void DrawFront(cairo_t* cr, int backgroundId);
    static void DrawLane(cairo_t* cr, int backgroundId, LaneHeight height);

private:
    static void DrawSky(cairo_t* cr, int backgroundId);
    static void DrawPosts(cairo_t* cr, int backgroundId);
    static void DrawAwning(cairo_t* cr, int backgroundId);
    static void DrawDrapes(cairo_t* cr, int backgroundId);
    static void DrawBulbs(cairo_t* cr, int backgroundId);
    static void DrawCounter(cairo_t* cr, int backgroundId);
};

}  // namespace Art
