#include "game/main_game/LifeElement.h"

#include "game/main_game/RingSkinSprites.h"

void LifeElement::Start() {
    const auto pair = MainGame::RingSkinSprites::LoadSelected();
    if (!pair) return;
    if (imgRingTop) imgRingTop->SetSprite((*pair)[0]);
    if (imgRingBottom) imgRingBottom->SetSprite((*pair)[1]);
}
