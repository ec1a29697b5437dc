// Walking and teleporting through the unit's action queue.
#include <gtest/gtest.h>

#include "battlefield/PathFindStruct.h"
#include "units/MoveFixture.h"

namespace units_test {
namespace {

// Moves units across the field and checks what each move reports, where the unit ends up and which
// events its side sees. A typical test places units with Walker, starts a move that reports into
// an Order through Noting, and lets time pass with Await, RunUntil or Frames. It then compares the
// Order, the cells and the recorded events, written as event@cell. Reactions on the red side let a
// test interfere from inside an event. While a unit glides between two cells its Cell is null, and
// some tests wait for that state.
class UnitMoveTest : public MoveFixture {};

TEST_F(UnitMoveTest, WalkLeavesAndEntersEveryCellAndPaysEveryStep) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    Order order;
    walker->Move(Cell(3, 0), Noting(order));
    EXPECT_TRUE(walker->IsNowMoving());
    ASSERT_TRUE(Await(order));

    EXPECT_EQ(order.Calls, 1);
    EXPECT_EQ(walker->Cell, Cell(3, 0));
    EXPECT_EQ(Cell(3, 0)->GetUnit(), walker);
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());
    // The unit's cell and its position on the field are separate state, so both are checked; the
    // glide has to end on the cell's position within a small tolerance.
    EXPECT_NEAR(platform::Vector3::Distance(walker->transform()->position(), Cell(3, 0)->Position()), 0, 1e-3);
    EXPECT_FLOAT_EQ(order.Cost, 3);
    EXPECT_FALSE(walker->IsNowMoving());
    // Each step is one leave and one enter, so three steps give six events between the start and
    // the finish. The order matters: a cell is left before the next one is entered.
    EXPECT_EQ(places, (std::vector<std::string>{
                          "OnUnitStartMove@0,0", "OnUnitLeaveCell@0,0", "OnUnitEnterCell@1,0", "OnUnitLeaveCell@1,0",
                          "OnUnitEnterCell@2,0", "OnUnitLeaveCell@2,0", "OnUnitEnterCell@3,0",
                          "OnUnitFinishMove@3,0"}));
}

TEST_F(UnitMoveTest, BlockedCellEndsTheWalkWhereTheUnitStandsAfterTestingEachStep) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    Walker("wall", &blue, Cell(3, -1));
    // The path is given by hand so that its last step, from 2,0 to its neighbour 3,-1, runs into
    // the wall.
    std::vector<HexCell*> path{Cell(1, 0), Cell(2, 0), Cell(3, -1)};
    std::vector<std::string> collided;
    std::function<void()> release;
    Order order;
    walker->Move(path.back(), Noting(order), "",
                 [&](HexCell* cell, std::function<void()> done) {
                     collided.push_back(fmt::format("{},{}", cell->Coordinates.X, cell->Coordinates.Y));
                     // Keeping the completion function instead of calling it holds the move open,
                     // so the test can look at the unit while the collision is still being
                     // handled.
                     release = done;
                 },
                 path);
    ASSERT_TRUE(RunUntil([&] { return release != nullptr; }));
    EXPECT_EQ(collided, (std::vector<std::string>{"3,-1"}));
    EXPECT_EQ(At(walker), "2,0");
    EXPECT_EQ(order.Calls, 0) << "the move ends when the collide function completes";
    release();
    EXPECT_EQ(order.Calls, 1);
    // The steps to 1,0 and 2,0 cost one each; the refused step onto 3,-1 adds nothing.
    EXPECT_FLOAT_EQ(order.Cost, 2) << "two steps were begun";
}

TEST_F(UnitMoveTest, CollideSelectorDecidesEvenForAPassableUnit) {
    UseDataFolder(".");  // its selector "sel" accepts any single cell
    // The last argument 0 makes a unit that others do not block, and 1,0 is empty anyway, so only
    // the selector can cause the collision here.
    Unit* ghost = Walker("ghost", &red, Cell(0, 0), 0);
    std::vector<HexCell*> collided;
    Order order;
    ghost->Move(Cell(2, 0), Noting(order), "sel", [&](HexCell* cell, std::function<void()> done) {
        collided.push_back(cell);
        done();
    });
    // No frame has to pass: the first step is tested inside Move, and the collide function
    // completes at once.
    EXPECT_EQ(order.Calls, 1);
    EXPECT_EQ(collided, std::vector<HexCell*>{Cell(1, 0)});
    EXPECT_EQ(At(ghost), "0,0");
    EXPECT_FLOAT_EQ(order.Cost, 0);
}

