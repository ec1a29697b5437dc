#pragma once
// The on-location actions in the groups of the family's order (EffectActions.cpp), one small action
// per field. Fields shared with the to-player family take its actions.
#include <vector>

#include "effects/EffectActions.h"

namespace OnLocation {
using Actions = std::vector<EffectActions::Action>;

// Created units and the caster's resources (LocationUnits.cpp).
Actions CreateUnit();        // CreateUnit or CreateRandomUnitWithinCasterProfessions, with binding, parentage, link
Actions CasterResources();   // AddHandLimit .. IsRecyclePile on the caster

// Weapons, marks, fog, links and unit groups at the cell (LocationWeapons.cpp).
Actions Weapons();           // CreateProjectile, CreateLaser, CreateAirDrop, CreateTemporaryWeapon
Actions CellMarks();         // IsSetTacticalLocation .. IsSetCasterBaseLine
Actions Fog();               // ClearFOWInRadius, ClearFOWInCustomShape, ClearFOWInRay
Actions AttackerAttacksUnit(); // MakeAttackerAttackUnit
Actions Links();             // EstablishLinkBetweenAttackerAndCell, ..AndPosition, DestroyAllLinksLinkedWithCell
Actions AttackerFacesCell(); // MakeAttackerFaceToCell
Actions CastAxis();          // RotateCastAxisByLocation, RotateCastAxisBySelectors

// Teleporting, swapping and parenting the units picked around the cell (LocationGroups.cpp).
Actions UnitGroups();        // TeleportUnits, SwitchPositionOfTwoGroupsOfUnits, SetParentageBetweenTwoGroupsOfUnits

// The battle, the interface and the camera (LocationBattle.cpp).
Actions ObjectivesAndWorldEnhancements(); // AddMiningCounter, CheckAllStageObjectives, TriggerPlayerWorldEnhancement(SelfOnly)
Actions BattleAndInterface(); // AddAlertLevelProgress .. SetValEqualsToEfficiency

}  // namespace OnLocation
