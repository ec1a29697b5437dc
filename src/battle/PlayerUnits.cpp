#include "battle/Player.h"

#include <algorithm>

#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

int Player::GetPylonCount() const {
    return static_cast<int>(GetPylonList().size());
}

namespace {
bool IsShipCard(const std::shared_ptr<OneCard>& card) {
    if (!card) return false;
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(card->ID);
    std::string type = row ? MyString::ToText(row->Type) : std::string();
    return type == "main_cardtype_2" || type == "main_cardtype_10";
}
}  // namespace

bool Player::IsHaveNoShip() const {
    for (Unit* unit : UnitManager::Instance().GetMyUnits(this))
        if (unit && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsShip)) return false;
    for (const Card* card : Hand)
        if (card && IsShipCard(card->ThisOneCard)) return false;
    for (const OneCardList* pile : {&DrawPile, &DiscardPile})
        if (std::any_of(pile->begin(), pile->end(), IsShipCard)) return false;
    return true;
}