TEST_F(UnitMoveTest, ImpassableUnitBlockedAtItsFirstCellNeverLeaves) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    Walker("wall", &blue, Cell(1, 0));
    Order order;
    // With no collide function there is nobody to complete the collision, so the move must end by
    // itself. It still raises its finish event, on the cell it started from.
    walker->Move(Cell(2, 0), Noting(order), "", nullptr, std::vector<HexCell*>{Cell(1, 0), Cell(2, 0)});
    ASSERT_TRUE(Await(order));
    EXPECT_EQ(At(walker), "0,0");
    EXPECT_FLOAT_EQ(order.Cost, 0);
    EXPECT_TRUE(Logged("OnUnitLeaveCell").empty());
    EXPECT_EQ(places.back(), "OnUnitFinishMove@0,0");

    // A passable unit walks through.
    Unit* ghost = Walker("ghost", &red, Cell(-1, 0), 0);
    Order through;
    // The path crosses the walker on 0,0 and the wall on 1,0 before it ends on the free cell 2,0.
    ghost->Move(Cell(2, 0), Noting(through), "", nullptr, std::vector<HexCell*>{Cell(0, 0), Cell(1, 0), Cell(2, 0)});
    ASSERT_TRUE(Await(through));
    EXPECT_EQ(At(ghost), "2,0");
}

TEST_F(UnitMoveTest, CannotMoveMidGlideEndsTheGlideAndStopsOnThatCell) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    // A step lasts one over the velocity, here 1 / 10 of a second, which leaves time to catch the
    // unit between two cells.
    walker->ConfigLine->MoveVelocity = MyFloat::From(10);
    Order order;
    walker->Move(Cell(3, 0), Noting(order));
    ASSERT_TRUE(RunUntil([&] { return walker->Cell == nullptr; }));
    // Stopping splits the move in two: the report comes inside this call, while the glide already
    // begun runs on until the unit has a cell again.
    walker->SetCanMove(false);
    EXPECT_EQ(order.Calls, 1) << "a stopped move reports at once";
    EXPECT_EQ(walker->Cell, nullptr) << "the glide under way goes on";
    ASSERT_TRUE(RunUntil([&] { return walker->Cell != nullptr; }));
    // The extra frames would reveal a further step towards 2,0 or a second report.
    Frames(20);
    EXPECT_EQ(At(walker), "1,0");
    // The cost is 1 although the report came before the arrival, because a step is paid when it
    // begins.
    EXPECT_FLOAT_EQ(order.Cost, 1);
    EXPECT_EQ(order.Calls, 1);
    EXPECT_FALSE(walker->GetCanMove());
    walker->SetCanMove(true);
    EXPECT_TRUE(walker->GetCanMove());
}

TEST_F(UnitMoveTest, UnitRemovedMidGlideReportsItsMoveOnce) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    walker->ConfigLine->MoveVelocity = MyFloat::From(10);
    Order order;
    walker->Move(Cell(3, 0), Noting(order));
    Frames(2);
    ASSERT_EQ(walker->Cell, nullptr);
    // The queue is cleared before the object is destroyed, and the move has to report exactly once
    // over both calls. The checks afterwards read only the order and the cells, not the removed
    // unit.
    walker->ActionContainer.Clear();  // as the death chain does
    Factory::Instance().Destroy(walker->transform());
    Frames(30);
    EXPECT_EQ(order.Calls, 1);
    // A glide that outlived its unit would show up here as an occupied cell on the path.
    for (int x = 1; x <= 3; ++x) EXPECT_TRUE(Cell(x, 0)->IsEmpty());
}

