/*
 * Answers from the phase row's IsCheckDiscard flag; no row or an unset flag means failure.
 */
#include "ai/IsDiscardingCardPhase.h"

#include "ai/AIPhaseRow.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"

platform::Routine IsDiscardingCardPhase::Co_Thinking() {
    auto row = CurrentPhaseRow(Side());
    return Co_Answer(row && ValueOr(row->IsCheckDiscard, false));
}
