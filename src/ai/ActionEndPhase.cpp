#include "ai/ActionEndPhase.h"

#include "battle/Player.h"

platform::Routine ActionEndPhase::Co_Thinking() {
    Side()->PushPhase();
    return Co_Answer(true);
}
