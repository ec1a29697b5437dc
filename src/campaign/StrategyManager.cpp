#include "campaign/StrategyManager.h"

#include "battle/StageManager.h"
#include "core/WorldManager.h"
#include "platform/engine/Time.h"

bool StrategyManager::IsInStrategy() const {
    return !StageManager::Instance().IsInStage && WorldManager::Instance().GameStatus == EGameStatus::Play;
}

void StrategyManager::Update() {
    if (DialogCountdown <= -999 || IsInGuideGalaxy) return;
    // No dialog line can be showing until the dialog service exists.
    if (DialogCountdown > 0) DialogCountdown -= platform::Time::deltaTime();
    if (DialogCountdown <= 0) {
        DialogCountdown = -1000;
        // A random strategy dialog line starts here once dialog rows can be played.
    }
}
