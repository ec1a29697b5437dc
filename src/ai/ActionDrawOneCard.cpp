/*
 * Gets a bandwidth cost for the draw, turns it into a rank through the rank table, and answers
 * with whether the draw gave a card.
 */
#include "ai/ActionDrawOneCard.h"

#include <memory>
#include <string>

#include "battle/Player.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"

platform::Routine ActionDrawOneCard::Co_Thinking() {
    Player* side = Side();
    // An empty draw pile is folded into the negative cost, so both fail without drawing.
    const int cost = side->DrawPile.empty() ? -1 : side->GetRandomCanDrawRankBandwidthCost();
    if (cost < 0) {
        co_await Co_Answer(false);
        co_return;
    }
    // Of several ranks with that cost, the first in the table.
    std::string rank;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetAllItems())
        if (row && ValueOr(row->BandwidthCost, 0) == cost) {
            rank = id;
            break;
        }
    auto arrived = std::make_shared<bool>(false);
    auto drawn = std::make_shared<bool>(false);
    // The result is written before the arrival flag, which ends the wait below.
    side->DrawCard(rank, [arrived, drawn](bool isDrawn) {
        *drawn = isDrawn;
        *arrived = true;
    });
    while (!*arrived) co_await platform::NextFrame{};
    co_await Co_Answer(*drawn);
}
