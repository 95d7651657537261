#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/SingletonComponent.h"

// The persistent background picture, switched to the player's background skin.
class BackgroundManager : public SingletonComponent<BackgroundManager> {
public:
    static constexpr const char* SpritePathPrefix = "Background/";

    // Editor-set: the picture shown behind every scene.
    Engine::Ref<Engine::SpriteRenderer> spBase;

    // Shows the picture of a background skin; an id without a picture leaves
    // the background empty.
    void ChangeSprite(int skinId);

protected:
    void Awake() override;
};
