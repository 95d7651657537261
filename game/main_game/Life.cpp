#include "game/main_game/Life.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/LifeElement.h"
#include "game/shell/AudioManager.h"

namespace MainGame {

void Life::Initialize(int life) {
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Lose_Life);
    remainNum = 0;
    for (int i = 0; i < life; ++i) Add();
}

void Life::Add() {
    const int n = remainNum + 1;
    if (n > MaxLife) {
        Engine::Log::Error("最大値を超える為、ライフを加算できません:" + std::to_string(n));
        return;
    }
    remainNum = n;
    CreateElement();
}

void Life::Reduce() {
    const int n = remainNum - 1;
    if (n < MinLife) {
        Engine::Log::Error("最小値を下回る為、ライフを減算できません:" + std::to_string(n));
        return;
    }
    remainNum = n;
    DestroyElement();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Lose_Life);
}

// The row's layout places the new icon after the others.
void Life::CreateElement() { lifeElements.emplace_back(&Engine::Instantiate(lifeElementTemplate, &Object())); }

// The oldest icon goes first, so the row empties from its front. It leaves
// the count at once and the row once it has popped out.
void Life::DestroyElement() {
    if (lifeElements.empty()) return;
    Engine::Ref<Engine::SceneObject> oldest = lifeElements.front();
    lifeElements.erase(lifeElements.begin());
    Engine::SceneObject* icon = oldest.Get();
    if (!icon) return;
    if (LifeElement* element = icon->GetComponent<LifeElement>())
        element->PopOut();
    else
        Engine::Destroy(icon);
}

}  // namespace MainGame
