// Leaving and entering cells: the cell slots and the events about cells, tactical locations,
// nearby units and attack ranges.
#include <gtest/gtest.h>

#include "units/MoveFixture.h"

namespace units_test {
namespace {

class CellEntryTest : public MoveFixture {
protected:
    void SetUp() override {
        MoveFixture::SetUp();
        ship = Walker("ship", &blue, Cell(3, 0));
        ship->ConfigLine->IsShip = MyBool::From(true);
    }

    // Radius and attack-range events only, in order.
    std::vector<std::string> NearbyEvents() const {
        std::vector<std::string> found;
        for (const auto& line : log)
            if (line.find("Radius|") != std::string::npos || line.find("AttackRange") != std::string::npos)
                found.push_back(line);
        return found;
    }

    Unit* ship = nullptr;
};

TEST_F(CellEntryTest, EnteringNearAnEnemyShipRaisesEachRadiusFormWithTheShipsAnswer) {
    Unit* scout = Walker("scout", &red, Cell(-1, 0));
    int calls = 0;
    scout->EnterCell(Cell(0, 0), [&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.front(), "red(scout):OnUnitEnterCell");
    EXPECT_EQ(NearbyEvents(), (std::vector<std::string>{
                                  "red(scout):OnUnitEnterEnemyRadius|3",
                                  "blue(ship):OnEnemyEnterUnitRadius|3",
                                  "red(scout):OnUnitEnterEnemyRadius|3|IsShip|IsNotTrap",
                                  "blue(ship):OnEnemyEnterUnitRadius|3|IsNotShip|IsNotTrap",
                                  "red(scout):OnUnitEnterEnemyRadius|3|row_ship",
                                  "blue(ship):OnEnemyEnterUnitRadius|3|row_scout",
                              }));
    EXPECT_EQ(Cell(0, 0)->GetUnit(), scout);
    EXPECT_NEAR(platform::Vector3::Distance(scout->transform()->position(), Cell(0, 0)->Position()), 0, 1e-3);
}

struct SidesCase {
    const char* name;
    EPlayerOwnership other;
    const char* mine;
    const char* theirs;
};

TEST_F(CellEntryTest, FriendsUseTheFriendNamesAndTheNeutralSideCountsAsAnEnemy) {
    const SidesCase cases[] = {
        {"friend", EPlayerOwnership::Player, "red(scout):OnUnitEnterFriendRadius|1", "red(other):OnFriendEnterUnitRadius|1"},
        {"neutral", EPlayerOwnership::Neutral, "red(scout):OnUnitEnterEnemyRadius|1",
         "grey(other):OnEnemyEnterUnitRadius|1"},
    };
    ship->ChangeCellInstantly(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player* side = c.other == EPlayerOwnership::Player ? static_cast<Player*>(&red) : &grey;
        Unit* other = Walker("other", side, Cell(1, 0));
        Unit* scout = Walker("scout", &red, Cell(-1, 0));
        log.clear();
        scout->ChangeCell(Cell(0, 0), nullptr);
        auto nearby = NearbyEvents();
        ASSERT_EQ(nearby.size(), 6u);
        EXPECT_EQ(nearby[0], c.mine);
        EXPECT_EQ(nearby[1], c.theirs);
        other->ChangeCellInstantly(nullptr);
        scout->ChangeCellInstantly(nullptr);
    }
}

TEST_F(CellEntryTest, WalkRaisesTheRadiusEventsAtEveryCellOfItsPath) {
    Unit* scout = Walker("scout", &red, Cell(-3, 0));
    Order order;
    scout->Move(Cell(0, 0), Noting(order));
    ASSERT_TRUE(Await(order));
    EXPECT_EQ(Logged("OnUnitEnterEnemyRadius|"),
              (std::vector<std::string>{"red(scout):OnUnitEnterEnemyRadius|5", "red(scout):OnUnitEnterEnemyRadius|5|IsShip|IsNotTrap",
                                        "red(scout):OnUnitEnterEnemyRadius|5|row_ship",
                                        "red(scout):OnUnitEnterEnemyRadius|4", "red(scout):OnUnitEnterEnemyRadius|4|IsShip|IsNotTrap",
                                        "red(scout):OnUnitEnterEnemyRadius|4|row_ship",
                                        "red(scout):OnUnitEnterEnemyRadius|3", "red(scout):OnUnitEnterEnemyRadius|3|IsShip|IsNotTrap",
                                        "red(scout):OnUnitEnterEnemyRadius|3|row_ship"}));
}

TEST_F(CellEntryTest, EnteringAnotherUnitsAttackRangeFollowsTheRadiusEvents) {
    auto gun = Row({1, 1, 1, 1});  // reaches 3 cells
    gun->IsVisualWeapon = MyBool::From(true);
    gun->IsIgnoreSniperSign = MyBool::From(false);
    Arm(ship, gun);
    ship->CommandPointList.clear();  // attack points are ignored for the range
    Unit* scout = Walker("scout", &red, Cell(-1, 0));
    scout->Health = std::make_unique<Durable>(10);
    scout->ChangeCell(Cell(0, 0), nullptr);
    auto nearby = NearbyEvents();
    ASSERT_EQ(nearby.size(), 8u);
    EXPECT_EQ(nearby[6], "red(scout):OnUnitEnterAnotherAttackRange");
    EXPECT_EQ(nearby[7], "blue(ship):OnAnotherEnterUnitAttackRange");

    log.clear();
    scout->ChangeCell(Cell(-1, 0), nullptr);
    EXPECT_EQ(NearbyEvents().size(), 6u) << "out of the ship's reach at distance 4";
}

TEST_F(CellEntryTest, LeavingATacticalLocationRaisesBothPairsWhileStillOnTheCell) {
    Unit* scout = Walker("scout", &red, Cell(0, 0));
    Cell(0, 0)->IsTacticalLocation = true;
    int calls = 0;
    scout->LeaveCell([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(places, (std::vector<std::string>{"OnUnitLeaveCell@0,0", "OnUnitLeaveTacticalLocation@0,0"}));
    EXPECT_EQ(scout->Cell, nullptr);
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());

    places.clear();
    scout->LeaveCell([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "without a cell it only calls back";
    EXPECT_TRUE(places.empty());

    scout->EnterCell(Cell(0, 0), nullptr, false);
    ASSERT_GE(places.size(), 2u);
    EXPECT_EQ(places[0], "OnUnitEnterCell@0,0");
    EXPECT_EQ(places[1], "OnUnitEnterTacticalLocation@0,0");
}

TEST_F(CellEntryTest, UnitDyingOnArrivalSkipsTheRestAndStillCallsBack) {
    Unit* scout = Walker("scout", &red, Cell(-1, 0));
    red.Reactions["OnUnitEnterCell"] = [](Unit* unit) { unit->ChangeCellInstantly(nullptr); };
    int calls = 0;
    scout->EnterCell(Cell(0, 0), [&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(NearbyEvents().empty());
}

TEST_F(CellEntryTest, FinishMoveNamesTheDestinationAndItsTacticalLocation) {
    Cell(1, 0)->IsTacticalLocation = true;
    Unit* scout = Walker("scout", &red, Cell(1, 0));
    int calls = 0;
    scout->FinishMove(Cell(1, 0)->Pointer, true, [&] { ++calls; });
    scout->FinishTeleport(Cell(0, 0)->Pointer, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"red(scout):OnUnitFinishMove", "red(scout):OnUnitFinishMoveToTacticalLocation",
                                             "red(scout):OnUnitFinishTeleport"}));
}

TEST_F(CellEntryTest, InstantChangeMovesTheSlotsWithoutEvents) {
    Unit* scout = Walker("scout", &red, Cell(0, 0));
    log.clear();
    scout->ChangeCellInstantly(Cell(1, 0));
    EXPECT_EQ(Cell(1, 0)->GetUnit(), scout);
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());
    scout->ChangeCellInstantly(nullptr);
    EXPECT_EQ(scout->Cell, nullptr);
    EXPECT_TRUE(Cell(1, 0)->IsEmpty());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace units_test