TEST_F(UnitMoveTest, StopWhileLeavingStillCarriesTheUnitOntoTheNextCell) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    // The reaction stops the unit at the most delicate moment, after the step has begun and before
    // the next cell is entered. Dropping the step there would leave the unit without a cell.
    red.Reactions["OnUnitLeaveCell"] = [](Unit* unit) { unit->SetCanMove(false); };
    Order order;
    walker->Move(Cell(3, 0), Noting(order));
    // The first cell is left inside Move itself, so the stop and its report have happened before
    // any frame runs.
    EXPECT_EQ(order.Calls, 1);
    Frames(20);
    EXPECT_EQ(At(walker), "1,0") << "never left between two cells";
    EXPECT_EQ(Cell(1, 0)->GetUnit(), walker);
}

TEST_F(UnitMoveTest, ChangedPathIsWalkedInsteadAndReportsOnce) {
    for (bool isMidGlide : {true, false}) {
        SCOPED_TRACE(isMidGlide ? "mid-glide" : "on a cell");
        Unit* walker = Walker(isMidGlide ? "glider" : "stander", &red, Cell(0, 0));
        // The new path starts next to 1,0. That suits both rounds: the glider is already on its
        // way to 1,0 when the path changes, and the stander has just entered it.
        std::vector<HexCell*> newPath{Cell(1, 1), Cell(1, 2)};
        bool isChanged = false;
        red.Reactions["OnUnitEnterCell"] = [&](Unit* unit) {
            // The reaction does nothing in the mid-glide round, where the path is changed from
            // outside, and otherwise acts once, on entering 1,0.
            if (isMidGlide || isChanged || unit->Cell != Cell(1, 0)) return;
            isChanged = true;
            unit->ChangeMovingPathNow(newPath);
        };
        places.clear();
        Order order;
        walker->Move(Cell(3, 0), Noting(order));
        // Move has already taken the unit off 0,0 by now, so the change arrives during the glide
        // to 1,0, which is still completed first.
        if (isMidGlide) walker->ChangeMovingPathNow(newPath);
        ASSERT_TRUE(Await(order));
        Frames(5);
        EXPECT_EQ(order.Calls, 1);
        EXPECT_EQ(At(walker), "1,2");
        std::vector<std::string> entered;
        // Searching backwards from position 0 is a test for the prefix. The prefix is 16
        // characters long, so "OnUnitEnterCell@1,0" leaves "1,0".
        for (const auto& p : places)
            if (p.rfind("OnUnitEnterCell@", 0) == 0) entered.push_back(p.substr(16));
        EXPECT_EQ(entered, (std::vector<std::string>{"1,0", "1,1", "1,2"}));
        // Both rounds end on 1,2, so the first unit has to leave the field before the second one
        // walks there.
        walker->ChangeCellInstantly(nullptr);
    }
}

TEST_F(UnitMoveTest, QueuedMovesRunInOrderEachPlannedFromWhereTheLastEnded) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    Order first, second;
    walker->Move(Cell(2, 0), Noting(first));
    walker->Move(Cell(2, -2), Noting(second));
    ASSERT_TRUE(Await(first));
    EXPECT_EQ(second.Calls, 0);
    ASSERT_TRUE(Await(second));
    EXPECT_EQ(first.Start, Cell(0, 0));
    // The start cell is the proof here, not the cost: 2,-2 is two steps away from 0,0 as well as
    // from 2,0, so a path planned too early would cost 2 as well.
    EXPECT_EQ(second.Start, Cell(2, 0));
    EXPECT_EQ(At(walker), "2,-2");
    EXPECT_FLOAT_EQ(second.Cost, 2);
}

struct VanishedCase {
    const char* name;
    EUnitMoveType moveType;
};

