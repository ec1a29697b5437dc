// Effects on a unit that push, move, turn, hide, hand over and select it, and change its move rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/TernaryBool.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "effects/EffectFlowFixture.h"
#include "platform/text/Format.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "units/ViewRadius.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Wraps a plain bool for the row's optional flags. Both true and false count as a set value here,
// so a test that wants a flag left alone does not assign the field.
std::shared_ptr<TernaryBool> Ternary(bool value) {
    auto t = std::make_shared<TernaryBool>();
    t->SubValue = MyBool::From(value);
    return t;
}
// Builds the text list a PushBack takes: the selector's id comes first and the number of cells,
// written as text, second.
std::vector<MyStringPtr> Texts(std::initializer_list<const char*> texts) {
    std::vector<MyStringPtr> out;
    for (const char* t : texts) out.push_back(MyString::From(t));
    return out;
}

// Gives the tests the two ray selectors, a ship that can walk, and helpers that read back where it
// stands and what was heard.
class UnitMovement : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        // From the unit's cell straight along the first axis, over the field's edge at radius 2.
        AddSelector("ray3", [](ItemConfigSelector& s) {
            s.IsRay = MyBool::From(true);
            s.IsRayEndWithVoidCell = MyBool::From(true);
            s.RayLength = MyInt::From(3);
        });
        // The length counts the unit's own cell, so 2 reaches one neighbour. The offset of 3
        // points the ray opposite to ray3: from (1,0) it gives (1,-1).
        AddSelector("back1", [](ItemConfigSelector& s) {
            s.IsRay = MyBool::From(true);
            s.RayLength = MyInt::From(2);
            s.RotationOffset = MyInt::From(3);
        });
    }

    // Registers a selector under the same id the row carries, so effect rows can name it in their
    // text fields. The callback fills the row before it enters the table.
    static void AddSelector(const std::string& id, const std::function<void(ItemConfigSelector&)>& fill) {
        auto row = std::make_shared<ItemConfigSelector>();
        row->ID = id;
        fill(*row);
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(id, row);
    }

    // An enemy ship that walks a cell per frame.
    Unit* Ship(const std::string& name, HexCell* cell, Player* owner = nullptr) {
        // With no owner given the ship belongs to the opponent, which is why most expected log
        // lines start with "opponent(ship)".
        Unit* unit = MakeUnit(name, owner ? owner : &opponent, cell, 10);
        // The facing tests measure from the transform, so it has to stand where the unit's cell
        // is.
        unit->transform()->SetPosition(cell->Position());
        unit->UnitSpeed = std::make_unique<Speed>();
        // The speed cases count from this 2; changing it shifts their expected values.
        unit->UnitSpeed->SetValue(2);
        unit->ConfigLine->MoveVelocity = MyFloat::From(60);
        // Records the side the ship starts on. The hand-over test expects the unit to be back with
        // that side after release.
        unit->OriginalOwner = unit->Owner;
        return unit;
    }

    // The collision and border events heard so far.
    Strings Collisions() const {
        // Filters by the text "Collide", which both collision events contain, and so drops the
        // start and finish lines of the walk. The order of the log is kept.
        Strings heard;
        for (const auto& line : log)
            if (line.find("Collide") != std::string::npos) heard.push_back(line);
        return heard;
    }

    // Gives the cell as "x,y", or "none" for a unit that has left the field, so a failed
    // comparison prints readably and a missing cell is not dereferenced.
    static std::string At(const Unit* unit) {
        return unit->Cell ? fmt::format("{},{}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y)
                          : "none";
    }
    // The limit of 600 makes a step that hangs fail the test instead of blocking it. Holding the
    // step by reference also works for Ends(OnUnit(...)), because the temporary lives until the
    // whole expression is done.
    bool Ends(const platform::RoutineHandle& step) {
        return RunUntil([&] { return !step.IsRunning(); }, 600);
    }
};

