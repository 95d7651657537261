#pragma once
#include "game/shell/SingletonComponent.h"

// The persistent manager that starts the mobile attribution SDK once per
// run, with the developer key, app id and callback receiver of the settings.
class AttributionManager : public SingletonComponent<AttributionManager> {
protected:
    void Awake() override;
    // The boot scene's first frame, after every manager's creation step.
    void Start() override;
};
