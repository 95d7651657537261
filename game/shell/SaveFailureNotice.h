#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

// A short line on screen while the player's record could not be saved: the
// progress is kept in memory and goes to the disk with the next save that
// works, and the player should know not to quit expecting it kept.
class SaveFailureNotice : public Engine::Component {
public:
    static constexpr const char* NoticeText = "Saving failed: your progress is kept for now";

    // Editor-set: the line shown.
    Engine::Ref<Engine::Label> noticeLabel;

protected:
    void Awake() override;
    void Update() override;
};
