#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

// The router of the scene "Empty": once boot is done it sends a first run to
// the tutorial and every later start to the title screen.
class EmptySceneManager : public Engine::Component {
public:
    // A scene to go to instead of the router's choice (the --scene option);
    // empty: none.
    static void SetSceneOverride(std::string sceneName);

protected:
    void Start() override;

private:
    Engine::Routine Route();
    static inline std::string sceneOverride;
};
