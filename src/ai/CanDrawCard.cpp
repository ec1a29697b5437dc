/*
 * Treats a drawable rank cost of 0 or more as success, a negative one as failure.
 */
#include "ai/CanDrawCard.h"

#include "battle/Player.h"
#include "data/MyInt.h"
#include "data/RandomInt.h"
#include "data/tables/BattleTables.h"

platform::Routine CanDrawCard::Co_Thinking() {
    return Co_Answer(Side()->GetRandomCanDrawRankBandwidthCost() >= 0);
}

// With pairs (3, 1), (5, 2), (3, 4), a limit of 3 gives 4 and a limit of 4 gives -1.
int CanDrawCard::GetMaxBandwidthCostAtNowBandwidthCount(const Player* player, const ItemConfigAI& config) {
    int cap = -1;
    if (!player) return cap;
    // The pairs are read as they are written, not drawn from.
    for (const auto& pair : config.DrawCardsLessOrEqualCostWhenBandwidthsLessOrEqual)
        if (pair && ValueOr(pair->Min, 0) == player->LongBandwidthLimit) cap = ValueOr(pair->Max, 0);
    return cap;
}
