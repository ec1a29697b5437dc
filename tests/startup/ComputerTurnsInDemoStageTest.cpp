// The shipped stages' computer side plays whole turns with its shipped tree, against a human side that
// only ends its turns and against one that fights back: it plays cards, its ship moves and fires, it
// draws, recycles its discard pile when the draw pile runs dry and ends its phase by its end-phase
// action, round after round until the battle is decided, and the same seed plays the same battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "ai/ActionEndPhase.h"
#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Phase.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Task.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "startup/DemoStageStart.h"
#include "support/WorldFixture.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// What one computer turn changed, as the human would see it afterwards.
struct TurnRecord {
    int Round = 0;
    // Cards that reached the discard pile (played or discarded) and that left the draw pile.
    int CardsPlayed = 0;
    int CardsDrawn = 0;
    int UnitsMoved = 0;
    // Health the human side's units lost, the lost ones counted whole.
    int DamageDealt = 0;
    bool Recycled = false;
    bool EndedByItsAction = false;
    std::string Picture;
};

struct Battle {
    std::vector<TurnRecord> Turns;
    bool Decided = false;
    Player* Loser = nullptr;
    Player* Human = nullptr;
    std::string Stall;
};

bool IsLiving(Unit* unit) {
    return unit && !unit->IsDead();
}

bool IsPylon(const Unit* unit) {
    return unit && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon);
}

void ForEachTask(platform::bt::Task* task, const std::function<void(platform::bt::Task*)>& visit) {
    if (!task) return;
    visit(task);
    if (auto* parent = dynamic_cast<platform::bt::ParentTask*>(task))
        for (auto& child : parent->Children) ForEachTask(child.get(), visit);
}

// Units by owner, cell and health, and each side's hand and piles.
std::string Picture(Player* human, Player* opponent) {
    std::string out;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead()) continue;
        out += fmt::format("{}@({},{}):{} ", unit->Owner == human ? "H" : "C", unit->Cell->Coordinates.X,
                           unit->Cell->Coordinates.Y, unit->Health ? unit->Health->GetValue() : -1);
    }
    for (Player* side : {human, opponent})
        out += fmt::format("| hand {} draw {} discard {} ", side->Hand.size(), side->DrawPile.size(),
                           side->DiscardPile.size());
    return out;
}

// The health of a side's units, keyed by unit: a unit that is gone counts as 0.
std::vector<std::pair<Unit*, int>> Healths(Player* side) {
    std::vector<std::pair<Unit*, int>> out;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(side))
        if (IsLiving(unit) && unit->Health) out.emplace_back(unit, unit->Health->GetValue());
    return out;
}

int Lost(const std::vector<std::pair<Unit*, int>>& before) {
    int lost = 0;
    for (auto [unit, health] : before) {
        const bool alive = IsLiving(unit) && unit->Health;
        lost += health - (alive ? std::max(0, unit->Health->GetValue()) : 0);
    }
    return lost;
}

struct StageCase {
    const char* stage;
    // One fighting ship beats the stage's computer side; a large field's fleet outnumbers it.
    bool outfought = true;
};

