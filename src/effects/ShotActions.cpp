/*
 * Builds the effect actions that aim at one cell: shots, weapons, cell marks and fog clearing.
 * Each factory captures a way to find the cell and returns a closure bound to one effect column
 * through EffectActions::Reads. When run, the closure checks its column first, asks for the cell
 * only if the column is set, and then acts. Every path either calls done or hands it to the call
 * that starts the work, and new branches must keep to that. LaunchOrigin supplies the start of
 * projectiles and lasers, while FogDirection takes the caster's axis from Selector.
 */
#include "effects/ShotActions.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/TernaryBool.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/RowCheck.h"
#include "effects/Selector.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace ShotActions {

namespace {
using Done = std::function<void()>;

// The drawn base direction of a fog shape or ray, turned by the caster's cast axis when asked.
int FogDirection(const ActionContext& c) {
    // GetValue draws a value, so call this once per use: a second call may give another direction.
    // An unset offset counts as 0.
    int dir = c.Row->ClearFOWAreaRotateOffset ? c.Row->ClearFOWAreaRotateOffset->GetValue() : 0;
    // The sum is not wrapped, so a drawn 4 with axis 3 is passed on as 7.
    if (MyBool::IsTrue(c.Row->IsClearFOWAreaRotateWithPlayer)) dir += Selector::GetPlayerAxis(c.Caster);
    return dir;
}

// A baseline field applied on the cell; `isPlayerKind` tells the mark kind from the side.
Action BaseLine(CellOf cellOf, std::shared_ptr<TernaryBool> ItemConfigEffectColumns::*field, std::function<bool(const ActionContext&)> kind) {
    // The same member pointer tells Reads which column the action belongs to and fetches the value
    // at run time, which lets three baseline columns share this body.
    return EffectActions::Reads(field, [cellOf = std::move(cellOf), field, kind = std::move(kind)](const ActionContext& c, Done done) {
        const auto& flag = (*c.Row).*field;
        // False is a real value here and is passed on to take the mark away; only an unset column
        // leaves the cell untouched.
        std::optional<bool> value = flag ? flag->TBool() : std::nullopt;
        HexCell* cell = value ? cellOf(c) : nullptr;
        // The kind is asked for when the action runs, because it may depend on the caster of that
        // pass.
        if (cell) SetBaseLine(cell, kind(c), *value);
        done();
    });
}
}  // namespace

platform::Vector3 LaunchOrigin(const ActionContext& c) {
    // The launcher wins even when an attacker is present too. Exe can be null, so it is checked
    // first.
    if (c.Exe && c.Exe->Launcher) return c.Exe->Launcher->GetWeaponPos();
    if (Unit* attacker = EffectActions::AttackerOf(c)) {
        if (Weapon* weapon = attacker->GetFirstWeapon()) return weapon->GetWeaponPos();
        return attacker->transform()->position();
    }
    // A shot with neither launcher nor attacker is still created and starts at the zero vector.
    return platform::Vector3{};
}

Action ProjectileAt(CellOf cellOf, EndOf end) {
    return EffectActions::Reads(&ItemConfigEffect::CreateProjectile, [cellOf = std::move(cellOf), end = std::move(end)](const ActionContext& c, Done done) {
        const std::string id = MyString::ToText(c.Row->CreateProjectile);
        // An empty id skips the cell lookup, and the null cell then ends the action through the
        // same early exit as a missing target.
        HexCell* cell = id.empty() ? nullptr : cellOf(c);
        if (!cell || !EffectActions::IsKnownRow<ConfigProjectile>(c, "CreateProjectile", "projectile", id)) return done();
        // From here done belongs to the projectile call, so nothing after this line may call it.
        // The origin and end point are worked out now, not when the action was built.
        UnitManager::Instance().CreateProjectileAndMove(id, c.Exe ? c.Exe->Launcher : nullptr, LaunchOrigin(c),
                                                        end(c, cell), cell, std::move(done));
    });
}

Action LaserAt(CellOf cellOf, EndOf end) {
    return EffectActions::Reads(&ItemConfigEffect::CreateLaser, [cellOf = std::move(cellOf), end = std::move(end)](const ActionContext& c, Done done) {
        const std::string id = MyString::ToText(c.Row->CreateLaser);
        HexCell* cell = id.empty() ? nullptr : cellOf(c);
        // An unknown laser row finishes the action at once, so the effect does not wait for a beam
        // that was not created.
        if (!cell || !EffectActions::IsKnownRow<ConfigLaser>(c, "CreateLaser", "laser", id)) return done();
        UnitManager::Instance().CreateLaser(id, c.Exe ? c.Exe->Launcher : nullptr, LaunchOrigin(c), end(c, cell), cell,
                                            std::move(done));
    });
}

Action AirDropAt(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::CreateAirDrop, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        const std::string id = MyString::ToText(c.Row->CreateAirDrop);
        HexCell* cell = id.empty() ? nullptr : cellOf(c);
        if (!cell || !EffectActions::IsKnownRow<ConfigAirDrop>(c, "CreateAirDrop", "air-drop", id)) return done();
        // Unlike shots, an air drop takes no start or end point; it gets the caster, attacker,
        // source card and efficiency instead.
        UnitManager::Instance().CreateAirDropAndMove(id, cell, c.Caster, EffectActions::AttackerOf(c),
                                                     c.Exe ? c.Exe->SourceCard : nullptr, EffectActions::EfficiencyOf(c),
                                                     std::move(done));
    });
}

