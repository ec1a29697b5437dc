// What the side commands ask of a card before the card play's effect choice gives it: the row's
// first card effect.
#include "cards/Card.h"

#include "data/MyString.h"
#include "data/tables/CardTables.h"

std::string Card::GetCurrentCardEffect() const {
    if (!ConfigLine || ConfigLine->CardEffects.empty()) return {};
    return MyString::ToText(ConfigLine->CardEffects.front());
}
