#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/SingletonComponent.h"

// The only way the app changes scenes: a fade change covers the screen, loads
// the next scene while the cover fades in, activates it once the screen is
// covered and fades the cover out again.
class SceneManager : public SingletonComponent<SceneManager> {
public:
    enum class SceneNames : int { Empty = 0, Title = 1, MainGame = 2, Skin = 3, Tutorial = 4 };
    friend constexpr std::array<ExtensionMethods::EnumEntry<SceneNames>, 5> EnumDeclaration(SceneNames) {
        return {{{SceneNames::Empty, "Empty"},
                 {SceneNames::Title, "Title"},
                 {SceneNames::MainGame, "MainGame"},
                 {SceneNames::Skin, "Skin"},
                 {SceneNames::Tutorial, "Tutorial"}}};
    }

    static constexpr float FadeSeconds = 0.15f;

    // Editor-set: the full-screen cover, on a canvas above every scene;
    // transparent and letting presses through while no change is under way.
    Engine::Ref<Engine::Image> imgCover;

    bool IsSceneChanging() const { return isSceneChanging; }
    bool IsFading() const { return isFading; }

    // At once, without cover or guard (the router's first change).
    void ChangeScene(SceneNames type);
    // Returns at once; the change completes over the next frames. A request
    // made while a change is under way is ignored.
    void ChangeSceneFade(SceneNames type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine ChangeSceneFadeRoutine(std::string nextSceneName);
    std::string ConvertFromEnumToString(SceneNames type) const;
    void BuildFadeSequence();
    void SetCoverCatchesInput(bool catches);

    bool isSceneChanging = false;
    bool isFading = false;
    Engine::Sequence FadeSequence;
};
