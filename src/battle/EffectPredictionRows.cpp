/*
 * Looks up effect rows and builds the throwaway weapons for the prediction walk. Missing ids are
 * remembered as pairs of table and id, so a pair is logged once until ResetMissingReports empties
 * the set. The two weapon makers return null when there is nothing to fire, which lets the walk
 * call them without first asking what a row creates.
 */
#include "battle/EffectPredictionRows.h"

#include <set>
#include <utility>

#include "data/StringFloatPair.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "units/Weapon.h"

namespace effect_prediction {

namespace {
std::set<std::pair<std::string, std::string>>& Reported() {
    static auto& reported = platform::WorldState::Static<std::set<std::pair<std::string, std::string>>>();
    return reported;
}
}  // namespace

void ReportMissingOnce(const std::string& tableName, const std::string& id) {
    // emplace reports false for a pair already in the set; the same id missing from two tables
    // still gives two lines.
    if (!Reported().emplace(tableName, id).second) return;
    platform::Log::Error(fmt::format("{} has no row \"{}\"; the default row is used", tableName, id));
}

void ResetMissingReports() { Reported().clear(); }

std::shared_ptr<ItemConfigEffect> EffectRow(const std::string& id) {
    if (id.empty()) return nullptr;
    return RowOrDefault<ConfigEffect>(id, "ConfigEffect");
}

std::shared_ptr<Weapon> MakeTemporaryWeapon(const ItemConfigEffect& row, HexCell* at, Player* caster, Card* source,
                                            Unit* attacker, float efficiency) {
    if (!row.CreateTemporaryWeapon) return nullptr;
    auto weapon = row.CreateTemporaryWeapon->GetValue(at, caster, source, attacker, efficiency,
                                                      MyBool::IsTrue(row.IsMultiWeaponAmmoWithEfficiency));
    if (!weapon || !weapon->ConfigLine) return nullptr;
    // Without an attacker the weapon keeps the binding it was made with.
    if (MyBool::IsTrue(row.IsGiveTemporaryWeaponToAttacker) && attacker) weapon->WeaponBindType = EWeaponBindType::BindToOwner;
    return weapon;
}

std::shared_ptr<Weapon> MakeAirDropWeapon(const ItemConfigEffect& row, Unit* attacker, HexCell* cell,
                                          platform::Vector3 pos, Player* caster, Card* source, float efficiency) {
    const std::string dropID = Text(row.CreateAirDrop);
    if (dropID.empty()) return nullptr;
    auto drop = RowOrDefault<ConfigAirDrop>(dropID, "ConfigAirDrop");
    // Just the first weapon of an air drop is predicted; any further ones are left out.
    if (!drop || drop->Weapons.empty() || !drop->Weapons.front()) return nullptr;
    auto weapon = Weapon::Get(Text(drop->Weapons.front()->Str), attacker, cell, pos, caster, source, efficiency,
                              EWeaponBindType::BindToWeaponSelf, false);
    // The caller reads ConfigLine without testing it, so a weapon without a row is turned into
    // null.
    return weapon && weapon->ConfigLine ? weapon : nullptr;
}

}  // namespace effect_prediction
