#pragma once
// The human side and its opponent in the current round, and plain units for them: the cast of the
// battle benchmarks on the shipped battlefield.
#include <memory>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace bench {

struct TwoSides {
    Player human, opponent;
    Round round;
};

// Both sides take part in the current round, the human one first.
inline void JoinRound(TwoSides& sides) {
    sides.human.PlayerOwnership = EPlayerOwnership::Player;
    sides.opponent.PlayerOwnership = EPlayerOwnership::Opponent;
    PlayerManager::Instance().PlayerList = {&sides.human, &sides.opponent};
    sides.round.ParticipantList = PlayerManager::Instance().PlayerList;
    TurnManager::Instance().CurrentRound = &sides.round;
}

// A ship of 100 health and no shield on the cell, that may pass anywhere.
inline Unit* MakeUnit(Player* owner, HexCell* cell) {
    auto* unit = Factory::Instance().Create("Ship_1", cell->transform())->gameObject()->GetComponent<Unit>();
    unit->ConfigLine = std::make_shared<ItemConfigUnit>();
    unit->ConfigLine->ID = "bench_unit";
    unit->ConfigLine->PassCost = MyInt::From(-1);
    unit->Owner = owner;
    unit->Cell = cell;
    unit->Health = std::make_unique<Durable>(100);
    unit->Shield = std::make_unique<Durable>(0);
    unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
    cell->SetUnit(unit);
    UnitManager::Instance().AllUnits.push_back(unit);
    return unit;
}

}  // namespace bench
