// The shipped stages of each objective kind, started as "--stage <id>" starts them, and won or lost
// the way their objectives say: the panel's texts, the opponents each stage sends, the field they
// are fought on and the result panel the player ends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/EBattleResult.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battle/UIStageObjectives.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/MyBool.h"
#include "data/records/OneCard.h"
#include "data/records/Profession.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/widgets/Label.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UICounter.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Starts a shipped stage by its id and drives it through the game's own singletons until it is won
// or lost. Start must run first in a test: it fills human and opponent, which EndTurn, InHand and
// Play use without a null check. Kill, EndTurn and Play give an order and then run frames until
// the game reports it finished, so a test can read the objective rows right after them.
// BattleManager's IsWinLose tells that the battle is decided, while EndsOn waits for the panel
// that shows it.
class ShippedObjectiveStages : public testing_support::WorldFixture {
protected:
    // ASSERT macros need a function returning void, so the players are handed back in fields
    // rather than as a result. The stage may also be several ids joined by commas, as the mixed
    // battle passes them.
    void Start(const std::string& stage) {
        startup_test::StartDemoStage(stage);
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000)) << stage << " never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        human = PlayerManager::Instance().GetMainPlayer();
        opponent = PlayerManager::Instance().GetOpponentPlayer();
        ASSERT_NE(human, nullptr);
        ASSERT_NE(opponent, nullptr);
    }

    // AllUnits is filtered for null and dead entries, for the side, and for units whose config
    // line marks them as ships, so a pylon is not counted. The result is a separate list, which
    // lets a caller kill ships while walking through it.
    static std::vector<Unit*> Ships(const Player* side) {
        std::vector<Unit*> ships;
        for (Unit* unit : UnitManager::Instance().AllUnits)
            if (unit && !unit->IsDead() && unit->Owner == side && unit->ConfigLine &&
                MyBool::IsTrue(unit->ConfigLine->IsShip))
                ships.push_back(unit);
        return ships;
    }

    // The objective rows' texts, top to bottom, and whether each shows its check mark.
    static std::vector<std::string> ObjectiveTexts() {
        std::vector<std::string> texts;
        // Without a panel the list stays empty, so a comparison with the expected texts fails
        // instead of the test crashing. A finished row reads "Survive 5 rounds. [done]", which
        // checks text and mark in one comparison.
        if (UIStageObjectives* panel = UIStageObjectives::Instance())
            for (UIItemStageObjective* row : panel->GetObjectives())
                texts.push_back(row->Desc->text() + (row->IsFinished ? " [done]" : ""));
        return texts;
    }

    // Gives -1 while the panel is absent or not showing, so 0 or above means that a result is on
    // screen.
    static int ShownResult() {
        platform::UIView* view = UIManager::Instance().GetPanel("PanelBattleResult");
        auto* panel = view ? view->gameObject()->GetComponent<UIPanelBattleResult>() : nullptr;
        return panel && panel->IsShow() ? static_cast<int>(panel->Result) : -1;
    }
    bool EndsOn(EBattleResult result) {
        // Waits for whichever result appears first and only then compares it, so a loss where a
        // win was expected fails at once instead of using up the 900 limit.
        return RunUntil([] { return ShownResult() >= 0; }, 900) && ShownResult() == static_cast<int>(result);
    }

    void Kill(Unit* unit, Player* by) {
        bool done = false;
        // The callback writes to a local variable, so the wait for it has to stay inside this
        // function.
        unit->Kill(nullptr, by, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    // Ends the human turn once its last command has let go, and waits for the next one.
    void EndTurn() {
        // Read before the phase is pushed, because the human phase still holds at that moment.
        // Asking for a higher round index as well keeps the wait below from ending on the turn
        // that is being given up.
        const int index = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 300));
        human->PushPhase();
        ASSERT_TRUE(RunUntil(
            [&] {
                // A battle decided during the turn also ends the wait, since the phase need not
                // come back then. The last round of the protection stage can end this way.
                return (TurnManager::Instance().RoundIndex() > index && startup_test::IsHumanPhase()) ||
                       BattleManager::Instance().IsWinLose;
            },
            6000))
            << "round " << index << " never handed the turn back";
    }

    // Returns the first card with this id, or null. Several copies may share an id, as the three
    // extractors do, so a caller must look again after playing one.
    Card* InHand(const std::string& id) const {
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        return nullptr;
    }
    int CountInHand(const std::string& id) const {
        return static_cast<int>(std::count_if(human->Hand.begin(), human->Hand.end(), [&](Card* card) {
            return card && card->ThisOneCard && card->ThisOneCard->ID == id;
        }));
    }
    // Plays the card at the cell as a click on the card and then on the cell does; false when the
    // card cannot be played there.
    bool Play(Card* card, HexCell* cell) {
        // Checked before anything is selected, so a refused card leaves the selection as it was
        // and costs no waiting.
        if (!card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, false)) return false;
        bool done = false;
        human->SelectCard(card);
        // The callback's own flag is ignored: a true result from Play means that the play ended in
        // time, and the tests check its effect themselves.
        human->PlayCard(card, cell, [&](bool) { done = true; }, nullptr);
        const bool finished = RunUntil([&] { return done; }, 900);
        // A play that decides the battle, such as the third load of ore, skips the deselection.
        if (!BattleManager::Instance().IsWinLose) human->DeselectCard(true);
        return finished;
    }

    Player* human = nullptr;
    Player* opponent = nullptr;
};

