#pragma once
// The rhythm of a battle: rounds, the sides' turns and the pushes that move them on. Asynchronous
// work that must end before the flow moves holds a push block.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"

class Phase;
class Player;
class Round;

class TurnManager : public Singleton<TurnManager> {
public:
    // Sides that asked to end their current phase early; their next state change consumes it.
    std::vector<Player*> IsForcePushNonAutoPushPhase;
    // Every round of the battle in creation order; a round's Index is its position here.
    std::vector<std::unique_ptr<Round>> RoundList;
    // The running round; none outside a battle.
    Round* CurrentRound = nullptr;
    std::uint32_t AutoPushTimer = 0;
    // Signed on purpose: 0 or less is free.
    int Blocks = 0;
    bool IsAutoPushWhenZeroBlocks = false;
    float AutoPushDelay = 0;

    void ReadyToCombat();
    void Clear();
    void CreateReadyToFightRound();
    void StartCombat();
    void Push();
    void CreateNewRound();
    void AddOnePushBlock();
    void ReduceOnePushBlock();
    bool TryAutoPush();
    int RoundIndex() const;

    ~TurnManager() override;

private:
    friend class Singleton<TurnManager>;
    TurnManager();
    // Called by the round with the phase that has just executed, or none when the round is over.
    void OnRoundPushed(Phase* phase);
    void MakeRound(int index);
};
