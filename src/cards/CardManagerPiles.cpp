// The draw-pile widgets of the human side: one per rank in its draw pile, cheapest first.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "cards/UIPlayerDrawPile.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/views/UIView.h"
#include "ui/UIManager.h"

namespace {
// Null while the panel is missing or its container is not built.
platform::Transform* DrawPileContent() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDraw");
    return panel ? panel->transform()->Find("DrawPileContent") : nullptr;
}

// The order is that of the children. Children without a DrawPile are skipped, so a position in
// this list can differ from the child index.
std::vector<DrawPile*> WidgetsIn(platform::Transform* content) {
    std::vector<DrawPile*> piles;
    if (!content) return piles;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* pile = content->GetChild(i)->gameObject()->GetComponent<DrawPile>()) piles.push_back(pile);
    return piles;
}
}  // namespace

void CardManager::RefreshDrawPile(Player* player) {
    if (!player) return;
    platform::Transform* content = DrawPileContent();
    if (!content) {
        Logger::LogError("No \"PanelPlayerDraw/DrawPileContent\" to show the draw piles in");
        return;
    }
    // Ranks stay in the order they first appear: A, B, A gives (A, 2), (B, 1).
    std::vector<std::pair<std::string, int>> ranks;
    for (const auto& card : player->DrawPile) {
        if (!card) continue;
        const std::string rank = card->RankID();
        auto it = std::find_if(ranks.begin(), ranks.end(), [&](const auto& r) { return r.first == rank; });
        if (it == ranks.end()) ranks.emplace_back(rank, 1);
        else ++it->second;
    }
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("DrawPile"))
        pools.RegisterTemplate(std::string("DrawPile"), platform::PoolFiller(DrawPile::BuildTemplate));
    std::vector<DrawPile*> piles = WidgetsIn(content);
    // Existing widgets are reused, and only the difference in number is destroyed or created.
    while (piles.size() > ranks.size()) {
        Factory::Instance().Destroy(piles.back()->transform());
        piles.pop_back();
    }
    while (piles.size() < ranks.size()) {
        platform::Transform* t = Factory::Instance().Create("DrawPile", content);
        DrawPile* pile = t ? t->gameObject()->GetComponent<DrawPile>() : nullptr;
        // Leaves the loop when a widget can't be made, as it would otherwise run forever. The
        // filling loop below is therefore bounded by both lists.
        if (!pile) break;
        piles.push_back(pile);
    }
    // Runs once the number of widgets is settled.
    if (auto* layout = content->gameObject()->GetComponent<UIPlayerDrawPile>()) layout->Refresh();
    std::vector<int> costs;
    for (const auto& rank : ranks) costs.push_back(DrawPile::CostOfRank(rank.first));
    std::vector<std::size_t> order(ranks.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, so ranks and costs stay aligned. Costs 3, 1, 3 give the order 1, 0, 2; equal
    // costs keep their first-seen order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return costs[a] < costs[b]; });
    // Reused widgets are filled anew too, since their rank may have changed.
    for (std::size_t i = 0; i < piles.size() && i < order.size(); ++i)
        piles[i]->InitDrawPile(player, ranks[order[i]].first, ranks[order[i]].second);
}

DrawPile* CardManager::GetDrawPileByIndex(int index) {
    // The index counts widgets from left in child order, and any index outside the list gives
    // null.
    std::vector<DrawPile*> piles = WidgetsIn(DrawPileContent());
    if (index < 0 || index >= static_cast<int>(piles.size())) return nullptr;
    return piles[static_cast<std::size_t>(index)];
}

std::vector<DrawPile*> CardManager::GetAllDrawPiles(Player*) { return WidgetsIn(DrawPileContent()); }