// One stage and what it must show on opening. The objectives are listed from top to bottom without
// "[done]", as none may be finished at the start.
struct ObjectiveStageCase {
    const char* stage;
    std::vector<std::string> objectives;
    const char* opponent;  // the opponent's profession
    int opponentShips;
    int humanShips;
    // Both sizes used below fit a full hexagon: three rings around a centre give 1 + 6 + 12 + 18 =
    // 37 cells, and seven rings give 1 + 6 * 28 = 169.
    int cells;
};

// The fixture already is a gtest test, so only the parameter interface is added to it.
class ShippedObjectiveStageRows : public ShippedObjectiveStages, public testing::WithParamInterface<ObjectiveStageCase> {};

TEST_P(ShippedObjectiveStageRows, OpenOnTheirObjectivesOpponentsAndField) {
    const ObjectiveStageCase& c = GetParam();
    Start(c.stage);
    EXPECT_EQ(ObjectiveTexts(), c.objectives);
    ASSERT_FALSE(opponent->ProfessionList.empty());
    EXPECT_EQ(opponent->ProfessionList.front()->ConfigLine->ID, c.opponent);
    EXPECT_EQ(Ships(opponent).size(), static_cast<std::size_t>(c.opponentShips));
    EXPECT_EQ(Ships(human).size(), static_cast<std::size_t>(c.humanShips));
    EXPECT_EQ(CellManager::Instance().AllCells->size(), static_cast<std::size_t>(c.cells));
    EXPECT_FALSE(BattleManager::Instance().IsWinLose);
}

// The stage id becomes the test's name, so each id may appear once and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stages, ShippedObjectiveStageRows,
    testing::Values(
        ObjectiveStageCase{"main_stage_elimination_1", {"Destroy every enemy ship."}, "main_profession_gunship", 2, 1, 37},
        ObjectiveStageCase{"main_stage_protection_1",
                  {"Survive 5 rounds.", "Lose no ship of yours."}, "main_profession_gunship", 2, 1, 37},
        ObjectiveStageCase{"main_stage_mining_1", {"Bring 3 loads of ore aboard."}, "main_profession_2", 1, 1, 37},
        ObjectiveStageCase{"main_stage_rescue_1", {"Take the derelict in tow."}, "main_profession_2", 1, 1, 37},
        ObjectiveStageCase{"main_stage_evacuation_1",
                  {"Jump a ship out from the enemy's baseline."}, "main_profession_gunship", 2, 1, 37},
        ObjectiveStageCase{"main_stage_large_1", {"Destroy every enemy ship."}, "main_profession_gunship", 5, 2, 169},
        ObjectiveStageCase{"main_stage_boss_1", {"Destroy every enemy ship."}, "main_profession_guard", 6, 2, 169},
        ObjectiveStageCase{"main_stage_boss_2",
                  {"Destroy every enemy ship.", "Lose no ship of yours."}, "main_profession_warden", 6, 2, 169}),
    [](const auto& info) { return std::string(info.param.stage); });

