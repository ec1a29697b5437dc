#pragma once
// The on-unit actions in the groups of the family's order (EffectActions.cpp), one small action per
// field. Fields shared with the to-player family take its actions.
#include <vector>

#include "effects/EffectActions.h"

namespace OnUnit {
using Actions = std::vector<EffectActions::Action>;

// Through the unit's sides, once per listed side (UnitSides.cpp).
Actions SideResources();     // AddHandLimit .. IsRecyclePile on the listed side
Actions SideWorldAndMoney(); // RemoveWorldEnhancementsRandomly, HealToPylons, DamageToPylons, StealMoney, AddMoney
// Side actions among the unit actions, each for every listed side (UnitSides.cpp).
Actions AttachWorldEnhancementsBySide();
Actions AddCardsBySide();
Actions TriggerWorldEnhancementsBySide(); // TriggerPlayerWorldEnhancement(SelfOnly)
Actions CastAxisBySide();                 // ClearPlayerCastAxisRecord, RotateCastAxis

// Command points, weapons and attack orders (UnitWeapons.cpp).
Actions CommandPoints();     // AddCommandPoints, ClearCommandPoints
Actions ShotsAtUnit();       // CreateProjectile, CreateLaser, CreateAirDrop, CreateTemporaryWeapon
Actions CellMarks();         // IsSetTacticalLocation .. IsSetUnitOwnerBaseLine
Actions Fog();               // ClearFOWInRadius, ClearFOWInCustomShape, ClearFOWInRay
Actions PylonFeedbackWeapons();
Actions AttackOrders();      // MakeAttackerAttackUnit, MakeUnitAttackWithSF, MakeUnitAttackNearestTarget

// Health, damage and removal (UnitHealth.cpp).
Actions HealthAndDamage();   // IsDoNotPopNumberWhenUnitDamagedOrHealed .. ReclaimUnit

// Buffs (UnitBuffs.cpp).
Actions Buffs();             // AttachBuffs .. CopyBuffsContainTagsFromUnitToAttacker
Actions TriggerUnitBuff();

// Movement and control (UnitMovement.cpp).
Actions MovementRules();     // AddSpeed .. IsCanSelectUnitAsTarget
Actions Push();              // PushBack, AddUnitAngleVelocity, AddUnitMoveVelocity
Actions Control();           // ChangeUnitLayer .. ClearActionsOfUnit

// Properties, weapons, growth and looks (UnitProperties.cpp).
Actions Properties();        // AddUnitProperties, RemoveUnitProperties
Actions WeaponsAndGrowth();  // ClearUnitWeapons .. PromoteMilitaryRank
Actions Materials();         // ChangeUnitMaterial, RestoreUnitMaterial, ..MainColor

// Links and related units (UnitLinks.cpp).
Actions Links();             // EstablishLinkBetweenAttackerAndUnit .. EffectsWithAllLinkedCells
Actions Relatives();         // CreateNewSFEWithUnitAsCreator, ExecuteEffectToAllFatherUnits, ..ChildUnits

// The battle, the camera and the interface (UnitBattle.cpp).
Actions Rescue();            // PickUpSupply, RescueUnit, ProtectUnit, EvacuateUnit
Actions Objectives();        // AddMiningCounter, CheckAllStageObjectives
Actions CastAxisBy();        // RotateCastAxisByLocation, RotateCastAxisBySelectors
Actions BattleAndInterface(); // AddAlertLevelProgress .. ShowGuideBuffInfo

}  // namespace OnUnit
