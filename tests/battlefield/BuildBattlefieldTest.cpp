// Building battlefield rows: cells, baselines, pylons sharing the side's health, tactical
// locations, miracles, preset units, rotation, later builds and bad rows.
#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace battlefield_test {
namespace {

using C = AxialCoordinates;

// Keys come in the order in which the cells were added: the seven of the row first, then the four
// the pylon and baseline coordinates brought along. The order of the two callbacks is checked too:
// all cells first, the finish last.
TEST_F(BuildFixture, AFixedRowBuildsItsCellsBaselinesPylonsAndPresetUnitsThenCallsBack) {
    Build("field_fixed");
    // The row's cells, then the pylon and baseline coordinates it did not list.
    EXPECT_EQ(Keys(), (std::vector<C>{{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1},
                                      {0, -2}, {0, 2}, {1, -2}, {-1, 2}}));
    EXPECT_EQ(Coords(CellManager::Instance().GetPlayerBaseLine()), (std::vector<C>{{0, -2}, {1, -2}}));
    EXPECT_EQ(Coords(CellManager::Instance().GetOpponentBaseline()), (std::vector<C>{{0, 2}, {-1, 2}}));
    EXPECT_EQ(Cell(1, -2)->ConfigLine->ID, "cell_baseline");
    EXPECT_EQ(Cell(1, 0)->ConfigLine->ID, "cell_normal");
    EXPECT_EQ(UnitsOn(0, -2), "unit_pylon");
    EXPECT_EQ(UnitsOn(0, 2), "-") << "the opponent's profession has no pylon units";
    EXPECT_EQ(UnitsOn(1, 0), "unit_ship");
    EXPECT_EQ(UnitsOn(-1, 0), "unit_rock");
    EXPECT_EQ(Cell(1, 0)->GetUnit()->Owner, &human);
    EXPECT_EQ(Cell(-1, 0)->GetUnit()->Owner, &opponent);
    EXPECT_TRUE(CellManager::Instance().GetTacticalLocationList().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"allCellsOK", "finish"}));
    EXPECT_EQ(Errors(), 0);
}

// The first build provides cells to cover, among them (0, 0), which it marks as human baseline,
// and (2, 0), which it does not. The second build must clear the fog over its own baseline and
// over the one already standing, but leave (2, 0) covered.
TEST_F(BuildFixture, TheHumanBaselineIsClearedOfFog) {
    Build("field_extend");
    CoverAllWithFog();
    Build("field_fixed");
    for (C c : {C{0, -2}, C{1, -2}, C{0, 0}}) EXPECT_FALSE(Fogged(c.X, c.Y)) << c.X << "," << c.Y;
    EXPECT_TRUE(Fogged(2, 0)) << "cells off the human baseline stay covered";
}

// The health and maximum a side brings, and how the three pylon cells must share them.
struct PylonCase {
    int health, max;
    std::vector<std::pair<int, int>> pylons;  // (health, max) at (1,0), (0,1), (-1,1); (-1,-1) for none
};
class PylonShares : public BuildFixture, public ::testing::WithParamInterface<PylonCase> {};

// The profession has to be given before the build, which splits its health over the pylons. Each
// gets an equal whole share and the first also takes the remainder: 10 gives 4, 3, 3 and a maximum
// of 14 gives 6, 4, 4. With less than one point for each pylon, as with 2 for three, only the
// first is placed and carries all of it, 2 of 14.
TEST_P(PylonShares, AddUpToTheSidesHealthOrOnePylonCarriesItAll) {
    GiveProfession(human, "prof_pylons", GetParam().health, GetParam().max);
    Build("field_three_pylons");
    std::vector<std::pair<int, int>> got;
    for (C c : {C{1, 0}, C{0, 1}, C{-1, 1}}) {
        Unit* u = Cell(c.X, c.Y)->GetUnit();
        got.push_back(u ? std::pair{u->Health->GetValue(), u->Health->MaxValue()} : std::pair{-1, -1});
    }
    EXPECT_EQ(got, GetParam().pylons);
    // Pylon units go round the profession's list.
    EXPECT_EQ(UnitsOn(0, 1), GetParam().health >= 3 ? "unit_pylon_b" : "-");
}
INSTANTIATE_TEST_SUITE_P(Build, PylonShares,
                         ::testing::Values(PylonCase{10, 14, {{4, 6}, {3, 4}, {3, 4}}},
                                           PylonCase{2, 14, {{2, 14}, {-1, -1}, {-1, -1}}},
                                           PylonCase{3, 3, {{1, 1}, {1, 1}, {1, 1}}}));

