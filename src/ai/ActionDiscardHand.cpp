/*
 * Starts the discard, then polls once per frame a flag shared with its callback before answering
 * success.
 */
#include "ai/ActionDiscardHand.h"

#include <memory>

#include "battle/Player.h"

platform::Routine ActionDiscardHand::Co_Thinking() {
    auto arrived = std::make_shared<bool>(false);
    Side()->DiscardAllHand(false, [arrived] { *arrived = true; });
    while (!*arrived) co_await platform::NextFrame{};
    co_await Co_Answer(true);
}