// From (0,0) the ray offers two cells ahead, (0,1) and (0,2), while the row asks for 3. The unit
// walks the two, and the missing third is what raises the border event.
TEST_F(UnitMovement, PushWalksTheSelectedCellsThenTheOwnerAndTheBuffsHearTheMapBorder) {
    Unit* ship = Ship("ship", Cell(0, 0));
    HearEvents(ship, {"OnUnitCollideWithMapBorder", "OnUnitCollideWithCell"});
    // A count of 2 rather than 1 shows that the push lifts the whole hold and later restores the
    // full number, not just one.
    ship->AddProperties("IsCannotMove", 2);
    auto row = Row("push", "Unit");
    row->PushBack = Texts({"ray3", "3", ""});

    auto step = OnUnit("push", ship);
    // This has to be read before the frames run on: the push is still under way here, so the
    // temporary properties can be seen.
    EXPECT_TRUE(step.IsRunning()) << "the step waits for the push";
    EXPECT_TRUE(ship->IsPropertyExist("IsForcedMovement"));
    EXPECT_FALSE(ship->IsPropertyExist("IsCannotMove")) << "a pushed unit moves whatever holds it";
    ASSERT_TRUE(Ends(step));

    EXPECT_EQ(At(ship), "0,2");
    EXPECT_EQ(Collisions(), (Strings{"opponent(ship):OnUnitCollideWithMapBorder",
                                     "buff(ship):OnUnitCollideWithMapBorder"}));
    EXPECT_EQ(log.front(), "opponent(ship):OnUnitStartMove");
    // The last two log lines are the border event for the owner and for the buff, so the third
    // from the end is what came right before them.
    EXPECT_EQ(log[log.size() - 3], "opponent(ship):OnUnitFinishMove")
        << "the border comes once the walk is over";
    // The hold set aside for the push comes back with its old count, while the properties the push
    // added for itself return to 0.
    EXPECT_EQ(ship->PropertiesDict["IsCannotMove"], 2);
    for (const char* name : {"IsFixedRotationWhenMove", "IsForcedMovement", "IsDisarmed"})
        EXPECT_EQ(ship->PropertiesDict[name], 0) << name;
    EXPECT_TRUE(ship->ActionContainer.ActionList.empty());
    EXPECT_TRUE(errors.empty());
}

