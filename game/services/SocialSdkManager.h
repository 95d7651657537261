#pragma once
#include "game/shell/SingletonComponent.h"

// The persistent manager that starts the social SDK once per run, during
// its creation step, and reports the app's activation to it.
class SocialSdkManager : public SingletonComponent<SocialSdkManager> {
protected:
    void Awake() override;

private:
    // The one completion callback of the run.
    static void OnInitComplete();
};
