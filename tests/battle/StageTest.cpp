// A stage from its row: the theme and map drawn from its pack, its objectives and tier adjustments,
// the set-up handed over to combat, the objective tests, the stage's end, and the stages that are
// refused before anything changes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/GameObject.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/WorldFixture.h"

namespace {

// The draw is a position along the weights laid end to end. With {3, 0, 1}, draws 0 to 2 fall in
// the first weight and give theme 0, while draw 3 is past it, skips the empty second weight and
// gives theme 2. With {0, 5}, even draw 0 has to skip the leading zero and give theme 1.
struct DrawCase {
    std::vector<int> weights;
    int draw;
    int theme;
};
class ThemeOfDraw : public ::testing::TestWithParam<DrawCase> {};
TEST_P(ThemeOfDraw, WalksTheWeightsAndNeverLandsOnAZeroWeight) {
    auto [weights, draw, theme] = GetParam();
    EXPECT_EQ(ThemeIndexOfDraw(weights, draw), theme);
}
INSTANTIATE_TEST_SUITE_P(Stage, ThemeOfDraw,
                         ::testing::Values(DrawCase{{3, 0, 1}, 0, 0}, DrawCase{{3, 0, 1}, 1, 0},
                                           DrawCase{{3, 0, 1}, 2, 0}, DrawCase{{3, 0, 1}, 3, 2},
                                           DrawCase{{0, 5}, 0, 1}, DrawCase{{2}, 1, 0}));

// The fixture starts stages against a fresh run record and collects what they report: exceptions,
// errors and battle results go into separate lists, in the order they arrive. The tests compare
// these lists with exact sizes or contents, so an extra report fails them too.
class Stage : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("stage");
        m_logHook = platform::Log::AddHandler(
            [this](const std::string& condition, const std::string&, platform::LogType type) {
                // Exceptions and errors are kept apart because a refused stage must produce one of
                // each with the same text. Other log types are ignored.
                if (type == platform::LogType::Exception) panelReports.push_back(condition);
                if (type == platform::LogType::Error) errorLines.push_back(condition);
            });
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        SaveData::Data->ProfessionsList = {"fleet"};
        // The saved health of 15 differs from the maximum of 20 and from the 9 used later, so a
        // test can tell which value ended up in the record.
        SaveData::Data->PlayerHealth = 15;
        SaveData::Data->PlayerMaxHealth = 20;
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this,
                                                    &Stage::OnBattleOver);
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed. Removing it before the base TearDown also keeps messages from that step out
        // of the lists.
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }
    void OnBattleOver(bool isWin) { battleOver.push_back(isWin); }

    // Starts the stage and notes the round index the completion saw, -1 when it never ran.
    int Start(const std::vector<std::string>& ids) {
        // The completion writes to this local by reference, so it must run before Start returns. A
        // result of -1 therefore means that StartStage came back without having called it.
        int roundAtCallback = -1;
        StageManager::Instance().StartStage(ids, [&] { roundAtCallback = TurnManager::Instance().RoundIndex(); });
        return roundAtCallback;
    }
    static std::vector<std::string> ObjectiveIDs() {
        std::vector<std::string> ids;
        for (const auto& row : StageManager::Instance().StageObjectives) ids.push_back(row->ID);
        return ids;
    }
    // The callers dereference the result at once, so the id has to be a row of the loaded table.
    static std::shared_ptr<ItemConfigStageObjective> Objective(const std::string& id) {
        return ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem(id);
    }

    std::vector<std::string> panelReports;
    std::vector<std::string> errorLines;
    std::vector<bool> battleOver;

private:
    int m_logHook = 0;
};

