/*
 * Creates units at the step's cell and adjusts the caster's resources. CreateUnitAction settles
 * the id first, then the card to bind, and hands both to UnitManager; its callback records the new
 * unit on Self and Exe before RelateToAttacker adds parentage and an optional link. Paths that
 * create nothing call done directly, so the step still ends. CasterResources reuses the to-player
 * actions by pointing their side at the caster.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/OnLocationActions.h"
#include "effects/RowCheck.h"
#include "effects/ToPlayerActions.h"
#include "platform/text/Format.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace OnLocation {

namespace {
using EffectActions::Action;
using EffectActions::ActionContext;
using Done = std::function<void()>;
using UnitRows = std::vector<std::shared_ptr<ItemConfigUnit>>;

// The kinds a random created unit is filtered by, under their names in the row.
enum class EUnitType { Ship, Trap, ShipOrTrap, NotShipAndNotTrap };

EUnitType UnitTypeOf(std::string_view name) {
    if (name == "Ship") return EUnitType::Ship;
    if (name == "Trap") return EUnitType::Trap;
    if (name == "ShipOrTrap") return EUnitType::ShipOrTrap;
    // Any other name, a misspelt one included, falls into this kind.
    return EUnitType::NotShipAndNotTrap;
}

// A row flagged as both ship and trap matches the first three kinds; one with neither flag matches
// just the last.
bool IsOfType(const ItemConfigUnit& row, EUnitType type) {
    const bool ship = MyBool::ToBool(row.IsShip), trap = MyBool::ToBool(row.IsTrap);
    switch (type) {
    case EUnitType::Ship: return ship;
    case EUnitType::Trap: return trap;
    case EUnitType::ShipOrTrap: return ship || trap;
    case EUnitType::NotShipAndNotTrap: return !ship && !trap;
    }
    return false;
}

// The played card binds to the unit it creates only when it stays in play after use.
Card* BoundCard(const ActionContext& c) {
    if (!MyBool::IsTrue(c.Row->IsBindCardWithUnit) || !c.Exe || !c.Exe->SourceCardConfig) return nullptr;
    Card* card = c.Exe->SourceCard;
    if (!card || card->GetIsExhaust() || card->GetIsAnnihilation()) return nullptr;
    const std::string type = MyString::ToText(c.Exe->SourceCardConfig->Type);
    // The type row is confirmed first, so the AfterUse read below belongs to this card's type and
    // not to a default row.
    if (!EffectActions::HasRow<ConfigCardType>(type)) return nullptr;
    auto typeRow = ConfigManager::Instance().GetConfig<ConfigCardType>()->GetItem(type);
    return typeRow && MyString::ToText(typeRow->AfterUse) == "BindToUnit" ? card : nullptr;
}

// The id to create; empty when nothing is to be created.
std::string UnitIDToCreate(const ActionContext& c) {
    const std::string fixed = MyString::ToText(c.Row->CreateUnit);
    const std::string kind = MyString::ToText(c.Row->CreateRandomUnitWithinCasterProfessions);
    // Once a kind is given, even a fixed id needs a caster whose professions offer at least one
    // unit row. With CreateUnit "A" and kind "Ship", a missing caster gives an empty id, while a
    // caster with rows gives "A" with no random pick and no check of the kind.
    if (kind.empty()) return fixed;
    if (!c.Caster) return {};
    const UnitRows rows = ConfigUnit::GetUnitsWithinPlayerProfessions(*c.Caster);
    if (rows.empty()) return {};
    if (!fixed.empty()) return fixed;
    UnitRows kept;
    const EUnitType type = UnitTypeOf(kind);
    for (const auto& row : rows)
        if (row && IsOfType(*row, type)) kept.push_back(row);
    // An empty choice is reported and ends here, so GetRandom gets at least one row to pick from.
    if (kept.empty()) {
        EffectActions::LogBadField(c, "CreateRandomUnitWithinCasterProfessions",
                                   fmt::format("no unit of the caster's professions is of the kind \"{}\"", kind));
        return {};
    }
    return ExtendFunc::GetRandom(kept)->ID;
}

// Parentage and the link go to a living attacker only; the step waits for the link.
void RelateToAttacker(const ActionContext& c, Unit* unit, Done done) {
    if (!c.Exe || Effect::IsUnitDead(c.Exe->Attacker)) return done();
    Unit* attacker = c.Exe->Attacker->Target;
    if (MyBool::IsTrue(c.Row->SetCreateUnitAsChildOfAttacker)) attacker->AddChild(unit);
    if (MyBool::IsTrue(c.Row->SetCreateUnitAsFatherOfAttacker)) attacker->AddFather(unit);
    // Parentage is already set at this point, so an empty or unknown link id skips the link alone.
    const std::string link = MyString::ToText(c.Row->EstablishLinkBetweenAttackerAndCreateUnit);
    if (link.empty()) return done();
    if (!EffectActions::HasRow<ConfigLink>(link)) {
        EffectActions::LogBadField(c, "EstablishLinkBetweenAttackerAndCreateUnit",
                                   fmt::format("no link row \"{}\"", link));
        return done();
    }
    UnitManager::Instance().CreateLink(link, attacker, c.Caster, attacker, unit, std::move(done));
}

void CreateUnitAction(const ActionContext& c, Done done) {
    if (MyString::ToText(c.Row->CreateUnit).empty() &&
        MyString::ToText(c.Row->CreateRandomUnitWithinCasterProfessions).empty())
        return done();
    const std::string id = UnitIDToCreate(c);
    if (id.empty()) return done();
    if (!EffectActions::HasRow<ConfigUnit>(id)) {
        EffectActions::LogBadField(c, "CreateUnit", fmt::format("no unit row \"{}\"", id));
        return done();
    }
    // bound is null unless the card stays with the unit, while creating is the source card in
    // either case.
    Card* bound = BoundCard(c);
    Card* creating = c.Exe ? c.Exe->SourceCard : nullptr;
    // The callback keeps its own copy of c, so it does not depend on this call's arguments still
    // existing, and it is mutable so that done can be moved out of it.
    UnitManager::Instance().CreateUnitAtCell(id, c.Cell, c.Caster, bound, creating, true,
                                             [c, bound, done = std::move(done)](Unit* unit) mutable {
                                                 // A null or already dead unit ends the step before
                                                 // it is recorded or related to the attacker.
                                                 if (!unit || unit->IsDead()) return done();
                                                 if (c.Self) c.Self->CreatedUnit = unit->Pointer;
                                                 if (bound && c.Exe) c.Exe->CardBindUnits.push_back(unit->Pointer);
                                                 RelateToAttacker(c, unit, std::move(done));
                                             });
}

// The to-player field, acting on the caster.
Action OnCaster(Action act) {
    // The context arrives const, so Side is replaced in a copy and the caller's context keeps its
    // own. act is captured by value because the returned action outlives this call.
    return act.Around([act](const ActionContext& c, Done done) {
        ActionContext caster = c;
        caster.Side = c.Caster;
        act(caster, std::move(done));
    });
}
}  // namespace

Actions CreateUnit() {
    using Row = ItemConfigEffect;
    // One action answers for both fields, since UnitIDToCreate weighs them together to reach a
    // single id.
    return {EffectActions::Reads(EffectActions::AnyOf(&Row::CreateUnit, &Row::CreateRandomUnitWithinCasterProfessions),
                                 CreateUnitAction)};
}

Actions CasterResources() {
    using namespace ToPlayerActions;
    return {OnCaster(AddHandLimitAction()), OnCaster(AddLongBandwidthLimitAction()), OnCaster(AddLongBandwidthAction()),
            OnCaster(AddShortBandwidthAction()), OnCaster(RecyclePileAction())};
}

}  // namespace OnLocation
