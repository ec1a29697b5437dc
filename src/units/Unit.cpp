#include "units/Unit.h"

#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/ViewRadius.h"
#include "units/Weapon.h"
#include "units/CommandPoint.h"
#include "battle/Player.h"
#include "units/UnitManager.h"

Unit::Unit() = default;
Unit::~Unit() = default;

void Unit::PresetConfigLine(const std::string&) {}
void Unit::Init(std::function<void()> callback, Card*, bool) {
    if (callback) callback();
}
void Unit::BindCardToUnit(std::shared_ptr<OneCard> card) {
    SourceCards.push_back(std::move(card));
}

bool Unit::IsDead() const {
    return !Pointer || !Pointer->Target || !Cell || !Owner;
}

bool Unit::IsPassableUnit() const {
    return ConfigLine && MyInt::ToInt(ConfigLine->PassCost) >= 0;
}

bool Unit::IsCoveredByFog(Player*) const {
    return false;
}
bool Unit::IsPlayerSeeMe(Player*) const {
    return true;
}
Weapon* Unit::GetFirstWeapon() const {
    return nullptr;
}
bool Unit::IsHaveWeapon() const {
    return false;
}
int Unit::GetFirstWeaponAttackRange() const {
    return 0;
}
bool Unit::CanAttack(Unit*, bool, bool) const {
    return false;
}
// Father and child links come with unit parentage; nothing else waits between the steps.
void Unit::Remove(bool isReclaimCards, Unit*, Player*) {
    if (IsDead()) return;
    UnitManager::Instance().RemoveAllLinksLinkedWithUnit(this);
    if (BuffContainer) BuffContainer->ClearSilently();
    if (isReclaimCards && OriginalOwner) OriginalOwner->ReclaimCardFromUnitToDiscardPile(this, false);
    ActionContainer.Clear();
    UnitManager::Instance().RemoveUnit(this, true, nullptr);
}
