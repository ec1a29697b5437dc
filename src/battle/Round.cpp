/*
 * Moves a round forward one phase at a time. PushRound asks the current participant for its next
 * phase; when that side has none left, OnSidePushed advances the index and pushes again, until a
 * phase runs or the index passes the last side and the round finishes. The finish call thus
 * receives the executed phase, or null once the round is over.
 */
#include "battle/Round.h"

#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "presentation/VFXManager.h"
#include "ui/UIManager.h"

namespace {
Player* FirstOf(const std::vector<Player*>& list, EPlayerOwnership ownership) {
    for (Player* p : list)
        if (p && p->PlayerOwnership == ownership) return p;
    return nullptr;
}
}  // namespace

Round::Round(int index, std::vector<Player*> participants)
    : Index(index), ParticipantList(std::move(participants)) {}

Player* Round::GetCurrentParticipant() const {
    if (ParticipantList.empty()) return nullptr;
    if (CurrentParticipantIndex < 0) return ParticipantList.front();
    if (CurrentParticipantIndex >= static_cast<int>(ParticipantList.size())) return ParticipantList.back();
    return ParticipantList[CurrentParticipantIndex];
}

Player* Round::GetPlayerPlayer() const {
    return FirstOf(ParticipantList, EPlayerOwnership::Player);
}

Player* Round::GetPlayerOpponent() const {
    return FirstOf(ParticipantList, EPlayerOwnership::Opponent);
}

Player* Round::GetOpponentOfPlayer(const Player* player) const {
    if (!player) return nullptr;
    return player->PlayerOwnership == EPlayerOwnership::Opponent ? GetPlayerPlayer() : GetPlayerOpponent();
}

void Round::PushRound(FinishCall finishCall) {
    // A finished round answers null at once and dispatches nothing more.
    if (IsFinished) {
        finishCall(nullptr);
        return;
    }
    if (CurrentParticipantIndex < 0) {
        IsStarted = true;
        // Set before the event goes out, so RoundStart listeners already find the first side as
        // the current one.
        CurrentParticipantIndex = 0;
        StartLookOf(GetCurrentParticipant());
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RoundStart, this);
    }
    // An empty participant list fails this test at index 0 and goes straight to FinishRound.
    if (CurrentParticipantIndex < static_cast<int>(ParticipantList.size())) {
        // The lambda keeps its own copy of finishCall, because the phase may end after PushRound
        // has returned.
        ParticipantList[CurrentParticipantIndex]->StartNextTurnPhase(
            [this, finishCall](Phase* phase) { OnSidePushed(phase, finishCall); });
        return;
    }
    FinishRound();
    finishCall(nullptr);
}

void Round::OnSidePushed(Phase* phase, const FinishCall& finishCall) {
    if (phase) {
        IsAnyPhaseRun = true;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RoundPush, this);
        finishCall(phase);
        return;
    }
    // The next side is tried within the same push: with two sides and the first out of phases, the
    // index goes from 0 to 1 and the second side's phase answers the same finishCall.
    ++CurrentParticipantIndex;
    StartLookOf(GetCurrentParticipant());
    PushRound(finishCall);
}

void Round::StartLookOf(const Player* side) {
    if (!side) return;
    // A neutral side matches neither test, so the look of the side before it stays.
    if (side->PlayerOwnership == EPlayerOwnership::Opponent) MainOpponentStart();
    if (side->PlayerOwnership == EPlayerOwnership::Player) MainPlayerStart();
}

void Round::MainPlayerStart() {
    VFXManager::Instance().RemoveCameraFilterVFX(ECameraFilter::EnemyTurn);
    UIManager::Instance().ShowEnemyTurnTitle(false);
}

void Round::MainOpponentStart() {
    VFXManager::Instance().AddCameraFilterVFX(ECameraFilter::EnemyTurn);
    UIManager::Instance().ShowEnemyTurnTitle(true);
}

void Round::FinishRound() {
    if (IsFinished) return;
    // Set before the event, so a listener that pushes again gets null instead of finishing the
    // round twice.
    IsFinished = true;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RoundFinish, this);
}
