// Revealing cells of a mine-killer stage: the flood fill over empty cells, stopping at numbered ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;

// Each test reveals a cell through the fog manager, then counts cells clear for the human side and
// calls of the end callback.
class Mines : public BattlefieldFixture {
protected:
    // A field of radius 2 under fog with mines on the given cells and their numbers counted.
    void Field(const V& mines) {
        BuildField(2, {}, true);
        for (AxialCoordinates c : mines) AddUnit("mine", &opponent, Cell(c.X, c.Y));
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber);
        CoverAllWithFog();
        human.PlayerStateID = "state_idle";
    }
    // False both for a coordinate without a sweeper and for a sweeper that is not showing, so a
    // false result does not tell the two apart.
    bool Clear(AxialCoordinates c) {
        FogSweeper* tile = FogOfWarManager::Instance().GetSweeper(c);
        return tile && tile->IsShow();
    }
    int ClearCells() {
        int n = 0;
        for (auto& [c, cell] : *CellManager::Instance().AllCells) n += !cell->IsCoveredByFog(&human);
        return n;
    }
    // The callback only counts, so a test can tell a reveal that ended once from one that never
    // ended or ended twice.
    void Reveal(int x, int y) {
        FogOfWarManager::Instance().RevealMineCell(Cell(x, y), [this] { ++finished; });
    }
    int finished = 0;
};

TEST_F(Mines, AnEmptyCellOpensItsAreaAndNumberedRimOneCellAfterAnother) {
    Field({{2, -2}});
    ASSERT_TRUE(Cell(-2, 0)->IsEmptyMineCell());
    SetDelta(0.01f);
    Reveal(-2, 0);
    // At 0.01 a frame the three counts are taken near 0.05, 0.15 and 0.25 seconds, and each
    // expects exactly one more clear cell than the last.
    Frames(5);
    EXPECT_EQ(ClearCells(), 1);
    EXPECT_EQ(human.PlayerStateID, "state_wait") << "the human side waits while cells open";
    Frames(10);
    EXPECT_EQ(ClearCells(), 2);
    Frames(10);
    EXPECT_EQ(ClearCells(), 3);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 1000));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(human.PlayerStateID, "state_idle");

    for (auto& [c, cell] : *CellManager::Instance().AllCells)
        EXPECT_EQ(cell->IsCoveredByFog(&human), c == AxialCoordinates({2, -2})) << c.X << "," << c.Y;
    // The fog edge follows the opened area one coordinate past the battlefield.
    EXPECT_TRUE(Clear({-3, 0}) && Clear({0, 3}) && Clear({3, -2}));
    // The only battlefield cell next to (3,-3) is the mine at (2,-2), which stays covered.
    EXPECT_FALSE(Clear({3, -3})) << "beside the mine alone nothing opens";
    EXPECT_FALSE(Clear({-4, 0}));
}

TEST_F(Mines, ANumberedCellOpensOnlyItselfAndTheCoordinatesOffTheBattlefieldBesideIt) {
    Field({{1, -2}});
    ASSERT_TRUE(Cell(2, -2)->IsAdjacentMineCell());
    Reveal(2, -2);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    // The neighbours (2,-1) and (1,-1) are on the field and must stay covered, hence a count of
    // one.
    EXPECT_EQ(ClearCells(), 1);
    EXPECT_FALSE(Cell(2, -2)->IsCoveredByFog(&human));
    EXPECT_TRUE(Clear({3, -2}) && Clear({3, -3}) && Clear({2, -3}));
}

TEST_F(Mines, AMineCellOpensAloneAndAClearCellOpensNothing) {
    Field({{0, 0}});
    Reveal(0, 0);
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(ClearCells(), 1);
    Reveal(0, 0);
    Frame();
    EXPECT_EQ(finished, 2) << "a cell already clear ends at once";
    EXPECT_EQ(ClearCells(), 1);
}

TEST_F(Mines, WithoutAHumanSideOnlyTheCallbackRuns) {
    Field({{0, 0}});
    PlayerManager::Instance().PlayerList = {&opponent, &neutral};
    Reveal(1, 1);
    // Checked before any frame runs: the callback has to come from within the call itself. The 30
    // frames after it would expose a cell opening late.
    EXPECT_EQ(finished, 1);
    Frames(30);
    EXPECT_EQ(ClearCells(), 0);
}

}  // namespace
}  // namespace battlefield_test
