/*
 * Converts the safe area from screen pixels into anchor fractions, and only when it differs from
 * the area applied last.
 */
#include "game/shell/SafeCanvasRoot.h"

#include "engine/platform/Screen.h"
#include "game/shell/RequireLinks.h"

void SafeCanvasRoot::Awake() { RequireLink(objRoot, "SafeCanvasRoot", "objRoot"); }

void SafeCanvasRoot::Update() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    if (area == lastSafeArea) return;
    ApplySafeArea(area);
    lastSafeArea = area;
}

void SafeCanvasRoot::ApplySafeArea(const Engine::Rect& area) {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // On a 1000 by 2000 screen, an area 1800 high starting at y 100 gives vertical anchors 0.05
    // and 0.95.
    objRoot->SetAnchorMin({area.x / width, area.y / height});
    objRoot->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}
