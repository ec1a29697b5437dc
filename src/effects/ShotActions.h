#pragma once
// Actions both the on-location and the on-unit families run at one cell: shots, beams, air drops and
// one-shot weapons aimed there, its marks and the fog around it. Each family says which cell (and
// which end point) an action aims at; none makes the action do nothing.
#include <functional>
#include <string>
#include <string_view>

#include "effects/EffectActions.h"
#include "platform/engine/Math.h"

class HexCell;
class Unit;

namespace ShotActions {
using EffectActions::Action;
using EffectActions::ActionContext;

// The aimed cell of a pass, or none.
using CellOf = std::function<HexCell*(const ActionContext& c)>;
// Where shots and beams end.
using EndOf = std::function<platform::Vector3(const ActionContext& c, HexCell* cell)>;

// The launcher's position, else the attacker's first weapon or the attacker, else the origin.
platform::Vector3 LaunchOrigin(const ActionContext& c);

// CreateProjectile, CreateLaser, CreateAirDrop, CreateTemporaryWeapon.
Action ProjectileAt(CellOf cell, EndOf end);
Action LaserAt(CellOf cell, EndOf end);
Action AirDropAt(CellOf cell);
Action TemporaryWeaponAt(CellOf cell);

// IsSetTacticalLocation (waits), IsSetPlayerBaseLine, IsSetOpponentBaseLine, IsSetCasterBaseLine.
Action TacticalLocation(CellOf cell);
Action PlayerBaseLine(CellOf cell);
Action OpponentBaseLine(CellOf cell);
Action CasterBaseLine(CellOf cell);
// One baseline mark on the cell: the player's kind or the opponent's.
void SetBaseLine(HexCell* cell, bool isPlayerKind, bool isSet);

// ClearFOWInRadius, ClearFOWInCustomShape, ClearFOWInRay around the cell.
Action FogInRadius(CellOf cell);
Action FogInCustomShape(CellOf cell);
Action FogInRay(CellOf cell);

// The attacker attacks the cell: its unit through the shortcut when there is one, else the cell.
void AttackCell(Unit* attacker, HexCell* cell, bool isIgnoreAttackPoint, std::function<void()> done);

}  // namespace ShotActions
