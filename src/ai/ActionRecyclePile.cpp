/*
 * Answers success right after the call, whatever the recycling did.
 */
#include "ai/ActionRecyclePile.h"

#include "battle/Player.h"

platform::Routine ActionRecyclePile::Co_Thinking() {
    Side()->RecyclePile();
    return Co_Answer(true);
}