// Building over a standing field is additive. The 11 cells of the first row stay with their units,
// and two new ones are appended to make 13. Baseline marks are still set on cells that were there
// before, as (0, 0) shows.
TEST_F(BuildFixture, ASecondBuildAddsOnlyMissingCellsAndStillMarksItsBaselines) {
    Build("field_fixed");
    HexCell* before = Cell(0, 0);
    Build("field_extend");
    EXPECT_EQ(Cell(0, 0), before) << "an existing cell is not made again";
    EXPECT_TRUE(Cell(0, 0)->IsPlayerBaseLine());
    EXPECT_EQ(UnitsOn(1, 0), "unit_ship") << "and its units";
    std::vector<C> keys = Keys();
    ASSERT_EQ(keys.size(), 13u);
    EXPECT_EQ(std::vector<C>(keys.end() - 2, keys.end()), (std::vector<C>{{2, 0}, {3, 0}}));
}

struct TacticalCase {
    std::string row;
    std::vector<C> drawn;
};
class TacticalDraws : public BuildFixture, public ::testing::WithParamInterface<TacticalCase> {};

// With two candidates the last is spared, so (0, 0) is the only possible draw; with one candidate
// that one is taken; with none the list stays empty. The result must therefore be the same for
// each seed.
TEST_P(TacticalDraws, SpareTheLastCandidateUntilItIsAlone) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        platform::Random::InitState(seed);
        // Starts from an empty field for each seed, since a second build on the same one would
        // only add to it.
        CellManager::Instance().InitBattleFieldCells();
        Build(GetParam().row);
        EXPECT_EQ(Coords(CellManager::Instance().GetTacticalLocationList()), GetParam().drawn) << "seed " << seed;
    }
}
INSTANTIATE_TEST_SUITE_P(Build, TacticalDraws,
                         ::testing::Values(TacticalCase{"field_tactical_two", {{0, 0}}},
                                           TacticalCase{"field_tactical_one", {{0, 0}}},
                                           TacticalCase{"field_tactical_none", {}}));

// Gathers the draws of 40 fixed seeds into a set, so the run is repeatable. Equality asks for two
// things at once: both of the first two candidates come up at some point, and the last one does
// not.
TEST_F(BuildFixture, OneDrawAmongThreeCandidatesTakesEitherOfTheFirstTwoButNeverTheLast) {
    std::set<std::pair<int, int>> drawn;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        platform::Random::InitState(seed);
        CellManager::Instance().InitBattleFieldCells();
        Build("field_tactical_three");
        for (HexCell* cell : CellManager::Instance().GetTacticalLocationList())
            drawn.insert({cell->Coordinates.X, cell->Coordinates.Y});
    }
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

// The unit is looked up at the turned coordinate, so turning the cells without their preset units
// would fail.
TEST_F(BuildFixture, RotationTurnsCellsAndPresetUnits) {
    Build("field_rotated");
    EXPECT_EQ(Keys(), (std::vector<C>{{-1, 0}, {-2, 1}}));
    EXPECT_EQ(UnitsOn(-2, 1), "unit_ship");
}

// Entries are served in order: the first places its 2 miracles, then the second asks for 5 but
// finds a single free position and places 1. Running out of positions is no error, it just ends
// the placing.
TEST_F(BuildFixture, EveryMiracleEntryPlacesItsCountUntilPositionsRunOut) {
    Build("field_miracles", {Miracle("unit_miracle", 2), Miracle("unit_rock", 5)});
    int miracles = 0, rocks = 0;
    for (auto& [c, cell] : *CellManager::Instance().AllCells) {
        std::string on = UnitsOn(c.X, c.Y);
        miracles += on == "unit_miracle";
        rocks += on == "unit_rock";
        if (on != "-") {
            EXPECT_EQ(cell->GetUnit()->Owner, &neutral);
        }
    }
    EXPECT_EQ(miracles, 2);
    EXPECT_EQ(rocks, 1) << "three cells hold three miracles";
}

