#pragma once
#include <vector>

#include "engine/scene/Scene.h"
#include "game/shell/SingletonComponent.h"

// The boot object of the scene "Empty": it fixes frame pacing, creates the
// persistent managers from its templates as its children and makes the one
// UI event system of the app. It lives for the whole run.
class GameController : public SingletonComponent<GameController> {
public:
    static constexpr int UIDragThreshold = 40;  // pixels

    // Whether SwitchLogEnabled turns the engine's log output on.
    static inline bool IsLogEnabled = false;
    static void SwitchLogEnabled();

    // Editor-set: the manager objects to create at boot, in this order.
    std::vector<Engine::Template> managerTemplates;

protected:
    void Awake() override;

private:
    void InitializeSetting();
    void InitializeManagers();
    void CreateSharedObject();
};
