#include "game/shell/GameController.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

void GameController::SwitchLogEnabled() { Engine::Log::SetEnabled(IsLogEnabled); }

void GameController::Awake() {
    if (!RegisterPersistent()) return;
    InitializeSetting();
    InitializeManagers();
    CreateSharedObject();
}

void GameController::InitializeSetting() {
    Engine::Time::SetVSyncCount(1);
    Engine::Time::SetTargetFrameRate(60);
}

// Each manager's own creation step runs inside Instantiate, before it
// becomes a child, so the persistent ones have marked themselves by then.
void GameController::InitializeManagers() {
    for (const Engine::Template& managerTemplate : managerTemplates) {
        Engine::SceneObject& manager = Engine::Instantiate(managerTemplate);
        manager.SetName(managerTemplate.name);
        manager.SetParent(&Object(), false);
    }
}

void GameController::CreateSharedObject() {
    if (Engine::FindObjectOfType<Engine::EventSystem>()) {
        Engine::Log::Warning("EventSystemはコントローラで生成. シーン内に置かないこと");
        return;
    }
    Engine::SceneObject& eventSystemObject = Engine::CreateObject("EventSystem");
    // The one event system routes both mouse and touch presses.
    eventSystemObject.AddComponent<Engine::EventSystem>().SetPixelDragThreshold(UIDragThreshold);
    eventSystemObject.SetParent(&Object(), false);
}