// A miracle is offered, but the row itself asks for no miracles, so the entry is not used.
TEST_F(BuildFixture, NoMiraclesWithoutAMiracleCount) {
    Build("field_fixed", {Miracle("unit_miracle", 2)});
    for (C c : Keys()) EXPECT_NE(UnitsOn(c.X, c.Y), "unit_miracle");
}

// The field is drawn at random, so the test checks what holds for any draw: the human pylon at the
// centre, one opponent pylon exactly 3 steps away, and a human baseline of at least three cells.
TEST_F(BuildFixture, ARandomRowBuildsItsDrawnFieldWithBothBasesAsPylonCells) {
    GiveProfession(opponent, "prof_pylons", 5, 5);
    Build("field_random");
    EXPECT_EQ(UnitsOn(0, 0), "unit_pylon");
    std::vector<HexCell*> opponentPylons = CellManager::Instance().GetOpponentPylonCells();
    ASSERT_EQ(opponentPylons.size(), 1u);
    EXPECT_EQ(AxialCoordinates::Distance({0, 0}, opponentPylons[0]->Coordinates), 3);
    EXPECT_GE(CellManager::Instance().GetPlayerBaseLine().size(), 3u);
    EXPECT_EQ(Errors(), 0);
}

// New cells are appended behind the standing ones, so the loop starts at the old count. The human
// pylon stands at (0, -2), and no grown cell may be at distance 1 from it. The ASSERT_GT keeps the
// loop from passing with nothing to look at.
TEST_F(BuildFixture, GrowthAddsCellsAroundTheStandingFieldAwayFromPylons) {
    Build("field_fixed");
    size_t before = Keys().size();
    platform::Random::InitState(7);
    Build("field_grow");
    std::vector<C> keys = Keys();
    ASSERT_GT(keys.size(), before);
    for (size_t i = before; i < keys.size(); ++i)
        EXPECT_NE(AxialCoordinates::Distance(keys[i], {0, -2}), 1) << "grown next to the pylon at " << keys[i].X
                                                                   << "," << keys[i].Y;
}

// A row that cannot be built as written, and the column its error has to name.
struct BadRowCase {
    std::string row, column;
};
class BadBattlefieldRows : public BuildFixture, public ::testing::WithParamInterface<BadRowCase> {};

// A bad row costs exactly one error line, with the row's name in quotes and the column in it. Both
// callbacks still come, in their usual order, so whoever waits for the build is not left hanging.
TEST_P(BadBattlefieldRows, GiveOneErrorNamingRowAndColumnAndTheBuildStillEnds) {
    std::vector<std::string> lines;
    platform::Log::AddHandler([&](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) lines.push_back(text);
    });
    Build(GetParam().row);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"" + GetParam().row + "\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().column), std::string::npos) << lines[0];
    EXPECT_EQ(calls, (std::vector<std::string>{"allCellsOK", "finish"}));
}
// field_grow is listed because it is built here with no field standing; on top of field_fixed the
// same row adds cells.
INSTANTIATE_TEST_SUITE_P(Build, BadBattlefieldRows,
                         ::testing::Values(BadRowCase{"field_bad_distance", "RandomGenerateParams"},
                                           BadRowCase{"field_bad_short", "RandomGenerateParams"},
                                           BadRowCase{"field_bad_fixed", "RandomTacticalLocationCount"},
                                           BadRowCase{"field_grow", "RandomGenerateParams"}));

}  // namespace
}  // namespace battlefield_test