TEST_F(UnitMoveTest, MoveWithoutDestinationOrUnitEndsAtOnceAndTheQueueGoesOn) {
    for (auto c : {VanishedCase{"walk", EUnitMoveType::Walk}, VanishedCase{"teleport", EUnitMoveType::Teleport}}) {
        SCOPED_TRACE(c.name);
        Unit* unit = Walker(std::string("u_") + c.name, &red, Cell(0, 0), 0);
        unit->MoveType = c.moveType;
        Order gone, next;
        unit->Move(nullptr, Noting(gone));
        unit->Move(Cell(1, 0), Noting(next));
        // The move without a destination ends inside its own call, before any frame, and must not
        // hold up the move queued behind it. The same count is checked again once that move is
        // done.
        EXPECT_EQ(gone.Calls, 1);
        ASSERT_TRUE(Await(next));
        EXPECT_EQ(gone.Calls, 1);
        EXPECT_EQ(At(unit), "1,0");
        unit->ChangeCellInstantly(nullptr);
    }

    // The unit itself gone before its action starts.
    ActionContainer queue;
    // The handle itself exists but holds no unit, so the actions have to look inside it and not
    // only test the handle.
    auto vanished = std::make_shared<MonoPointer<Unit>>(nullptr);
    Order walk, teleport, after;
    queue.AddAction(std::make_shared<MoveAction>(nullptr, nullptr, nullptr, Noting(walk), vanished, Cell(1, 0)->Pointer,
                                                 nullptr, "", nullptr, std::nullopt));
    queue.AddAction(std::make_shared<TeleportAction>(nullptr, nullptr, nullptr, Noting(teleport), vanished,
                                                     Cell(1, 0)->Pointer));
    // Unit and destination are both missing here. Each action ends while it is being added, so the
    // queue is free again for the next one and empty at the end.
    queue.AddAction(std::make_shared<TeleportAction>(nullptr, nullptr, nullptr, Noting(after), vanished, nullptr));
    EXPECT_EQ(walk.Calls, 1);
    EXPECT_EQ(teleport.Calls, 1);
    EXPECT_EQ(after.Calls, 1);
    EXPECT_TRUE(queue.ActionList.empty());
}

TEST_F(UnitMoveTest, TeleportLeavesAndArrivesAtOnceWithItsDistance) {
    Unit* jumper = Walker("jumper", &red, Cell(0, 0));
    jumper->MoveType = EUnitMoveType::Teleport;
    Order order;
    // The path through 1,0 has no influence on a teleport: no event names that cell, and the unit
    // lands on the destination without a frame passing.
    jumper->Move(Cell(3, -1), Noting(order), "", nullptr, std::vector<HexCell*>{Cell(1, 0)});
    EXPECT_EQ(order.Calls, 1);
    EXPECT_EQ(At(jumper), "3,-1");
    EXPECT_NEAR(platform::Vector3::Distance(jumper->transform()->position(), Cell(3, -1)->Position()), 0, 1e-3);
    // The distance counts cells, not steps walked: from 0,0 to 3,-1 the differences along the
    // three hex axes are 3, 1 and 2, and the largest counts.
    EXPECT_FLOAT_EQ(order.Distance, 3);
    EXPECT_FALSE(jumper->IsNowMoving());
    EXPECT_EQ(places, (std::vector<std::string>{"OnUnitStartTeleport@0,0", "OnUnitLeaveCell@0,0",
                                                "OnUnitEnterCell@3,-1", "OnUnitFinishTeleport@3,-1"}));
}

TEST_F(UnitMoveTest, StoppedTeleportStillReportsItsDestination) {
    Unit* jumper = Walker("jumper", &red, Cell(0, 0));
    red.Reactions["OnUnitStartTeleport"] = [](Unit* unit) { unit->StopMoveAction(); };
    int finished = 0, stopped = 0, finals = 0;
    // Building the action by hand gives each way of ending its own counter. A stop from within the
    // start event runs the finished, stopped and final callbacks once each, although the unit
    // never leaves 0,0.
    jumper->ActionContainer.AddAction(std::make_shared<TeleportAction>(
        nullptr, [&](ActionBase*) { ++finished; }, [&](ActionBase*) { ++stopped; }, [&](ActionBase*) { ++finals; },
        jumper->Pointer, Cell(2, 0)->Pointer));
    EXPECT_EQ(At(jumper), "0,0");
    EXPECT_EQ(Logged("OnUnitFinishTeleport"), (std::vector<std::string>{"red(jumper):OnUnitFinishTeleport"}));
    EXPECT_EQ(places.back(), "OnUnitFinishTeleport@0,0");
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(UnitMoveTest, StartFromATacticalLocationAddsItsOwnStartEvent) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    Cell(0, 0)->IsTacticalLocation = true;
    Order order;
    walker->Move(Cell(1, 0), Noting(order));
    ASSERT_TRUE(Await(order));
    // This must end the test on a short log, because the next lines index the first two entries.
    // The general start event comes before the special one.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "red(walker):OnUnitStartMove");
    EXPECT_EQ(log[1], "red(walker):OnUnitStartMoveFromTacticalLocation");
}