TEST_F(Stage, StartsWithAMapAndObjectivesOfTheDrawnThemeAndRunsItsCompletionInCombat) {
    // The three tables are parallel and indexed by theme. The entries for theme 1 are placeholders
    // that keep the indexes aligned, since its weight is 0 and the assertion in the loop stops the
    // test before they are read.
    const std::vector<std::string> mapOfTheme = {"map_belt", "map_void", "map_nebula"};
    const std::vector<std::vector<std::string>> objectivesOfTheme = {{"obj_survive", "obj_clear"}, {}, {"obj_survive"}};
    const std::vector<int> offsetOfTheme = {3, 0, 1};
    std::set<int> themes;
    auto& stages = StageManager::Instance();
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        // Seeding before the start makes the theme of each pass repeatable, and 24 different seeds
        // give both weighted themes a chance to come up.
        platform::Random::InitState(seed);
        EXPECT_EQ(Start({"st_demo"}), 1) << "the completion runs once the first combat round is on";
        int theme = stages.StageThemeIndex;
        themes.insert(theme);
        // This must be an assertion and not an expectation, because the theme indexes the tables
        // just below.
        ASSERT_TRUE(theme == 0 || theme == 2) << "the theme of weight 0 was drawn";
        EXPECT_TRUE(stages.IsInStage);
        EXPECT_EQ(stages.ConfigLine->ID, "st_demo");
        EXPECT_EQ(stages.MapConfigLine->ID, mapOfTheme[theme]);
        EXPECT_EQ(ObjectiveIDs(), objectivesOfTheme[theme]);
        EXPECT_EQ(stages.DBTTempTierOffset, offsetOfTheme[theme]);
        // The assertion guards the dereference of the optional on the next line.
        ASSERT_TRUE(stages.DBTTempClamp.has_value());
        EXPECT_EQ(*stages.DBTTempClamp, (std::array<int, 2>{-1, 2}));
    }
    EXPECT_EQ(themes, (std::set<int>{0, 2})) << "both weighted themes come up over the seeds";
    // The same stage was started 24 times, yet its id is in the record once: entering a stage
    // again does not add a second entry.
    EXPECT_EQ(SaveData::Data->StageIDsEntered, std::vector<std::string>{"st_demo"});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(panelReports.empty()) << panelReports.front();
}

TEST_F(Stage, ASetUpPutsTheStagesSidesInOrderAndResetsTheBattle) {
    auto& battle = BattleManager::Instance();
    // The counters and the win flag are given values as if left over from an earlier battle, so
    // the zeros and the false below must come from the set-up.
    battle.CreatedPlayerUnitsCount = 4;
    battle.DestroyedOpponentUnitsCount = 2;
    battle.IsWinLose = true;
    Start({"st_demo"});
    std::vector<std::string> order;
    for (Player* side : PlayerManager::Instance().PlayerList) order.push_back(side->ConfigLine->ID);
    EXPECT_EQ(order, (std::vector<std::string>{"human", "enemy"}));
    EXPECT_EQ(battle.CreatedPlayerUnitsCount, 0);
    EXPECT_EQ(battle.DestroyedOpponentUnitsCount, 0);
    EXPECT_FALSE(battle.IsWinLose);
    EXPECT_EQ(battle.BattleFieldOfMapIndex, 0);
}

// The deck holds this one card, and the map tells which theme was taken. Without a ship (c_plain)
// the blacklisted draw is replaced by the first theme, map_belt. With c_ship the drawn theme
// stays, map_void.
struct NoShipCase {
    std::string deckCard;
    std::string map;
};
class NoShipTheme : public Stage, public ::testing::WithParamInterface<NoShipCase> {};
TEST_P(NoShipTheme, ABlacklistedThemeFallsBackToTheFirstOneOnlyWhileTheHumanSideHasNoShip) {
    // The deck is set before either battle, so the sides made by the first start and the theme
    // test of the second both work with it.
    SaveData::Data->PlayerDeck = {OneCard::Create(GetParam().deckCard, false)};
    Start({"st_demo"});  // the sides exist from the first battle on
    Start({"st_blacklist"});
    EXPECT_EQ(StageManager::Instance().MapConfigLine->ID, GetParam().map)
        << "the only weighted theme is blacklisted, and so is the first";
}
INSTANTIATE_TEST_SUITE_P(Stage, NoShipTheme,
                         ::testing::Values(NoShipCase{"c_plain", "map_belt"}, NoShipCase{"c_ship", "map_void"}));