// On (0,2) the ray has no field cell ahead. Expecting 1 leaves one cell missing, so the border is
// heard; expecting 0 leaves none missing, so nothing is.
TEST_F(UnitMovement, PushWithoutACellRaisesTheBorderOnlyWhenCellsWereExpected) {
    struct Case {
        const char* expected;
        Strings heard;
    };
    const Case cases[] = {
        {"1", {"opponent(ship):OnUnitCollideWithMapBorder", "buff(ship):OnUnitCollideWithMapBorder"}},
        {"0", {}},
    };
    Unit* ship = Ship("ship", Cell(0, 2));
    HearEvents(ship, {"OnUnitCollideWithMapBorder"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The ship is shared by both cases, so lines heard in the first would otherwise be
        // compared in the second.
        log.clear();
        auto row = Row(std::string("edge") + c.expected, "Unit");
        row->PushBack = Texts({"ray3", c.expected, ""});
        ASSERT_TRUE(Ends(OnUnit(row->ID, ship)));
        EXPECT_EQ(At(ship), "0,2");
        // The whole log is compared, not just the collisions, so a start or finish line from a
        // walk of no cells would fail here too.
        EXPECT_EQ(log, c.heard);
        EXPECT_FALSE(ship->IsPropertyExist("IsForcedMovement"));
    }
}

// Two cells are asked for and two lie ahead, so the border plays no part. The second is taken, and
// the ship ends on (0,1), the last free cell before it.
TEST_F(UnitMovement, PushedUnitStopsBeforeAUnitInItsWayAndBothHearTheCollision) {
    Unit* ship = Ship("ship", Cell(0, 0));
    // Stands on the second cell of the push, so one step is still possible before the collision.
    Ship("wall", Cell(0, 2));
    HearEvents(ship, {"OnUnitCollideWithMapBorder", "OnUnitCollideWithCell"});
    auto row = Row("shove", "Unit");
    row->PushBack = Texts({"ray3", "2", ""});
    ASSERT_TRUE(Ends(OnUnit("shove", ship)));
    EXPECT_EQ(At(ship), "0,1");
    EXPECT_EQ(Collisions(),
              (Strings{"opponent(ship):OnUnitCollideWithCell", "buff(ship):OnUnitCollideWithCell"}));
    EXPECT_FALSE(ship->IsPropertyExist("IsDisarmed"));
}

// Each row carries one unusable text and one good velocity change. The good one proves that the
// report does not cut the pass short.
TEST_F(UnitMovement, BadPushOrSelectorIsReportedAgainstTheRowAndTheStepGoesOn) {
    struct Case {
        std::vector<MyStringPtr> push;
        const char* field;
    };
    // In order: a selector id that is not in the table, a count that is not a number, and a list
    // that lacks its count.
    const Case cases[] = {
        {Texts({"nowhere", "2", ""}), "PushBack"},
        {Texts({"ray3", "two", ""}), "PushBack"},
        {Texts({"ray3"}), "PushBack"},
    };
    Unit* ship = Ship("ship", Cell(0, 0));
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i);
        errors.clear();
        auto row = Row(fmt::format("bad{}", i++), "Unit");
        row->PushBack = c.push;
        row->AddUnitMoveVelocity = MyString::From("+1");
        // The ship is reused, so its extra velocity grows by one per case. Comparing with the
        // value read just before keeps the cases independent.
        const float before = ship->ExtraMoveVelocity;
        ASSERT_TRUE(Ends(OnUnit(row->ID, ship)));
        // Exactly one report is expected per row, naming both the row and the field, so a bad
        // entry can be found in the tables.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(row->ID), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_EQ(At(ship), "0,0");
        EXPECT_FLOAT_EQ(ship->ExtraMoveVelocity, before + 1) << "the later action still ran";
    }
    errors.clear();
    // A selector that cannot be found is reported in the same way for a field other than PushBack.
    auto face = Row("face_nowhere", "Unit");
    face->MakeUnitFaceToCell = MyString::From("nowhere");
    ASSERT_TRUE(Ends(OnUnit("face_nowhere", ship)));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("MakeUnitFaceToCell"), std::string::npos) << errors[0];
}

TEST_F(UnitMovement, MoveAlongCellsRemembersItsSelectorForALaterDash) {
    // Starting at (0,-2) leaves room for two dashes of two cells each: ray3 counts the unit's own
    // cell, so the first ends on (0,0) and the second on (0,2).
    Unit* ship = Ship("ship", Cell(0, -2));
    auto again = Row("again", "Unit");
    again->MakeUnitMoveAlongCells = MyString::From("-");
    ASSERT_TRUE(Ends(OnUnit("again", ship)));
    EXPECT_EQ(At(ship), "0,-2") << "without a marker \"-\" does nothing";
    EXPECT_EQ(ship->GetPropertyStartWith("MakeUnitMoveAlongCells"), "");

    auto along = Row("along", "Unit");
    along->MakeUnitMoveAlongCells = MyString::From("ray3");
    ASSERT_TRUE(Ends(OnUnit("along", ship)));
    EXPECT_EQ(At(ship), "0,0");
    // The selector's id is kept as part of a property name after the bar. A later "-" finds it by
    // the prefix "MakeUnitMoveAlongCells".
    EXPECT_EQ(ship->PropertiesDict["MakeUnitMoveAlongCells|ray3"], 1);

    ASSERT_TRUE(Ends(OnUnit("again", ship)));
    EXPECT_EQ(At(ship), "0,2") << "a fresh selection of the remembered selector";
    // The dash by "-" reads the marker without adding to it, so the count stays 1 rather than 2.
    EXPECT_EQ(ship->PropertiesDict["MakeUnitMoveAlongCells|ray3"], 1);
}

