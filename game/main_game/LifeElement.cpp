#include "game/main_game/LifeElement.h"

#include "game/main_game/RingSkinSprites.h"
#include "game/shell/RequireLinks.h"

void LifeElement::Awake() {
    RequireLink(imgRingTop, "LifeElement", "imgRingTop");
    RequireLink(imgRingBottom, "LifeElement", "imgRingBottom");
}

void LifeElement::Start() {
    const auto pair = MainGame::RingSkinSprites::LoadSelected();
    if (!pair) return;  // the loader has said why; the icon keeps its pictures
    imgRingTop->SetSprite((*pair)[0]);
    imgRingBottom->SetSprite((*pair)[1]);
}
