/*
 * Answers from the state's own flag; a missing state or an unset flag means failure.
 */
#include "ai/CanDiscardCard.h"

#include "battle/Player.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"

platform::Routine CanDiscardCard::Co_Thinking() {
    auto state = Side()->GetState();
    return Co_Answer(state && ValueOr(state->CanDiscardCard, false));
}