// The first order leads from (0,0) over (1,0) to (2,0). On (1,0) the buff fires the swerve row,
// whose back1 ray leads to (1,-1), and the rest of the first path is dropped.
TEST_F(UnitMovement, MoveAlongCellsOnAWalkingUnitReplacesItsPathWithoutWaiting) {
    Unit* ship = Ship("ship", Cell(0, 0));
    auto row = Row("swerve", "Unit");
    row->MakeUnitMoveAlongCells = MyString::From("back1");
    // Where the walk enters its first cell, the unit stands there while its walk runs.
    bool isStepRunning = true;
    auto buff = std::make_shared<Buff>(ship->Pointer, "swerve_on_enter");
    buff->ConfigLine = std::make_shared<ItemConfigBuff>();
    // Names the event the buff reacts to. The entry has no effects of its own; the test's callback
    // below does the work.
    auto entry = std::make_shared<EventTriggerEffects>();
    entry->EventName = MyString::From("OnUnitEnterCell");
    buff->ConfigLine->EventTriggerEffects.push_back(entry);
    buff->StackCount.GetValue(1);
    bool swerved = false;
    buff->EventOnBuffTrigger.push_back([&](const std::string&) {
        // The new path enters a cell as well, and without this guard that would order another
        // swerve from there.
        if (std::exchange(swerved, true)) return;
        // Asks right after the start, with no frame in between, so a step that waited for the new
        // path would still be running here.
        isStepRunning = OnUnit("swerve", ship).IsRunning();
    });
    ship->BuffContainer->BuffList.push_back(buff);
    int finished = 0;
    // The callback belongs to the first order, yet it is also called when that order's path has
    // been replaced.
    ship->Move(Cell(2, 0), [&](ActionBase*) { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    EXPECT_FALSE(isStepRunning) << "the step does not wait for the new path";
    EXPECT_EQ(At(ship), "1,-1");
}

// Speed and view range both start at 2 and take the same text, so one expected number serves for
// both.
TEST_F(UnitMovement, SpeedAndViewRangeChangeByTheEfficiencyTimesTheDelta) {
    struct Case {
        const char* text;
        float efficiency;
        int speed;
    };
    // Worked from 2: 2 + 2 × 1 = 4, 2 + 1 × 3 = 5 and 2 - 1 = 1. With an efficiency of 0.5 the
    // change is half a point, which does not show in the whole number, so 2 remains.
    const Case cases[] = {{"1", 2, 4}, {"1", 0.5f, 2}, {"+3", 1, 5}, {"-1", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.text, c.efficiency));
        Unit* ship = Ship(fmt::format("ship{}", c.speed), Cell(1, 0));
        // Ship() provides only a speed, so the view radius has to be made here before the row can
        // change it.
        ship->UnitViewRadius = std::make_unique<ViewRadius>();
        ship->UnitViewRadius->SetValue(2);
        // The text "1" occurs twice, so the efficiency is part of the id to keep the rows apart.
        auto row = Row(fmt::format("speed_{}_{}", c.text, c.efficiency), "Unit");
        row->AddSpeed = MyString::From(c.text);
        row->AddViewRange = MyString::From(c.text);
        ASSERT_TRUE(Ends(OnUnit(row->ID, ship, c.efficiency)));
        EXPECT_EQ(ship->UnitSpeed->GetValue(), c.speed);
        EXPECT_EQ(ship->UnitViewRadius->GetValue(), c.speed);
        // Frees the cell for the ship of the next case.
        ship->ChangeCellInstantly(nullptr);
    }
}

// Properties named "IsCannot..." are counted up by false and down by true, while
// IsCanBeAttackedAtAnyDistance is counted up by true.
TEST_F(UnitMovement, CapabilityFlagsAddOrTakeOneCountEach) {
    using Field = std::shared_ptr<TernaryBool> ItemConfigEffect::*;
    struct Case {
        Field field;
        const char* property;
        std::vector<bool> values;
        int count;
    };
    // For {false, false, true} the count runs 0, 1, 2, 1. For {true, false} it runs 0, -1, 0: it
    // may drop below zero, and holding it at 0 would end on 1 instead.
    const Case cases[] = {
        {&ItemConfigEffect::IsCanTeleport, "IsCannotTeleport", {false, false, true}, 1},
        {&ItemConfigEffect::IsCanTeleport, "IsCannotTeleport", {true, false}, 0},
        {&ItemConfigEffect::IsCanBeAttackedAtAnyDistance, "IsCanBeAttackedAtAnyDistance", {true}, 1},
        {&ItemConfigEffect::IsCanTriggerDeathWeapon, "IsCannotTriggerDeathWeapon", {false}, 1},
        {&ItemConfigEffect::IsCanSelectUnitAsTarget, "IsCannotSelectAsTarget", {false, true}, 0},
        {&ItemConfigEffect::IsUnitCanMove, "IsCannotMove", {false, false, true}, 1},
    };
    int i = 0;
    // Runs on across the cases, unlike i, because a case applies several rows and each needs its
    // own id.
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} #{}", c.property, i));
        Unit* ship = Ship(fmt::format("ship{}", i), Cell(1, -1));
        for (bool value : c.values) {
            auto row = Row(fmt::format("flag{}", rows++), "Unit");
            (*row).*c.field = Ternary(value);
            ASSERT_TRUE(Ends(OnUnit(row->ID, ship)));
        }
        EXPECT_EQ(ship->PropertiesDict[c.property], c.count);
        ship->ChangeCellInstantly(nullptr);
        ++i;
    }
}