// A mixed battle, as a star of a chapter's map may hold: the opponents of both stages come at once,
// on the field and objectives of the later stage of the same difficulty, with a bandwidth more.
TEST_F(ShippedObjectiveStages, AMixedBattleSendsTheOpponentsOfEveryStageItMixes) {
    // The order of the ids matters to the checks: the objective is that of the mining stage, named
    // last, and its profession comes first in the opponent's list. The ships add up to 2 + 1 = 3,
    // the counts these stages have on their own.
    Start("main_stage_elimination_1,main_stage_mining_1");
    EXPECT_EQ(ObjectiveTexts(), std::vector<std::string>{"Bring 3 loads of ore aboard."});
    std::vector<std::string> professions;
    for (const auto& profession : opponent->ProfessionList) professions.push_back(profession->ConfigLine->ID);
    EXPECT_EQ(professions, (std::vector<std::string>{"main_profession_2", "main_profession_gunship"}));
    EXPECT_EQ(Ships(opponent).size(), 3u) << "the miners' frigate and both gunships";
    EXPECT_EQ(SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage, 1);
    EXPECT_FALSE(BattleManager::Instance().IsWinLose);
}

TEST_F(ShippedObjectiveStages, EliminationIsWonWhenTheLastEnemyShipFalls) {
    Start("main_stage_elimination_1");
    // Taken once before the first kill, so the second entry still names the other gunship when
    // Ships would no longer list the first.
    const auto ships = Ships(opponent);
    ASSERT_EQ(ships.size(), 2u);
    Kill(ships[0], human);
    EXPECT_FALSE(BattleManager::Instance().IsWinLose) << "one gunship is still flying";
    EXPECT_EQ(ObjectiveTexts(), std::vector<std::string>{"Destroy every enemy ship."});
    Kill(ships[1], human);
    EXPECT_EQ(ObjectiveTexts(), std::vector<std::string>{"Destroy every enemy ship. [done]"});
    EXPECT_TRUE(EndsOn(EBattleResult::Win));
}

TEST_F(ShippedObjectiveStages, ProtectionIsLostWithTheFirstShipThoughThePylonStands) {
    Start("main_stage_protection_1");
    const auto ships = Ships(human);
    ASSERT_EQ(ships.size(), 1u);
    Kill(ships[0], opponent);
    EXPECT_EQ(BattleManager::Instance().LosePlayer, human);
    EXPECT_EQ(human->GetPylonCount(), 1);
    EXPECT_TRUE(EndsOn(EBattleResult::Lose));
}

TEST_F(ShippedObjectiveStages, ProtectionIsWonWhenTheShipLivesThroughTheRounds) {
    Start("main_stage_protection_1");
    // With the gunships gone, the rounds that follow test the survival count rather than the
    // ship's luck in a fight.
    for (Unit* ship : Ships(opponent)) Kill(ship, human);
    ASSERT_FALSE(BattleManager::Instance().IsWinLose) << "destroying the gunships does not end this stage";
    // Stops as soon as the battle is decided, so no phase is pushed after the win.
    for (int round = 1; round <= 5 && !BattleManager::Instance().IsWinLose; ++round) EndTurn();
    EXPECT_EQ(ObjectiveTexts(), (std::vector<std::string>{"Survive 5 rounds. [done]", "Lose no ship of yours. [done]"}));
    EXPECT_EQ(Ships(human).size(), 1u);
    EXPECT_TRUE(EndsOn(EBattleResult::Win));
}

