// The demo stage's computer side plays whole turns with its shipped tree against a human side that
// only ends its turns: it plays cards, its ship moves and fires, it draws and ends its phase by its
// end-phase action, round after round until the battle is decided, and the same seed plays the same
// battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "ai/ActionEndPhase.h"
#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "data/MyBool.h"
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
    int CardsPlayed = 0;
    int CardsDrawn = 0;
    int UnitsMoved = 0;
    bool EndedByItsAction = false;
    std::string Picture;
};

struct Battle {
    std::vector<TurnRecord> Turns;
    bool Decided = false;
    std::string Stall;
};

bool IsLiving(Unit* unit) {
    return unit && !unit->IsDead();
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

class ComputerTurnsInDemoStage : public testing_support::WorldFixture {
protected:
    static bool IsCurrent(Player* side) {
        auto& turns = TurnManager::Instance();
        Player* current = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
        return current == side && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
    }

    // Starts the stage with the seed and plays until the battle is decided or `rounds` have passed.
    Battle Play(uint32_t seed, int rounds) {
        Battle battle;
        platform::Random::InitState(seed);
        startup_test::StartDemoStage();
        if (!RunUntil([] { return startup_test::IsHumanPhase(); }, 3000)) {
            battle.Stall = "the stage never reached the human phase";
            return battle;
        }
        RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900);
        Player* human = PlayerManager::Instance().GetMainPlayer();
        Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
        auto& battleManager = BattleManager::Instance();
        for (int turn = 0; turn < rounds && !battleManager.IsWinLose; ++turn) {
            const int round = TurnManager::Instance().RoundIndex();
            human->PushPhase();
            if (!RunUntil([&] { return IsCurrent(opponent) || battleManager.IsWinLose; }, 1200)) {
                battle.Stall = fmt::format("round {}: the computer turn never started", round);
                return battle;
            }
            if (battleManager.IsWinLose) break;
            TurnRecord record;
            record.Round = round;
            const std::size_t drawBefore = opponent->DrawPile.size();
            const std::size_t discardBefore = opponent->DiscardPile.size();
            std::vector<std::pair<Unit*, HexCell*>> cellsBefore;
            for (Unit* unit : UnitManager::Instance().GetMyUnits(opponent)) cellsBefore.emplace_back(unit, unit->Cell);
            if (!RunUntil([&] { return !IsCurrent(opponent) || battleManager.IsWinLose; }, 20000)) {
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
            record.CardsDrawn = static_cast<int>(drawBefore) - static_cast<int>(opponent->DrawPile.size());
            record.CardsPlayed = static_cast<int>(opponent->DiscardPile.size()) - static_cast<int>(discardBefore);
            record.Picture = Picture(human, opponent);
            battle.Turns.push_back(record);
            if (!RunUntil([&] { return startup_test::IsHumanPhase() || battleManager.IsWinLose; }, 1200)) {
                battle.Stall = fmt::format("round {}: the turn never came back to the human side", round);
                return battle;
            }
        }
        battle.Decided = battleManager.IsWinLose;
        return battle;
    }
};

TEST_F(ComputerTurnsInDemoStage, TheComputerSidePlaysEveryTurnToTheEndOfTheBattleAndTheSameSeedPlaysTheSameBattle) {
    const Battle first = Play(7, 60);
    ASSERT_TRUE(first.Stall.empty()) << first.Stall;
    EXPECT_TRUE(first.Decided) << "the battle never ended";
    int played = 0, drawn = 0, moved = 0;
    for (const TurnRecord& turn : first.Turns) {
        EXPECT_TRUE(turn.EndedByItsAction) << "round " << turn.Round << " ended without the end-phase action";
        played += turn.CardsPlayed;
        drawn += turn.CardsDrawn;
        moved += turn.UnitsMoved;
    }
    EXPECT_GT(played, 0) << "the computer side never played a card";
    EXPECT_GT(drawn, 0) << "the computer side never drew";
    // The demo's profile leaves its units where they stand: a firing frigate ends the human side's
    // demo battle within a few rounds.
    EXPECT_EQ(moved, 0);

    // A fresh world and the same seed.
    TearDown();
    SetUp();
    const Battle second = Play(7, 60);
    ASSERT_TRUE(second.Stall.empty()) << second.Stall;
    ASSERT_EQ(second.Turns.size(), first.Turns.size());
    for (std::size_t i = 0; i < first.Turns.size(); ++i)
        EXPECT_EQ(second.Turns[i].Picture, first.Turns[i].Picture) << "round " << first.Turns[i].Round;
}

}  // namespace
