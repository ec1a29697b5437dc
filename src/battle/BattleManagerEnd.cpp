#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "presentation/AudioManager.h"

void BattleManager::StopAllPlayersAI() {
    if (Round* round = TurnManager::Instance().CurrentRound)
        for (Player* side : round->ParticipantList)
            if (side) side->StopAI();
}

void BattleManager::MakeAllPlayersWaitWinLose() {
    if (Round* round = TurnManager::Instance().CurrentRound)
        for (Player* side : round->ParticipantList)
            if (side) side->WinLose();
}

void BattleManager::SetBattleSituation(EBattleSituation sit, bool isForce) {
    if (!isForce && BattleSituation == static_cast<int>(sit)) return;
    BattleSituation = static_cast<int>(sit);
    AudioManager::Instance().SetState("situation", ToString(sit));
}

void BattleManager::OnGradeBattleInEndPhase() {}