TEST_F(ShippedObjectiveStages, MiningCountsEachLoadAndIsWonAtTheThird) {
    Start("main_stage_mining_1");
    ASSERT_EQ(CountInHand("main_card_extract_1"), 3) << "the objective hands out its extractors";
    UICounter* counter = UICounter::Instance();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->IsShow);
    EXPECT_EQ(counter->Count->text(), "0");
    HexCell* anywhere = Ships(human).front()->Cell;
    for (int load = 1; load <= 3; ++load) {
        // Each load costs one bandwidth: the third waits for the next turn's.
        if (!InHand("main_card_extract_1")->CheckCardCostAndCanPlayAtTargetCell(anywhere, false, nullptr, nullptr, false)) {
            EndTurn();
        }
        // The card is looked up anew for each load, because the one played before is spent and
        // EndTurn may have changed the hand.
        ASSERT_TRUE(Play(InHand("main_card_extract_1"), anywhere)) << "load " << load;
        EXPECT_EQ(counter->Count->text(), std::to_string(load));
        // Compared on every pass, so a win at the first or second load fails just as a missing win
        // at the third does.
        EXPECT_EQ(BattleManager::Instance().IsWinLose, load == 3) << "load " << load;
    }
    EXPECT_TRUE(EndsOn(EBattleResult::Win));
}

TEST_F(ShippedObjectiveStages, RescueIsWonByTowingTheDerelictAndTheTowBeamTakesNothingElse) {
    Start("main_stage_rescue_1");
    Card* tow = InHand("main_card_tow_1");
    ASSERT_NE(tow, nullptr) << "the objective hands out its tow beam";
    Unit* derelict = nullptr;
    // The derelict is known by its config line's feature mark, not by its owner. If several units
    // carry the mark, the last one is taken.
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && unit->ConfigLine && MyBool::IsTrue(unit->ConfigLine->IsFeature)) derelict = unit;
    ASSERT_NE(derelict, nullptr) << "the field holds no derelict";
    // The same card is accepted at the derelict's cell right after these two refusals, so they
    // come from the target and not from the cost.
    EXPECT_FALSE(tow->CheckCardCostAndCanPlayAtTargetCell(Ships(human).front()->Cell, false, nullptr, nullptr, false));
    EXPECT_FALSE(tow->CheckCardCostAndCanPlayAtTargetCell(Ships(opponent).front()->Cell, false, nullptr, nullptr, false));
    ASSERT_TRUE(Play(tow, derelict->Cell));
    EXPECT_EQ(ObjectiveTexts(), std::vector<std::string>{"Take the derelict in tow. [done]"});
    EXPECT_TRUE(EndsOn(EBattleResult::Win));
}

TEST_F(ShippedObjectiveStages, EvacuationIsWonOnlyByAJumpFromTheEnemyBaseline) {
    Start("main_stage_evacuation_1");
    Card* jump = InHand("main_card_jump_1");
    ASSERT_NE(jump, nullptr) << "the objective hands out its jump";
    Unit* ship = Ships(human).front();
    EXPECT_FALSE(jump->CheckCardCostAndCanPlayAtTargetCell(ship->Cell, false, nullptr, nullptr, false))
        << "the ship has not reached the enemy's baseline";
    HexCell* exit = nullptr;
    // Only an empty cell will do, as the ship is about to be put there; the last empty one is
    // kept.
    for (HexCell* cell : CellManager::Instance().GetOpponentBaseline())
        if (cell && cell->IsEmpty()) exit = cell;
    ASSERT_NE(exit, nullptr);
    // Puts the ship on the baseline directly, so the test needs no turns of flight. The jump
    // refused a moment ago must now be accepted, which leaves the ship's place as the difference.
    ship->ChangeCellInstantly(exit);
    ASSERT_TRUE(Play(jump, exit));
    EXPECT_EQ(ObjectiveTexts(), std::vector<std::string>{"Jump a ship out from the enemy's baseline. [done]"});
    EXPECT_TRUE(EndsOn(EBattleResult::Win));
    // The win must hold although the human side has no ship left on the field.
    EXPECT_TRUE(Ships(human).empty()) << "the ship left the battle";
}

}  // namespace
