#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

// The screen the game draws to, in pixels: the window's content area, or the
// size simulated with --size / --device. The safe area is measured as a
// phone reports it: x from the left edge, y from the bottom edge.
class Screen {
public:
    static int Width();
    static int Height();
    static Rect SafeArea();
    static void SetSize(int width, int height);  // also resets a safe area that was not set by hand
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();  // the whole screen

    struct DeviceProfile {
        const char* name;
        int width, height;
        Rect safeArea;
    };
    // A few real phones and tablets, for --device.
    static std::optional<DeviceProfile> FindDevice(const std::string& name);
    static std::string DeviceNames();  // comma separated, for --help
};

}  // namespace Engine
