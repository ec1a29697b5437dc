#include "battle/BattleManager.h"

#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battlefield/CellManager.h"
#include "core/TimeUtil.h"
#include "platform/engine/Time.h"

void BattleManager::Awake() {
    CellManager::Instance().Awake();
    PlayerManager::Instance().Awake();
}

void BattleManager::Update() {
    BattleSituation = GradeBattleSituation();
    CellManager::Instance().Update();
    if (SLTimeTimer >= 0) SLTimeTimer -= platform::Time::unscaledDeltaTime();
}

int BattleManager::GradeBattleSituation() const {
    return 0;
}

void BattleManager::SetBattleSpeed(float speed) {
    BattleSpeed = speed;
    if (StageManager::Instance().IsInStage) {
        TimeUtil::BattleTimeScale = speed;
        TimeUtil::SetTimeScale(speed);
    }
}

void BattleManager::PlayerLose(Player* losePlayer) {
    if (IsWinLose) return;
    IsWinLose = true;
    LosePlayer = losePlayer;
}