TEST_F(Stage, TheNoShipTestReadsTheDeckTheHumanSideWillDrawFromNotTheLastBattlesPiles) {
    // The first battle of a run: no side has checked in yet.
    SaveData::Data->PlayerDeck = {OneCard::Create("c_plain", false)};
    Start({"st_blacklist"});
    EXPECT_EQ(StageManager::Instance().MapConfigLine->ID, "map_belt");

    // The last battle left a ship card in the pile, but the run's deck has lost its ship since.
    Player* human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(human, nullptr);
    // The pile and the deck now disagree: the pile has a ship, the deck still has only c_plain. If
    // the pile were counted, the blacklisted theme would stand and the map would be map_void.
    human->DiscardPile = {OneCard::Create("c_ship", false)};
    Start({"st_blacklist"});
    EXPECT_EQ(StageManager::Instance().MapConfigLine->ID, "map_belt");
}

TEST_F(Stage, TheNodesOpportunityTechWorksForThisBattleOnly) {
    auto* node = platform::GameObject::Create("node")->AddComponent<StarNode>();
    // The node is found by its number: Index 7 matches StarNodeSelected 7, not the node's position
    // in the nested list, where it is the first and only entry. Both must be set before the start.
    node->Index = 7;
    node->OpportunityTechID = "tech_salvage";
    StarNodeManager::Instance().StarNodes = {{node}};
    SaveData::Data->StarNodeSelected = 7;
    Start({"st_demo"});
    EXPECT_EQ(BattleManager::Instance().TempTeches, std::vector<std::string>{"tech_salvage"});
    // The value is compared as a number so that effects run twice would show as well. The
    // off-effects at the end must bring it back to exactly 0.
    EXPECT_EQ(StrategyManager::Instance().IsOpenTechTrading, 1) << "its effects ran at set-up";
    StageManager::Instance().EndStage(false);
    EXPECT_TRUE(BattleManager::Instance().TempTeches.empty());
    EXPECT_EQ(StrategyManager::Instance().IsOpenTechTrading, 0) << "its off-effects ran at the clearing";
}

TEST_F(Stage, AHybridStageGivesTheOpponentItsExtraBandwidthLimitAndASingleOneTakesItAway) {
    // Two ids make the stage a hybrid one. The limit is kept in the run record, so it would
    // outlive the battle; the following start with a single id has to write the 0 itself, as no
    // EndStage comes between.
    Start({"st_demo", "st_other"});
    EXPECT_EQ(SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage, 4);
    Start({"st_demo"});
    EXPECT_EQ(SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage, 0);
}

// The expected line is compared in full, so the cases fix the wording as well as the reason.
// Changing a message in the stage code means changing it here too.
struct RefusalCase {
    std::string stage;
    std::vector<std::string> professions;
    std::string line;
};
class StageRefusal : public Stage, public ::testing::WithParamInterface<RefusalCase> {};
TEST_P(StageRefusal, ReportsTheStageAndTheListAndLeavesTheRunAsItWas) {
    const RefusalCase& c = GetParam();
    SaveData::Data->ProfessionsList = c.professions;
    // An earlier stage is put in the record so that the check below proves two things: the refused
    // id was not appended, and the existing entry was not lost.
    SaveData::Data->StageIDsEntered = {"st_before"};
    EXPECT_EQ(Start({c.stage}), -1) << "the stage's completion ran";
    // The size is asserted before front() is used, and it also ensures that the refusal is
    // reported once and not repeated by a later check.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_EQ(errorLines.front(), c.line);
    ASSERT_EQ(panelReports.size(), 1u) << "the error panel shows the reason";
    EXPECT_EQ(panelReports.front(), c.line);
    EXPECT_FALSE(StageManager::Instance().IsInStage);
    EXPECT_EQ(SaveData::Data->StageIDsEntered, std::vector<std::string>{"st_before"});
    // A null round shows that the refusal came before combat was started. A refusal found halfway
    // through the set-up would break this or one of the checks above.
    EXPECT_EQ(TurnManager::Instance().CurrentRound, nullptr) << "rounds were started";
}
// The cases cover the run's own professions, the opponent's, and a side that could not take a
// turn. The human-only stage is refused for an empty ProfessionsList too, because that list is
// needed whether or not a computer side takes part.
INSTANTIATE_TEST_SUITE_P(
    Stage, StageRefusal,
    ::testing::Values(
        RefusalCase{"st_demo", {}, "Stage \"st_demo\": the run record's ProfessionsList is empty; the stage does not start"},
        RefusalCase{"st_human_only", {}, "Stage \"st_human_only\": the run record's ProfessionsList is empty; the stage does not start"},
        RefusalCase{"st_no_opponent_professions", {"fleet"},
                    "Stage \"st_no_opponent_professions\": OpponentProfessions is empty; the stage does not start"},
        RefusalCase{"st_phaseless_side", {"fleet"},
                    "Stage \"st_phaseless_side\": side row \"idler\" lists no TurnPhases; the stage does not start"}));

