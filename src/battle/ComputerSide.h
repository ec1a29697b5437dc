#pragma once
// What the two computer-run sides, Opponent and Neutral, do alike: they take no pointer input and
// show no panels of their own, keep their card selection as a plain list, and stop their agents
// before the phase moves on or the battle is decided.
#include <string>

#include "battle/Player.h"

class ComputerSide : public Player {
public:
    using Player::Player;

    void OnPanelShowed(platform::UIView* panel) override;
    void OnPlayerStateChanged(Player* player, ItemConfigPlayerState* config) override;
    void OnPhaseWillChange(Phase* last, Phase* now) override;
    void SelectCard(Card* card) override;
    void DeselectCard(bool isInstantlyFlipBack) override;
    void PushPhase() override;
    void PushPhase(float delay) override;
    void WinLose() override;
    void SelectUnit(Unit* unit) override;
    void DeselectUnit(bool changeState) override;
    void RefreshMouseHoveringCell() override;
};
