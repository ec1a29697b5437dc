// The turn structure's entries the battle set-up calls, until the turn structure itself lands: round
// 0 and the first combat round are made without phases.
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"

namespace {
std::vector<std::unique_ptr<Round>>& Rounds() {
    static std::vector<std::unique_ptr<Round>> rounds;
    return rounds;
}
Round* MakeRound(int index) {
    auto round = std::make_unique<Round>();
    round->Index = index;
    round->ParticipantList = PlayerManager::Instance().PlayerList;
    Rounds().push_back(std::move(round));
    return Rounds().back().get();
}
}  // namespace

void TurnManager::ReadyToCombat() {
    Rounds().clear();
    CurrentRound = MakeRound(0);
}

void TurnManager::StartCombat() {
    CurrentRound = MakeRound(static_cast<int>(Rounds().size()));
}

int TurnManager::RoundIndex() const {
    return CurrentRound ? CurrentRound->Index : 0;
}
