#pragma once
// What the black market shows, read off its widgets as a player would see it.
#include <string>
#include <vector>

#include "campaign/ItemTechCards.h"
#include "campaign/UIRandomBuyArea.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "starmap/UIPanelBlackMarket.h"

namespace market_test {

inline std::vector<UIBlackMarketCardContainer*> CardOffers() {
    std::vector<UIBlackMarketCardContainer*> out;
    platform::Transform* content = UIPanelBlackMarket::Get()->BuyCardContent->transform();
    for (int i = 0; i < content->childCount(); ++i)
        out.push_back(content->GetChild(i)->gameObject()->GetComponent<UIBlackMarketCardContainer>());
    return out;
}
// The row id of each card offer; empty for a taken one.
inline std::vector<std::string> CardIDs() {
    std::vector<std::string> out;
    for (auto* offer : CardOffers()) out.push_back(offer->IsHiden() || !offer->ConfigLine ? "" : offer->ConfigLine->ID);
    return out;
}
inline std::vector<ItemTech*> TechOffers() {
    std::vector<ItemTech*> out;
    platform::Transform* content = UIPanelBlackMarket::Get()->TechContent->transform();
    for (int i = 0; i < content->childCount(); ++i) out.push_back(content->GetChild(i)->gameObject()->GetComponent<ItemTech>());
    return out;
}
// The tech ids of the shown tech offers, in order.
inline std::vector<std::string> TechIDs() {
    std::vector<std::string> out;
    for (auto* offer : TechOffers())
        if (offer->gameObject()->activeSelf() && offer->ConfigLine) out.push_back(offer->ConfigLine->ID);
    return out;
}
// The index of the offer a slot shows; -1 when none.
inline int Kind(UIRandomBuyArea* slot) {
    platform::Transform* content = slot->Content->transform();
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) return i;
    return -1;
}

}  // namespace market_test