Action TemporaryWeaponAt(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::CreateTemporaryWeapon, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        const auto& info = c.Row->CreateTemporaryWeapon;
        // The column can be present with a blank WeaponID, and that counts as no weapon.
        HexCell* cell = info && !MyString::ToText(info->WeaponID).empty() ? cellOf(c) : nullptr;
        if (!cell) return done();
        // The weapon may be made at one cell and fire at another: makeAt only places it, while the
        // attack below still aims at cell. Without a cast target the aimed cell serves for both.
        HexCell* makeAt = MyBool::IsTrue(c.Row->IsCreateTemporaryWeaponAtCastCell) && c.Exe && c.Exe->TargetCell
                              ? c.Exe->TargetCell
                              : cell;
        Unit* attacker = EffectActions::AttackerOf(c);
        std::shared_ptr<Weapon> weapon =
            info->GetValue(makeAt, c.Caster, c.Exe ? c.Exe->SourceCard : nullptr, attacker,
                           EffectActions::EfficiencyOf(c), MyBool::IsTrue(c.Row->IsMultiWeaponAmmoWithEfficiency));
        if (!weapon) return done();
        // Set before the attack starts, so the whole attack runs with this binding. With no
        // attacker the weapon keeps the binding it was made with.
        if (MyBool::IsTrue(c.Row->IsGiveTemporaryWeaponToAttacker) && attacker)
            weapon->WeaponBindType = EWeaponBindType::BindToOwner;
        // The weapon lives until its final callback.
        weapon->TryAttackTargetCell(cell, nullptr, nullptr, [weapon, done = std::move(done)] { done(); });
    });
}

Action TacticalLocation(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::IsSetTacticalLocation, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        const auto& flag = c.Row->IsSetTacticalLocation;
        std::optional<bool> value = flag ? flag->TBool() : std::nullopt;
        HexCell* cell = value ? cellOf(c) : nullptr;
        // Covers both an unset column and a missing cell. A value of false goes on to
        // SetTacticalLocation, which also takes over done.
        if (!cell) return done();
        cell->SetTacticalLocation(*value, std::move(done));
    });
}

void SetBaseLine(HexCell* cell, bool isPlayerKind, bool isSet) {
    // Only the chosen kind changes; a mark of the other kind on the same cell stays as it is. The
    // cell must not be null.
    if (isPlayerKind)
        cell->SetPlayerBaseLine(isSet);
    else
        cell->SetOpponentBaseLine(isSet);
}

Action PlayerBaseLine(CellOf cellOf) {
    return BaseLine(std::move(cellOf), &ItemConfigEffect::IsSetPlayerBaseLine, [](const ActionContext&) { return true; });
}

Action OpponentBaseLine(CellOf cellOf) {
    return BaseLine(std::move(cellOf), &ItemConfigEffect::IsSetOpponentBaseLine,
                    [](const ActionContext&) { return false; });
}

Action CasterBaseLine(CellOf cellOf) {
    // The side is judged from the main player's view: their own cast marks the player's kind, and
    // any other caster, or none, marks the opponent's.
    return BaseLine(std::move(cellOf), &ItemConfigEffect::IsSetCasterBaseLine,
                    [](const ActionContext& c) { return c.Caster && c.Caster->IsMainPlayer(); });
}

Action FogInRadius(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::ClearFOWInRadius, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        // The radius is drawn only once a cell is found, so an action without a target makes no
        // draw.
        HexCell* cell = c.Row->ClearFOWInRadius ? cellOf(c) : nullptr;
        if (cell) FogOfWarManager::Instance().ClearFogInRadius(cell->Coordinates, c.Row->ClearFOWInRadius->GetValue(), true);
        done();
    });
}

Action FogInCustomShape(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::ClearFOWInCustomShape, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        // This column is a list, so empty means unset, where the other fog columns use a null
        // pointer.
        HexCell* cell = c.Row->ClearFOWInCustomShape.empty() ? nullptr : cellOf(c);
        if (cell)
            FogOfWarManager::Instance().ClearFogInCustomShape(cell->Coordinates, c.Row->ClearFOWInCustomShape,
                                                              FogDirection(c), true);
        done();
    });
}

Action FogInRay(CellOf cellOf) {
    return EffectActions::Reads(&ItemConfigEffect::ClearFOWInRay, [cellOf = std::move(cellOf)](const ActionContext& c, Done done) {
        HexCell* cell = c.Row->ClearFOWInRay ? cellOf(c) : nullptr;
        if (cell) {
            // The length is drawn before the direction.
            const int length = c.Row->ClearFOWInRay->GetValue();
            // The length needs its own statement because C++ leaves the evaluation order of
            // arguments unspecified. With both draws in this call, the two could swap their random
            // values from one compiler to another.
            FogOfWarManager::Instance().ClearFogInRay(cell->Coordinates, length, FogDirection(c), true);
        }
        done();
    });
}

void AttackCell(Unit* attacker, HexCell* cell, bool isIgnoreAttackPoint, Done done) {
    // Attacker and cell must both be set; neither is checked here.
    if (Unit* target = cell->GetUnit()) {
        BattleManager::Instance().ShortcutAttackUnit(attacker->Pointer, target->Pointer, std::move(done),
                                                     isIgnoreAttackPoint);
        // Needed because done has been moved into the shortcut call; falling through would attack
        // twice and pass on an emptied callback.
        return;
    }
    attacker->Attack(cell, std::move(done), isIgnoreAttackPoint, false);
}

}  // namespace ShotActions