TEST_F(UnitMovement, MoveTypeTakesTheNamedTypeAndAnUnknownNameIsReported) {
    Unit* ship = Ship("ship", Cell(0, 0));
    auto teleport = Row("teleport", "Unit");
    teleport->ChangeMoveType = MyString::From("Teleport");
    ASSERT_TRUE(Ends(OnUnit("teleport", ship)));
    EXPECT_EQ(ship->MoveType, EUnitMoveType::Teleport);
    auto fly = Row("fly", "Unit");
    fly->ChangeMoveType = MyString::From("Fly");
    ASSERT_TRUE(Ends(OnUnit("fly", ship)));
    EXPECT_EQ(ship->MoveType, EUnitMoveType::Teleport);
    // The list was not cleared after the first row, so a single entry also shows that "Teleport"
    // was accepted without a report.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ChangeMoveType"), std::string::npos) << errors[0];
}

// Stealth and exposure are held side by side. Exposure wins while it lasts but does not cancel the
// stealth, which takes effect once the exposure is taken back.
TEST_F(UnitMovement, StealthHidesOnlyWhileNoExposureHoldsTheUnit) {
    Unit* ship = Ship("ship", Cell(0, 0));
    auto expose = Row("expose", "Unit");
    expose->MakeUnitExposed = Ternary(true);
    auto hide = Row("hide", "Unit");
    hide->MakeUnitStealth = Ternary(true);
    auto unexpose = Row("unexpose", "Unit");
    unexpose->MakeUnitExposed = Ternary(false);
    for (const char* id : {"expose", "hide"}) ASSERT_TRUE(Ends(OnUnit(id, ship)));
    EXPECT_TRUE(ship->IsPlayerSeeMe(&human));
    // No second hide is applied; the one given during the exposure is what hides the ship now.
    ASSERT_TRUE(Ends(OnUnit("unexpose", ship)));
    EXPECT_FALSE(ship->IsPlayerSeeMe(&human));
}

