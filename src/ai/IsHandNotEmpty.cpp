/*
 * Decides in OnUpdate alone; a missing side counts as an empty hand.
 */
#include "ai/IsHandNotEmpty.h"

#include "battle/Player.h"

platform::bt::TaskStatus IsHandNotEmpty::OnUpdate() {
    Player* side = Side();
    return side && !side->Hand.empty() ? TaskStatus::Success : TaskStatus::Failure;
}

platform::Routine IsHandNotEmpty::Co_Thinking() {
    co_return;
}
