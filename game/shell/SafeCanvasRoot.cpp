#include "game/shell/SafeCanvasRoot.h"

#include "engine/platform/Screen.h"

void SafeCanvasRoot::Update() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    if (area == lastSafeArea) return;
    ApplySafeArea(area);
    lastSafeArea = area;
}

void SafeCanvasRoot::ApplySafeArea(const Engine::Rect& area) {
    Engine::RectTransform* root = objRoot.Get();
    if (!root) return;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    root->SetAnchorMin({area.x / width, area.y / height});
    root->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}