TEST_F(UnitMoveTest, GlideTakesOneOverTheVelocityAndASlowOrStillUnitStillArrives) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    // Frames of 0.1 seconds and a velocity of 2 make a step last 0.5 seconds, or five frames. Four
    // frames are too few, and seven in all leave some room for rounding.
    SetDelta(0.1f);
    walker->ConfigLine->MoveVelocity = MyFloat::From(2);
    Order order;
    walker->Move(Cell(1, 0), Noting(order));
    Frames(4);
    EXPECT_EQ(order.Calls, 0) << "half a second per cell";
    Frames(3);
    EXPECT_EQ(order.Calls, 1);

    // One over a velocity of zero is no usable duration, so this case needs its own handling for
    // the walk to end at all.
    walker->ConfigLine->MoveVelocity = MyFloat::From(0);
    Order still;
    walker->Move(Cell(2, 0), Noting(still));
    ASSERT_TRUE(Await(still));
    EXPECT_EQ(At(walker), "2,0");
}

TEST_F(UnitMoveTest, FixedRotationGlidesWithoutTurning) {
    Unit* walker = Walker("walker", &red, Cell(0, 0));
    walker->ConfigLine->AngleVelocity = MyFloat::From(90);
    walker->AddProperty("IsFixedRotationWhenMove", true);
    platform::Vector3 facing = walker->transform()->forward();
    Order order;
    walker->Move(Cell(0, 2), Noting(order));
    ASSERT_TRUE(Await(order));
    EXPECT_NEAR(platform::Vector3::Angle(walker->transform()->forward(), facing), 0, 1e-3);

    walker->RemoveProperty("IsFixedRotationWhenMove");
    Order turning;
    walker->Move(Cell(2, 0), Noting(turning));
    ASSERT_TRUE(Await(turning));
    // The comparison is with the facing from before both walks, so it shows that turning resumes
    // once the property is gone.
    EXPECT_GT(platform::Vector3::Angle(walker->transform()->forward(), facing), 1);
}

struct CanMoveCase {
    const char* name;
    EUnitMoveType moveType;
    int speed;
    std::vector<const char*> properties;
    bool expected;
};

// A block of the unit's own kind of movement wins over everything, even forced movement; a block
// of the other kind is ignored. Without a block, either speed left or forced movement is enough.
TEST_F(UnitMoveTest, CanMoveNeedsSpeedOrForcedMovementAndNoBlockOfItsKind) {
    const CanMoveCase cases[] = {
        {"speed left", EUnitMoveType::Walk, 2, {}, true},
        {"no speed", EUnitMoveType::Walk, 0, {}, false},
        {"no speed, forced", EUnitMoveType::Walk, 0, {"IsForcedMovement"}, true},
        {"cannot move", EUnitMoveType::Walk, 2, {"IsCannotMove"}, false},
        {"forced but cannot move", EUnitMoveType::Walk, 0, {"IsForcedMovement", "IsCannotMove"}, false},
        {"walker that cannot teleport", EUnitMoveType::Walk, 2, {"IsCannotTeleport"}, true},
        {"teleporter that cannot move", EUnitMoveType::Teleport, 2, {"IsCannotMove"}, true},
        {"teleporter that cannot teleport", EUnitMoveType::Teleport, 2, {"IsCannotTeleport"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unit* unit = Walker(c.name, &red, Cell(0, 0), 0);
        unit->MoveType = c.moveType;
        unit->UnitSpeed->SetValue(c.speed);
        for (const char* p : c.properties) unit->AddProperty(p, true);
        EXPECT_EQ(unit->GetCanMove(), c.expected);
        // Every case places its unit on 0,0, so the cell has to be freed for the next one.
        unit->ChangeCellInstantly(nullptr);
    }
}

}  // namespace
}  // namespace units_test
