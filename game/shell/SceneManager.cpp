/*
 * Changes scenes either directly or behind a cover image whose single tween plays forward and then
 * backwards. The fade change is a routine spread over frames, and isFading links it to the tween:
 * the flag flips at the end of each pass, so it turns true once the screen is covered and false
 * once it is clear again.
 */
#include "game/shell/SceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/RequireLinks.h"

void SceneManager::Awake() {
    if (!RegisterPersistent()) return;
    RequireLink(imgCover, "SceneManager", "imgCover");
    BuildFadeSequence();
}

// The sequence is exempt from auto-kill and its callback captures this object, so it is ended
// here.
void SceneManager::OnDestroy() { FadeSequence.Kill(); }

// Built once and replayed: forward covers the screen, backwards uncovers it.
// It runs by real time: a scene may be left from a paused play.
void SceneManager::BuildFadeSequence() {
    FadeSequence = Engine::Sequence::Create();
    FadeSequence.Append(Engine::UiTweens::Fade(*imgCover, 1.f, FadeSeconds).SetEase(Engine::Ease::Linear))
        .SetAutoKill(false)
        .SetIgnoreTimeScale(true)
        .SetTarget(Engine::Ref<SceneManager>(this))
        .OnStepComplete([this] { isFading = !isFading; })
        .Pause();
}

void SceneManager::ChangeScene(SceneNames type) {
    Engine::Runtime::Current()->LoadScene(ConvertFromEnumToString(type));
}

void SceneManager::ChangeSceneFade(SceneNames type) {
    StartRoutine(ChangeSceneFadeRoutine(ConvertFromEnumToString(type)));
}

Engine::Routine SceneManager::ChangeSceneFadeRoutine(std::string nextSceneName) {
    // The flag is set before the first wait, so a routine started meanwhile ends here without
    // touching the cover or the load.
    if (isSceneChanging) co_return;
    isSceneChanging = true;
    SetCoverCatchesInput(true);
    FadeSequence.PlayForward();
    Engine::Assets::ReleaseUnused();
    auto load = Engine::Runtime::Current()->LoadSceneAsync(nextSceneName);
    // Holds the new scene back even when it loads faster than the cover fades in.
    load->SetAllowSceneActivation(false);
    co_await Engine::WaitWhile([this] { return !isFading; });

    load->SetAllowSceneActivation(true);
    // The load is held by this routine's frame; the wait only looks at it.
    co_await Engine::WaitUntil([pending = load.get()] { return pending->IsDone(); });

    FadeSequence.PlayBackwards();
    co_await Engine::WaitWhile([this] { return isFading; });

    // Input and the guard are released last, once the cover is gone.
    SetCoverCatchesInput(false);
    isSceneChanging = false;
}

std::string SceneManager::ConvertFromEnumToString(SceneNames type) const {
    if (auto name = ExtensionMethods::EnumExtensions::Name(type)) return std::string(*name);
    Engine::Log::Error("指定タイプは未定義:" + std::to_string(static_cast<int>(type)));
    return {};
}

void SceneManager::SetCoverCatchesInput(bool catches) {
    imgCover->SetRaycastTarget(catches);
}
