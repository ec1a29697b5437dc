/*
 * Answers from the phase row's IsPlayCard flag; no row or an unset flag means failure.
 */
#include "ai/IsPlayingCardPhase.h"

#include "ai/AIPhaseRow.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"

platform::Routine IsPlayingCardPhase::Co_Thinking() {
    auto row = CurrentPhaseRow(Side());
    return Co_Answer(row && ValueOr(row->IsPlayCard, false));
}
