#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "Color.h"

namespace Art {

enum class LaneKind { Wood, Bamboo, Metal, Chocolate, Stone, Lacquer };

struct LaneLook {
    LaneKind kind = LaneKind::Wood;
    Color top, front, accent;
    bool snowCap = false;
    bool bulbs = false;
};

// Everything that makes one background skin's stall its own: the scenery
// behind the shelves, the stall's colours, and its shelves.
struct StallTheme {
    std::string name;
    Color skyTop, skyBottom;
    Color awningA, awningB;
    Color frame;                 // posts, valance and counter lip
    Color counterA, counterB;    // the counter's front panels
    Color bulb;
    bool bulbsGlow = false;      // a dark scene lights its bulbs
    LaneLook lane;
    std::function<void(cairo_t*)> scenery;  // drawn over the sky, behind the stall
    std::function<void(cairo_t*)> decor;    // drawn over the stall frame
};

// Where the stall's parts sit on the 1440 x 2400 background. The 1080 x 1920
// reference screen shows x 180..1260, y 240..2160.
struct StallLayout {
    static constexpr double Width = 1440, Height = 2400;
    static constexpr double AwningBottom = 600, CounterTop = 2060;
    static constexpr double PostWidth = 96, PostLeft = 150, PostRight = 1290 - PostWidth;
    static constexpr int Scallops = 9;
};

const StallTheme& ThemeOf(int backgroundId);

}  // namespace Art