class ComputerTurnsInShippedStages : public testing_support::WorldFixture,
                                     public testing::WithParamInterface<StageCase> {
protected:
    static bool IsCurrent(Player* side) {
        auto& turns = TurnManager::Instance();
        Player* current = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        return current == side && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
    }

    // Waits for a command's callback, and for the commanded unit to stand still.
    bool Await(const std::shared_ptr<bool>& done, Unit* unit = nullptr) {
        auto handle = unit ? unit->Pointer : nullptr;
        return RunUntil(
            [&] {
                Unit* u = handle ? handle->Target : nullptr;
                return *done && !(IsLiving(u) && u->IsNowMoving());
            },
            600);
    }

    // The human turn as a plain player fights it: the ship closes in on the enemy ship (its pylon
    // when no ship is left), fires when it reaches, and every hand card that can be played on that
    // unit is played there.
    void Fight(Player* human, Player* opponent) {
        auto& cells = CellManager::Instance();
        const auto target = [&]() -> Unit* {
            Unit* pylon = nullptr;
            for (Unit* unit : UnitManager::Instance().GetMyUnits(opponent)) {
                if (!IsLiving(unit)) continue;
                if (!IsPylon(unit)) return unit;
                pylon = pylon ? pylon : unit;
            }
            return pylon;
        };
        Unit* ship = nullptr;
        for (Unit* unit : UnitManager::Instance().GetMyUnits(human))
            if (IsLiving(unit) && !IsPylon(unit)) ship = unit;
        Unit* foe = target();
        if (!foe) return;
        const auto reaches = [&] {
            auto shots = IsLiving(ship) && IsLiving(foe) ? cells.GetPossibleAttackCells(ship, false, false) : nullptr;
            return shots && std::find(shots->begin(), shots->end(), foe->Cell) != shots->end();
        };
        if (IsLiving(ship) && !reaches()) {
            auto walk = cells.GetPossibleMoveCells(ship);
            HexCell* closest = nullptr;
            int distance = CellManager::GetDirectDistance(ship->Cell, foe->Cell);
            for (HexCell* cell : walk ? *walk : std::vector<HexCell*>{}) {
                const int d = CellManager::GetDirectDistance(cell, foe->Cell);
                if (d < distance) {
                    distance = d;
                    closest = cell;
                }
            }
            if (closest) {
                auto done = std::make_shared<bool>(false);
                human->MoveUnit(ship, closest, [done](bool) { *done = true; });
                Await(done, ship);
            }
        }
        if (reaches()) {
            auto done = std::make_shared<bool>(false);
            human->AttackUnit(ship, foe, [done](bool) { *done = true; });
            Await(done, ship);
        }
        for (Card* card : std::vector<Card*>(human->Hand)) {
            foe = target();
            if (!foe || BattleManager::Instance().IsWinLose) return;
            if (std::find(human->Hand.begin(), human->Hand.end(), card) == human->Hand.end()) continue;
            if (!card->CheckCardCostAndCanPlayAtTargetCell(foe->Cell, false, nullptr, nullptr, false)) continue;
            auto done = std::make_shared<bool>(false);
            human->SelectCard(card);
            human->PlayCard(card, foe->Cell, [done](bool) { *done = true; }, nullptr);
            Await(done);
            human->DeselectCard(true);
            RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 300);
        }
    }

    // Starts the stage with the seed and plays until the battle is decided or `rounds` have passed.
    Battle Play(uint32_t seed, int rounds, bool fights) {
        Battle battle;
        platform::Random::InitState(seed);
        startup_test::StartDemoStage(GetParam().stage);
        if (!RunUntil([] { return startup_test::IsHumanPhase(); }, 3000)) {
            battle.Stall = "the stage never reached the human phase";
            return battle;
        }
        RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900);
        Player* human = PlayerManager::Instance().GetMainPlayer();
        Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
        battle.Human = human;
        auto& battleManager = BattleManager::Instance();
        for (int turn = 0; turn < rounds && !battleManager.IsWinLose; ++turn) {
            const int round = TurnManager::Instance().RoundIndex();
            if (fights) Fight(human, opponent);
            if (battleManager.IsWinLose) break;
            // The human's last command may still hold the turn for a few frames.
            RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 300);
            human->PushPhase();
            if (!RunUntil([&] { return IsCurrent(opponent) || battleManager.IsWinLose; }, 1200)) {
                auto& turns = TurnManager::Instance();
                Player* current = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
                battle.Stall = fmt::format("round {}: the computer turn never started (current {}, phase {}, blocks {}, "
                                           "state {}; {})",
                                           round, current == human ? "human" : current ? "other" : "none",
                                           current && current->PlayerTurn && current->PlayerTurn->CurrentPhase &&
                                                   current->PlayerTurn->CurrentPhase->ConfigLine
                                               ? current->PlayerTurn->CurrentPhase->ConfigLine->ID
                                               : std::string("none"),
                                           turns.Blocks, human->State ? human->State->ID : std::string("none"),
                                           Picture(human, opponent));
                return battle;
            }
            if (battleManager.IsWinLose) break;
            TurnRecord record;
            record.Round = round;
            const std::size_t drawBefore = opponent->DrawPile.size();
            const std::size_t discardBefore = opponent->DiscardPile.size();
            const auto healths = Healths(human);
            std::size_t drawLast = drawBefore;
            std::size_t discardLast = discardBefore;
            std::vector<std::pair<Unit*, HexCell*>> cellsBefore;
            for (Unit* unit : UnitManager::Instance().GetMyUnits(opponent)) cellsBefore.emplace_back(unit, unit->Cell);
            bool recycled = false;
            if (!RunUntil(
                    [&] {
                        // A recycle moves the whole discard pile under the draw pile at once.
                        recycled |= discardLast > 0 && opponent->DiscardPile.empty() &&
                                    opponent->DrawPile.size() >= drawLast + discardLast;
                        // Cards that left the draw pile and reached the discard pile, frame by frame.
                        const int draw = static_cast<int>(opponent->DrawPile.size());
                        const int discard = static_cast<int>(opponent->DiscardPile.size());
                        record.CardsDrawn += std::max(0, static_cast<int>(drawLast) - draw);
                        record.CardsPlayed += std::max(0, discard - static_cast<int>(discardLast));
                        drawLast = opponent->DrawPile.size();
                        discardLast = opponent->DiscardPile.size();
                        return !IsCurrent(opponent) || battleManager.IsWinLose;
                    },
                    20000)) {
                battle.Stall = fmt::format("round {}: the computer side kept its turn ({})", round,
                                           Picture(human, opponent));
                return battle;
            }
            AIBase* agent = opponent->AIList.empty() ? nullptr : opponent->AIList.front();
            if (agent) {
                ForEachTask(agent->AIBehavior->Root(), [&](platform::bt::Task* task) {
                    if (auto* end = dynamic_cast<ActionEndPhase*>(task))
                        record.EndedByItsAction |= end->Status == platform::bt::TaskStatus::Success;
                });
                EXPECT_FALSE(agent->AIBehavior->IsRunning()) << "round " << round << ": the tree still runs";
            }
            for (auto [unit, cell] : cellsBefore) record.UnitsMoved += IsLiving(unit) && unit->Cell != cell;
            record.Recycled = recycled;
            record.DamageDealt = Lost(healths);
            record.Picture = Picture(human, opponent);
            battle.Turns.push_back(record);
            if (!RunUntil([&] { return startup_test::IsHumanPhase() || battleManager.IsWinLose; }, 1200)) {
                battle.Stall = fmt::format("round {}: the turn never came back to the human side", round);
                return battle;
            }
        }
        battle.Decided = battleManager.IsWinLose;
        battle.Loser = battleManager.LosePlayer;
        return battle;
    }

    // Every computer turn ended by its own action; returns the sums over the turns.
    static TurnRecord Sum(const Battle& battle) {
        TurnRecord sum;
        for (const TurnRecord& turn : battle.Turns) {
            EXPECT_TRUE(turn.EndedByItsAction) << "round " << turn.Round << " ended without the end-phase action";
            sum.CardsPlayed += turn.CardsPlayed;
            sum.CardsDrawn += turn.CardsDrawn;
            sum.UnitsMoved += turn.UnitsMoved;
            sum.DamageDealt += turn.DamageDealt;
            sum.Recycled |= turn.Recycled;
        }
        return sum;
    }

    // A fresh world with the same seed plays the same battle.
    void ExpectTheSameBattle(const Battle& first, bool fights) {
        TearDown();
        SetUp();
        const Battle second = Play(7, 60, fights);
        ASSERT_TRUE(second.Stall.empty()) << second.Stall;
        ASSERT_EQ(second.Turns.size(), first.Turns.size());
        for (std::size_t i = 0; i < first.Turns.size(); ++i)
            EXPECT_EQ(second.Turns[i].Picture, first.Turns[i].Picture) << "round " << first.Turns[i].Round;
    }
};

