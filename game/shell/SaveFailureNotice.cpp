#include "game/shell/SaveFailureNotice.h"

#include "engine/core/Log.h"
#include "game/data/model/PlayerDataManager.h"

void SaveFailureNotice::Awake() {
    if (!noticeLabel.Get()) {
        Engine::Log::Error("SaveFailureNotice: noticeLabel is not set");
        return;
    }
    noticeLabel->SetText(NoticeText);
    noticeLabel->SetEnabled(false);
}

// Read every frame: a save can fail or succeed again from any screen.
void SaveFailureNotice::Update() {
    if (Engine::Label* label = noticeLabel.Get())
        label->SetEnabled(PlayerDataManager::Instance().IsLastSaveFailed());
}
