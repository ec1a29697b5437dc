#include "battle/BattleManager.h"

#include "battlefield/CellManager.h"
#include "platform/engine/Time.h"

void BattleManager::Update() {
    BattleSituation = GradeBattleSituation();
    CellManager::Instance().Update();
    if (SLTimeTimer >= 0) SLTimeTimer -= platform::Time::unscaledDeltaTime();
}

int BattleManager::GradeBattleSituation() const {
    return 0;
}