TEST_F(Stage, AStageWithoutAComputerSideNeedsNoOpponentProfessions) {
    // This is the same stage that is refused with an empty ProfessionsList. Here the fixture's
    // "fleet" is present, so it starts and reaches round 1.
    EXPECT_EQ(Start({"st_human_only"}), 1);
    EXPECT_TRUE(panelReports.empty()) << panelReports.front();
    EXPECT_TRUE(StageManager::Instance().IsInStage);
}

TEST_F(Stage, SurvivalIsMetOnceTheRoundPassesItsTargetAndUnknownKindsNeverAre) {
    Start({"st_demo"});
    auto& turns = TurnManager::Instance();
    auto survive = Objective("obj_survive");
    // The comparison is strict. With a target of 2, the objective is unmet in round 1 and still
    // unmet in round 2, and is met in round 3.
    EXPECT_FALSE(StageManager::Instance().CheckStageObjective(*survive)) << "round " << turns.RoundIndex();
    // Each StartCombat call here moves the battle on by one round, without playing the turns in
    // between.
    turns.StartCombat();
    EXPECT_EQ(turns.RoundIndex(), 2);
    EXPECT_FALSE(StageManager::Instance().CheckStageObjective(*survive));
    turns.StartCombat();
    EXPECT_TRUE(StageManager::Instance().CheckStageObjective(*survive)) << "round 3 is past a target of 2";
    // This is asked in round 3, where survival is already met, so an unknown kind that was treated
    // as survival would be caught.
    EXPECT_FALSE(StageManager::Instance().CheckStageObjective(*Objective("obj_odd")));
}

TEST_F(Stage, EliminationIsMetAtOnceWhenNoUnitIsLeft) {
    Start({"st_demo"});
    // The test puts no unit on the field, so the objective is already met in the first round.
    // Elimination does not wait for a unit to have existed and died.
    EXPECT_TRUE(StageManager::Instance().CheckStageObjective(*Objective("obj_clear")));
}

TEST_F(Stage, AWonStageKeepsTheHumanHealthInTheRunAndALostOneDoesNot) {
    Start({"st_demo"});
    Player* human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(human, nullptr);
    // The health is changed on the live side, not in the record. After the loss the record must
    // still say 15; after the win below, the same 9 must have been copied into it.
    human->Health->SetValue(9);
    StageManager::Instance().EndStage(false);
    EXPECT_EQ(SaveData::Data->PlayerHealth, 15);
    EXPECT_FALSE(StageManager::Instance().IsInStage);
    EXPECT_TRUE(StageManager::Instance().StageObjectives.empty());

    Start({"st_demo"});
    // The main player is fetched again after the second start instead of reusing the earlier
    // pointer, so the test does not rely on the side object surviving a new set-up.
    PlayerManager::Instance().GetMainPlayer()->Health->SetValue(9);
    StageManager::Instance().EndStage(true);
    EXPECT_EQ(SaveData::Data->PlayerHealth, 9);
    EXPECT_EQ(battleOver, (std::vector<bool>{false, true}));
    // What the theme set for this battle must be gone after the end: the clamp is empty again, not
    // just widened, and the tier offset is back to 0.
    EXPECT_FALSE(StageManager::Instance().DBTTempClamp.has_value());
    EXPECT_EQ(StageManager::Instance().DBTTempTierOffset, 0);
}

}  // namespace