TEST_F(UnitMovement, UnboundUnitLeavesItsCellAndLaterActionsOfThePassDoNothing) {
    Unit* ship = Ship("ship", Cell(0, 0));
    auto row = Row("unbind", "Unit");
    row->UnbindUnitToCell = MyBool::From(true);
    // Set in the same row to show that the pass acts no further on a unit that has just left the
    // field: its stealth count stays 0.
    row->MakeUnitStealth = Ternary(true);
    ASSERT_TRUE(Ends(OnUnit("unbind", ship)));
    EXPECT_EQ(ship->Cell, nullptr);
    // The link is checked from both ends, since a cell that still held the unit would stay
    // blocked.
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());
    EXPECT_EQ(ship->IsStealthCount, 0);
}

// Ownership goes human, opponent, human for one ship and opponent, human, opponent for the other.
// False undoes what true did, by a row of its own.
TEST_F(UnitMovement, ControlAndBetrayalHandTheUnitOverAndBack) {
    Unit* ours = Ship("ours", Cell(0, 0), &human);
    Unit* theirs = Ship("theirs", Cell(1, 0), &opponent);
    auto betray = Row("betray", "Unit");
    betray->MakeUnitBetray = Ternary(true);
    ASSERT_TRUE(Ends(OnUnit("betray", ours)));
    EXPECT_EQ(ours->Owner, &opponent) << "the caster's opponent takes it";
    auto control = Row("control", "Unit");
    control->MindControlUnit = Ternary(true);
    ASSERT_TRUE(Ends(OnUnit("control", theirs)));
    EXPECT_EQ(theirs->Owner, &human);
    auto release = Row("release", "Unit");
    release->MindControlUnit = Ternary(false);
    auto loyal = Row("loyal", "Unit");
    loyal->MakeUnitBetray = Ternary(false);
    ASSERT_TRUE(Ends(OnUnit("release", theirs)));
    ASSERT_TRUE(Ends(OnUnit("loyal", ours)));
    EXPECT_EQ(theirs->Owner, &opponent);
    EXPECT_EQ(ours->Owner, &human);
}

// The two marks are separate: a row that sets one flag to false clears that mark and leaves the
// other as it was.
TEST_F(UnitMovement, CasterMarksTheUnitToTryAndToSelectNext) {
    Unit* ship = Ship("ship", Cell(0, 0), &human);
    auto mark = Row("mark", "Unit");
    mark->PlayerTrySelectUnit = Ternary(true);
    mark->PlayerNextSelectUnit = Ternary(true);
    ASSERT_TRUE(Ends(OnUnit("mark", ship)));
    EXPECT_EQ(human.TrySelectUnit, ship);
    EXPECT_EQ(human.NextSelectUnit, ship);
    auto unmark = Row("unmark", "Unit");
    unmark->PlayerTrySelectUnit = Ternary(false);
    ASSERT_TRUE(Ends(OnUnit("unmark", ship)));
    EXPECT_EQ(human.TrySelectUnit, nullptr);
    EXPECT_EQ(human.NextSelectUnit, ship);
}

// An order that runs until it is stopped.
class Standing : public ActionBase {
public:
    // The count goes up when the base class reports the end of the order. It is held by reference,
    // so it has to outlive the orders that use it.
    explicit Standing(int& ended)
        : ActionBase(nullptr, nullptr, nullptr, [&ended](ActionBase*) { ++ended; }) {}

protected:
    // Does nothing and reports no end, so the order stays at the head of the queue and those
    // behind it keep waiting.
    void OnExecute() override {}
    void OnStop() override {}
};

