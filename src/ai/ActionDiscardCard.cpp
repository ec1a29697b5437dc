/*
 * Runs the hand-limit step for the side: random cards leave one by one, and success is answered
 * after the delay from the phase row, which is waited even if nothing had to go.
 */
#include "ai/ActionDiscardCard.h"

#include "ai/AIPhaseRow.h"
#include "battle/Player.h"
#include "data/MyFloat.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Random.h"

platform::Routine ActionDiscardCard::Co_Thinking() {
    Player* side = Side();
    if (side->IsNeedDiscard()) {
        const int limit = side->GetHandLimit();
        // The passes are counted in k up front, so 9 cards against a limit of 7 give two discards.
        for (int k = static_cast<int>(side->Hand.size()); k > limit && !side->Hand.empty(); --k) {
            const int j = platform::Random::Range(0, static_cast<int>(side->Hand.size()));
            side->DiscardCard(side->Hand[static_cast<std::size_t>(j)], false, nullptr);
        }
    }
    const auto row = CurrentPhaseRow(side);
    const float delay = row ? ValueOr(row->AutoPushAfterDiscardFinishDelay, 0.0f) : 0.0f;
    co_await platform::WaitForSeconds{delay};
    co_await Co_Answer(true);
}
