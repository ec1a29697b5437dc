/*
 * Steps a side through its phases, one per StartNextPhase call, with CurrentPhase as the only
 * cursor. Each step moves the cursor, finishes the old phase, then executes the new one and
 * reports it through the callback. Running past the last phase leaves the cursor null, which ends
 * the turn and makes the next call start again from the front.
 */
#include "battle/Turn.h"

#include "battle/Phase.h"
#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/BattleTables.h"

Turn::Turn(Player* owner) : Owner(owner) {
    if (!owner || !owner->ConfigLine) return;
    for (const auto& id : owner->ConfigLine->TurnPhases)
        PhaseList.push_back(std::make_unique<Phase>(id ? id->Value() : std::string(), this));
}

Turn::~Turn() = default;

// Matches by address rather than id: in A, B, A the first A leads to B, while the last A gives
// null.
Phase* Turn::NextPhase(const Phase* phase) const {
    if (!phase) return PhaseList.empty() ? nullptr : PhaseList.front().get();
    for (std::size_t i = 0; i < PhaseList.size(); ++i)
        if (PhaseList[i].get() == phase) return i + 1 < PhaseList.size() ? PhaseList[i + 1].get() : nullptr;
    return nullptr;
}

void Turn::StartNextPhase(FinishCall finishCall) {
    auto& bus = GameEventDispatcher::Instance();
    if (!CurrentPhase) bus.Dispatch(CommonValue::GameEvent_GamePlay_TurnStart, this);
    Phase* previous = CurrentPhase;
    CurrentPhase = NextPhase(previous);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillChange, previous, CurrentPhase);
    if (previous) previous->Finish();
    if (CurrentPhase) {
        Phase* started = CurrentPhase;
        CurrentPhase->Execute([this, finishCall, started] {
            // Pushed on while still executing: that later push reports the turn's phase instead.
            if (CurrentPhase != started) return;
            AfterExecute();
            finishCall(CurrentPhase);
        });
        return;
    }
    AfterExecute();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_TurnFinish, this);
    finishCall(nullptr);
}

void Turn::AfterExecute() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseChanged, CurrentPhase);
}

// Listeners still see the stopped phase, since the cursor is cleared last. Once it is null, a late
// completion of that phase no longer matches and is dropped.
void Turn::StopTurn() {
    if (!CurrentPhase) return;
    CurrentPhase->Stop();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_TurnStop, this);
    CurrentPhase = nullptr;
}
