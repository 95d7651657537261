#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/SingletonComponent.h"

// The persistent background picture, switched to the player's background
// skin, and its front layer: the stall's posts and curtains over the prizes.
class BackgroundManager : public SingletonComponent<BackgroundManager> {
public:
    static constexpr const char* SpritePathPrefix = "Background/";
    static constexpr const char* FrontSpriteSuffix = "_front";

    // Editor-set: the picture shown behind every scene.
    Engine::Ref<Engine::SpriteRenderer> spBase;
    // Editor-set: the posts and curtains of the same picture, over the prizes.
    Engine::Ref<Engine::SpriteRenderer> spFront;

    // Shows the pictures of a background skin; an id without a picture leaves
    // the background empty, one without a front picture shows no front layer.
    void ChangeSprite(int skinId);

    static std::string SpritePath(int skinId);
    static std::string FrontSpritePath(int skinId);

protected:
    void Awake() override;
};