namespace battlefield_test {
namespace {

// A side whose world enhancements wait until the test lets them finish.
class HoldingSide : public RecordingPlayer {
public:
    // Requests in the order they came, each as side, id and stack count, for example "human:we_a
    // 2".
    std::vector<std::string> Added;
    // The callbacks of the requests not yet finished, oldest first. The build goes on only when
    // they are run.
    std::vector<std::function<void()>> Pending;
    void AddWorldEnhancement(const std::string& id, int stack, std::function<void()> callback) override {
        Added.push_back(Name + ":" + id + " " + std::to_string(stack));
        Pending.push_back(std::move(callback));
    }
};

class BuildWorldEnhancements : public BuildFixture {
protected:
    // Puts the holding sides in place of the two plain ones set by the base class and keeps the
    // neutral side. The round's participants are assigned again so that they name the same sides
    // as the player list.
    void SetUp() override {
        BuildFixture::SetUp();
        holdingHuman.PlayerOwnership = EPlayerOwnership::Player;
        holdingHuman.Name = "human";
        holdingOpponent.PlayerOwnership = EPlayerOwnership::Opponent;
        holdingOpponent.Name = "opponent";
        PlayerManager::Instance().PlayerList = {&holdingHuman, &holdingOpponent, &neutral};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    }
    // Lets the oldest waiting enhancement of the side finish.
    static void Release(HoldingSide& side) {
        ASSERT_FALSE(side.Pending.empty());
        // The callback is taken out of the list before it runs, because finishing one enhancement
        // can ask for the next, which appends to Pending during the call.
        auto call = std::move(side.Pending.front());
        side.Pending.erase(side.Pending.begin());
        call();
    }
    HoldingSide holdingHuman, holdingOpponent;
};

// The human side's second enhancement is requested as soon as the first finishes, with no frame in
// between. The opponent is asked only after the human chain is through and a few frames have run,
// and the build finishes after the opponent's.
TEST_F(BuildWorldEnhancements, TheBuildWaitsForEachSidesChainInTurn) {
    bool finished = false;
    scene->StartCoroutine(
        CellManager::Instance().Co_ExpandCells("field_enhancements", {}, nullptr, [&] { finished = true; }));
    Frames(3);
    EXPECT_EQ(holdingHuman.Added, std::vector<std::string>{"human:we_a 2"});
    EXPECT_TRUE(holdingOpponent.Added.empty());
    Release(holdingHuman);
    EXPECT_EQ(holdingHuman.Added, (std::vector<std::string>{"human:we_a 2", "human:we_b 1"}));
    Release(holdingHuman);
    Frames(2);
    EXPECT_EQ(holdingOpponent.Added, std::vector<std::string>{"opponent:we_c 1"});
    EXPECT_FALSE(finished);
    Release(holdingOpponent);
    EXPECT_TRUE(RunUntil([&] { return finished; }));
}

// Stops the coroutine while it waits for the human side. Finishing that enhancement afterwards
// must not wake the build: the opponent is not asked and neither callback comes. The cells are
// there although the first callback has not been called, so that callback comes after the
// enhancements and not right after the cells are made.
TEST_F(BuildWorldEnhancements, AStoppedBuildKeepsItsCellsAndNeverCallsBack) {
    bool called = false;
    scene->StartCoroutine(CellManager::Instance().Co_ExpandCells(
        "field_enhancements", {}, [&] { called = true; }, [&] { called = true; }));
    Frames(2);
    scene->StopAllCoroutines();
    Release(holdingHuman);
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_NE(Cell(0, 0), nullptr);
    EXPECT_TRUE(holdingOpponent.Added.empty());
}

// The shipped battlefields build with their pylons and without a single error.
class ShippedBattlefields : public BuildFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag is already true
    // when the fixture is set up.
    ShippedBattlefields() { shippedData = true; }
};

TEST_P(ShippedBattlefields, BuildWithBothPylons) {
    // The real unit and cell templates are registered before the build, which creates its objects
    // from them.
    UnitManager::RegisterTemplates();
    CellManager::RegisterTemplates();
    Build(GetParam());
    EXPECT_EQ(CellManager::Instance().GetPlayerPylonCells().size(), 1u);
    EXPECT_EQ(CellManager::Instance().GetOpponentPylonCells().size(), 1u);
    EXPECT_FALSE(CellManager::Instance().GetPlayerBaseLine().empty());
    EXPECT_EQ(Errors(), 0);
}
INSTANTIATE_TEST_SUITE_P(Build, ShippedBattlefields,
                         ::testing::Values("main_battlefield_demo_fixed", "main_battlefield_demo_random"));

}  // namespace
}  // namespace battlefield_test
