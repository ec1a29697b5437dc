/*
 * Leaves the panel, phase and unit callbacks empty, and wraps the base class's phase and result
 * calls so that StopAI runs first.
 */
#include "battle/ComputerSide.h"

void ComputerSide::OnPanelShowed(platform::UIView*) {}
void ComputerSide::OnPlayerStateChanged(Player*, ItemConfigPlayerState*) {}
void ComputerSide::OnPhaseWillChange(Phase*, Phase*) {}

void ComputerSide::SelectCard(Card* card) {
    SelectedCardInHand.push_back(card);
}

void ComputerSide::DeselectCard(bool) {
    // Ignores the flag and drops the whole selection, so one call undoes several SelectCard calls.
    SelectedCardInHand.clear();
}

void ComputerSide::PushPhase() {
    StopAI();
    Player::PushPhase();
}

void ComputerSide::PushPhase(float delay) {
    StopAI();
    Player::PushPhase(delay);
}

void ComputerSide::WinLose() {
    StopAI();
    Player::WinLose();
}

void ComputerSide::SelectUnit(Unit*) {}
void ComputerSide::DeselectUnit(bool) {}
void ComputerSide::RefreshMouseHoveringCell() {}
