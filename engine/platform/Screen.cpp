/*
 * Holds the screen size and an optional safe area, plus a table of device presets to look up by
 * name. Without an area of its own, the safe area is worked out from the current size on each call
 * and so follows SetSize; one that was set stays until ClearSafeArea.
 */
#include "engine/platform/Screen.h"

namespace Engine {
namespace {
int gWidth = 1080, gHeight = 1920;
std::optional<Rect> gSafeArea;

// Safe areas are x, y, width, height from the bottom left: the first leaves 132 pixels below and
// 2436 - 132 - 2202 = 102 above.
const Screen::DeviceProfile kDevices[] = {
    {"phone-notch", 1125, 2436, {0, 132, 1125, 2202}},   // a 5.8" phone with a notch and a home bar
    {"phone-tall", 1080, 2340, {0, 0, 1080, 2340}},      // a 19.5:9 phone with a punch hole
    {"phone-classic", 1080, 1920, {0, 0, 1080, 1920}},   // a 16:9 phone
    {"tablet", 1536, 2048, {0, 0, 1536, 2048}},          // a 3:4 tablet
};
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
Rect Screen::SafeArea() { return gSafeArea.value_or(Rect{0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight)}); }
void Screen::SetSize(int width, int height) {
    // Keeps both sides at 1 or more, so a ratio of them never divides by zero.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}
void Screen::SetSafeArea(Rect area) { gSafeArea = area; }
void Screen::ClearSafeArea() { gSafeArea.reset(); }

std::optional<Screen::DeviceProfile> Screen::FindDevice(const std::string& name) {
    for (const auto& device : kDevices)
        if (name == device.name) return device;
    return std::nullopt;
}

std::string Screen::DeviceNames() {
    std::string names;
    for (const auto& device : kDevices) {
        if (!names.empty()) names += ", ";
        names += device.name;
    }
    return names;
}

}  // namespace Engine
