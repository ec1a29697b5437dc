/*
 * Passes the side's own hand check on as the answer.
 */
#include "ai/IsNeedDiscardCard.h"

#include "battle/Player.h"

platform::Routine IsNeedDiscardCard::Co_Thinking() {
    return Co_Answer(Side()->IsNeedDiscard());
}