TEST_P(ComputerTurnsInShippedStages, AgainstAHumanWhoOnlyEndsTurnsItsShipWalksUpFiresAndWinsTheBattle) {
    const Battle first = Play(7, 60, false);
    ASSERT_TRUE(first.Stall.empty()) << first.Stall;
    ASSERT_TRUE(first.Decided) << "the battle never ended";
    EXPECT_EQ(first.Loser, first.Human) << "the computer side lost to a side that never acts";
    const TurnRecord sum = Sum(first);
    EXPECT_GT(sum.CardsDrawn, 0) << "the computer side never drew";
    EXPECT_GT(sum.UnitsMoved, 0) << "the computer side's units never moved";
    EXPECT_GT(sum.DamageDealt, 0) << "the computer side's units never hit";
    ExpectTheSameBattle(first, false);
}

TEST_P(ComputerTurnsInShippedStages, AgainstAHumanWhoFightsBackItPlaysDrawsAndRecyclesUntilTheHumanWins) {
    const Battle first = Play(7, 60, true);
    ASSERT_TRUE(first.Stall.empty()) << first.Stall;
    ASSERT_TRUE(first.Decided) << "the battle never ended";
    if (GetParam().outfought)
        EXPECT_NE(first.Loser, first.Human) << "a human who destroys the enemy ship and lives through the rounds wins";
    else
        EXPECT_EQ(first.Loser, first.Human) << "one ship against a boss's whole fleet on the large field";
    const TurnRecord sum = Sum(first);
    // The ship the human closes in on may be gone before it ever moves; the cards hurt all the same.
    EXPECT_GT(sum.CardsPlayed, 0) << "the computer side never played a card";
    EXPECT_GT(sum.CardsDrawn, 0) << "the computer side never drew";
    EXPECT_GT(sum.DamageDealt, 0) << "the computer side never hurt the human side";
    EXPECT_TRUE(sum.Recycled) << "the computer side never recycled its discard pile";
    ExpectTheSameBattle(first, true);
}

INSTANTIATE_TEST_SUITE_P(Stages, ComputerTurnsInShippedStages,
                         testing::Values(StageCase{"main_stage_demo"}, StageCase{"main_stage_near_1"},
                                         StageCase{"main_stage_far_1"}, StageCase{"main_stage_boss_1", false},
                                         StageCase{"main_stage_large_1", false}),
                         [](const auto& info) { return std::string(info.param.stage); });

}  // namespace