// Three orders are queued. Stopping ends the first and leaves 2; clearing ends the second, now
// running, and drops the third without a callback, so the count ends at 2, not 3.
TEST_F(UnitMovement, ActionQueueLosesItsHeadOrEverything) {
    Unit* ship = Ship("ship", Cell(0, 0));
    int ended = 0;
    for (int i = 0; i < 3; ++i) ship->ActionContainer.AddAction(std::make_shared<Standing>(ended));
    auto stop = Row("stop", "Unit");
    stop->StopCurrentActionOfUnit = MyBool::From(true);
    ASSERT_TRUE(Ends(OnUnit("stop", ship)));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ship->ActionContainer.ActionList.size(), 2u) << "the next order runs";
    auto clear = Row("clear", "Unit");
    clear->ClearActionsOfUnit = MyBool::From(true);
    ASSERT_TRUE(Ends(OnUnit("clear", ship)));
    EXPECT_TRUE(ship->ActionContainer.ActionList.empty());
    EXPECT_EQ(ended, 2) << "only the running order is stopped; the waiting one is dropped";
}

TEST_F(UnitMovement, UnitFacesTheLastSelectedCellAndTheAttackerFacesTheUnit) {
    Unit* ship = Ship("ship", Cell(0, 0));
    Unit* attacker = Ship("attacker", Cell(2, -1), &human);
    // The row turns whoever the execution names as its attacker, so the attacker has to be set
    // before the step starts.
    exe->Attacker = attacker->Pointer;
    auto row = Row("face", "Unit");
    row->MakeUnitFaceToCell = MyString::From("ray3");
    row->MakeAttackerFaceToUnit = MyBool::From(true);
    ASSERT_TRUE(Ends(OnUnit("face", ship)));
    // Measures the angle between where the unit looks and the direction to the cell; 0 means it
    // looks straight at it.
    auto facing = [](Unit* unit, HexCell* cell) {
        platform::Vector3 to = cell->Position() - unit->transform()->position();
        return platform::Vector3::Angle(unit->transform()->forward(), to);
    };
    EXPECT_NEAR(facing(ship, Cell(0, 2)), 0, 1);
    EXPECT_NEAR(facing(attacker, Cell(0, 0)), 0, 1);
}

TEST_F(UnitMovement, AUnitWhoseOwnCellIsTheLastSelectedKeepsItsFacing) {
    // The same ray walked back towards the unit: its own cell comes last.
    AddSelector("ray3back", [](ItemConfigSelector& s) {
        s.IsRay = MyBool::From(true);
        s.IsRayEndWithVoidCell = MyBool::From(true);
        s.RayLength = MyInt::From(3);
        // Turns the order of the selection round: from (0,0) it runs (0,2), (0,1), (0,0), and
        // facing goes by the last one.
        s.IsReverse = MyBool::From(true);
    });
    Unit* ship = Ship("ship", Cell(0, 0));
    // Turned away from the ray first, so that an unwanted turn towards it would show.
    ship->transform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    const platform::Vector3 before = ship->transform()->forward();
    auto row = Row("face back", "Unit");
    row->MakeUnitFaceToCell = MyString::From("ray3back");
    ASSERT_TRUE(Ends(OnUnit("face back", ship)));
    EXPECT_NEAR(platform::Vector3::Angle(ship->transform()->forward(), before), 0, 1)
        << "the unit's own cell is the last selected, so there is nothing to turn to";
}

// The step runs with an efficiency of 2, which would double a delta if it were applied. "*3"
// multiplies 10 to 30, and "5" without a sign is added and gives 5, not 10.
TEST_F(UnitMovement, VelocitiesChangeByTheirDeltaWithoutTheEfficiency) {
    Unit* ship = Ship("ship", Cell(0, 0));
    ship->ExtraAngleVelocity = 10;
    auto row = Row("spin", "Unit");
    row->AddUnitAngleVelocity = MyString::From("*3");
    row->AddUnitMoveVelocity = MyString::From("5");
    ASSERT_TRUE(Ends(OnUnit("spin", ship, 2)));
    EXPECT_FLOAT_EQ(ship->ExtraAngleVelocity, 30);
    EXPECT_FLOAT_EQ(ship->ExtraMoveVelocity, 5);
}

}  // namespace
}  // namespace effects_test
