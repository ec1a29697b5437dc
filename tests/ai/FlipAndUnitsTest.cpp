// Which cards a computer side looks at for flipping and in which order, and how its units are left
// when a command spends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIActingFixture.h"
#include "ai/ActionControlAllUnit.h"
#include "ai/ActionFlipOneCard.h"
#include "ai/ActionGradeHand.h"
#include "battlefield/CellManager.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "units/CommandPoint.h"
#include "units/Speed.h"
#include "units/Weapon.h"
#include "data/MyFloat.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Application.h"
#include "data/tables/UnitWeaponTables.h"
#include <tuple>
#include "save/SaveData.h"

using ai_test::AIActingFixture;

namespace {

// Three cards of one type with a ready-made grade, so that the flipping task can run as the whole
// tree without a grading task before it.
class FlipOneCard : public AIActingFixture {
protected:
    void SetUp() override {
        AIActingFixture::SetUp();
        type = std::make_shared<ItemConfigCardType>();
        type->ID = "type_flippable";
        for (const char* id : {"best", "middle", "worst"}) {
            Card* card = Card_(id, {});
            // The type is set directly on the card, as Card_ fills in only the card's row and
            // owner.
            card->TypeConfigLine = type;
        }
        auto grade = std::make_shared<HandGrade>();
        float score = 10;
        // Scores fall in hand order: best 10, middle 9, worst 8. The lowest grade is therefore the
        // last card in the hand.
        for (Card* card : computer.Hand) grade->push_back({card, score--});
        StoreTreeVariable<SharedHandGrade>(tree, ActionGradeHand::HandGrade, grade);
    }
    std::shared_ptr<ItemConfigCardType> type;
};

// The task looks at worst, middle and best in that order, the reverse of the hand.
TEST_F(FlipOneCard, TheWalkStartsAtTheLowestGradedCard) {
    profile->ConsiderFlipCardTypes = {MyString::From("type_flippable")};
    auto* task = Run<ActionFlipOneCard>(&computer);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure) << "no card has a flip side";
    const std::vector<Card*> reversed(computer.Hand.rbegin(), computer.Hand.rend());
    EXPECT_EQ(computer.SelectionOrder, reversed);
    // Each card that could not be flipped is noted for the rest of the phase's decisions, in the
    // order in which it was looked at.
    auto note = Note(ActionFlipOneCard::DontWantToFlip);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, reversed);
    // Every tried card was deselected again, so a failed walk leaves no selection behind.
    EXPECT_TRUE(computer.SelectedCardInHand.empty());
}

// The list of types is not filled in here. Cards of other types are noted without being selected,
// so the note holds all three while the selection order stays empty.
TEST_F(FlipOneCard, AnEmptyListOfTypesToConsiderFailsWithEveryCardNoted) {
    auto* task = Run<ActionFlipOneCard>(&computer);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure);
    EXPECT_TRUE(computer.SelectionOrder.empty()) << "no card is even looked at";
    auto note = Note(ActionFlipOneCard::DontWantToFlip);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->size(), 3u);
}

// Adds a command point that can only move, so units in these tests have nothing to do but walk.
class ControlAllUnit : public AIActingFixture {
protected:
    void SetUp() override {
        AIActingFixture::SetUp();
        auto point = std::make_shared<ItemConfigCommandPoint>();
        point->ID = "cp_move";
        point->CanMove = MyBool::From(true);
        point->Priority = MyInt::From(1);
        ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->AddItemConfig(point->ID, point);
    }
    // A unit with a speed of 1 and a single move point, which is enough for one step.
    Unit* Mover(const std::string& name, HexCell* cell) {
        Unit* unit = AddUnit(name, &computer, cell);
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(1);
        unit->AddCommandPoint("cp_move", 1, nullptr);
        return unit;
    }
};

// OnMove is not set, so the side refuses each move and no point is spent. The units still hold
// their points afterwards, and the task must give up on each one instead of choosing the same move
// again.
TEST_F(ControlAllUnit, ARefusedMoveThatSpendsNothingLeavesTheUnitAndTheNextOneFollows) {
    Unit* first = Mover("first", Cell(0, 0));
    Unit* second = Mover("second", Cell(2, -2));
    auto* task = Run<ActionControlAllUnit>(&computer);
    // The frame limit is what catches an endless repeat: a task that kept choosing the refused
    // move would never end.
    ASSERT_TRUE(Finish(600)) << "the same refused move was chosen again and again";
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    // Exactly one request per unit, in the order in which the units were added.
    ASSERT_EQ(computer.Moves.size(), 2u);
    EXPECT_EQ(computer.Moves[0].unit, first);
    EXPECT_EQ(computer.Moves[1].unit, second);
}

TEST_F(ControlAllUnit, AMoveThatSpendsItsPointEndsTheUnitsPassesWhenNoPointIsLeft) {
    Unit* unit = Mover("walker", Cell(0, 0));
    // Together with the point that Mover gives, the unit now has two.
    unit->AddCommandPoint("cp_move", 1, nullptr);
    computer.OnMove = [](Unit* u, HexCell* target, std::function<void(bool)> done) {
        // The unit is moved first and done is called only after the point is removed, so the task
        // sees the new cell and the lower count when it decides whether to go on.
        u->ChangeCellInstantly(target);
        u->RemoveFirstMatchedCommandPoint([](const CommandPoint&) { return true; }, 1, [done] { done(true); });
    };
    auto* task = Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    EXPECT_EQ(computer.Moves.size(), 2u) << "one move per point";
    EXPECT_EQ(unit->GetCommandPointsCount(), 0);
}

}  // namespace

namespace {

// Units with a gun that reaches the next cell at full efficiency, so that attack and move values can
// be set against each other.
class UnitsWithGuns : public AIActingFixture {
protected:
    // Three kinds of point let a test choose whether moving and attacking are paid from separate
    // points or from the same one. The move handler is shared too, so moves succeed by default in
    // the tests built on this.
    void SetUp() override {
        AIActingFixture::SetUp();
        auto& points = *ConfigManager::Instance().GetConfig<ConfigCommandPoint>();
        for (auto [id, attack, move] : {std::tuple{"cp_move", false, true}, std::tuple{"cp_attack", true, false},
                                        std::tuple{"cp_all", true, true}}) {
            auto point = std::make_shared<ItemConfigCommandPoint>();
            point->ID = id;
            point->CanAttack = MyBool::From(attack);
            point->CanMove = MyBool::From(move);
            point->Priority = MyInt::From(1);
            points.AddItemConfig(id, point);
        }
        auto gun = std::make_shared<ItemConfigWeapon>();
        gun->ID = "gun";
        // The range list is indexed by distance: entry 0 is the gun's own cell and entry 1 the
        // next one. With two entries the gun cannot reach a cell two steps away.
        gun->AttackRange = {MyFloat::From(1), MyFloat::From(1)};
        gun->IsIgnoreSniperSign = MyBool::From(false);
        gun->IsCanAttackEvenIfNoValidTarget = MyBool::From(true);
        gun->AttackRangeEfficiencyFactor = MyFloat::From(1);
        ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig(gun->ID, gun);
        // Only a point that allows moving is spent. A combined point that pays for a move is gone
        // for attacking as well, while a separate attack point is kept.
        computer.OnMove = [](Unit* u, HexCell* target, std::function<void(bool)> done) {
            u->ChangeCellInstantly(target);
            u->RemoveFirstMatchedCommandPoint([](const CommandPoint& p) { return MyBool::IsTrue(p.ConfigLine->CanMove); },
                                              1, [done] { done(true); });
        };
    }
    // Places a unit with speed 1 and the short gun, carrying one command point for each ID listed.
    // With no side given it belongs to the computer.
    Unit* Gunner(HexCell* cell, std::initializer_list<const char*> points, Player* side = nullptr) {
        side = side ? side : &computer;
        Unit* unit = AddUnit("gunner", side, cell);
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(1);
        unit->WeaponList.push_back(Weapon::Get("gun", unit, cell, {}, side, nullptr, 1, EWeaponBindType::BindToOwner, false));
        for (const char* id : points) unit->AddCommandPoint(id, 1, nullptr);
        return unit;
    }
};

// One value for moving, set against a fixed attack value of 5, and which of the two should win.
struct ValueCase {
    const char* name;
    float moveValue;
    bool attacks;
};
class AttackOrMove : public UnitsWithGuns, public ::testing::WithParamInterface<ValueCase> {};

// A tie at 5 goes to the attack, and a move worth 6 beats it. The task thus needs a strictly
// better move to give up an attack.
TEST_P(AttackOrMove, EqualValuesAttackFromWhereTheUnitStandsAndAWorthierMoveMoves) {
    profile->ControlSelfUnitAttackPriority = ai_test::Fixed(5);
    profile->ControlSelfUnitMovePriority = ai_test::Fixed(GetParam().moveValue);
    Unit* foe = AddUnit("foe", &human, Cell(1, 0));
    // A single combined point pays for one action only, so the test sees either an attack or a
    // move and never both.
    Unit* gunner = Gunner(Cell(0, 0), {"cp_all"});
    auto* task = Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    if (GetParam().attacks) {
        ASSERT_EQ(computer.Attacks.size(), 1u);
        EXPECT_EQ(computer.Attacks[0].defender, foe);
        EXPECT_EQ(computer.Attacks[0].from, Cell(0, 0)) << "the only move point is the attack's own point";
        EXPECT_TRUE(computer.Moves.empty());
    } else {
        EXPECT_TRUE(computer.Attacks.empty());
        ASSERT_EQ(computer.Moves.size(), 1u);
        EXPECT_EQ(computer.Moves[0].unit, gunner);
    }
}
INSTANTIATE_TEST_SUITE_P(AI, AttackOrMove,
                         ::testing::Values(ValueCase{"EqualValues", 5, true}, ValueCase{"MoveWorthMore", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit's last move into a cell that a foe's gun reaches, from one it does not, costs the profile's
// avoidance, which only holding a tactical location there wins back: with its shipped profile the
// warden keeps its ship out of reach, while the gunship lets the tactical location draw it in.
struct ThreatCase {
    // The profession whose AI row is read, and whether its numbers should draw the ship into the
    // cell under threat.
    const char* name;
    const char* profession;
    bool entersTheReach;
};
class LastMoveUnderThreat : public UnitsWithGuns, public ::testing::WithParamInterface<ThreatCase> {
protected:
    // The AI row the shipped profession plays with, read from the shipped tables.
    static std::shared_ptr<ItemConfigAI> ShippedProfile(const std::string& professionID) {
        // The data path is global, so the current one is kept for switching back after the shipped
        // tables have been read.
        const std::string fixtures = platform::Application::dataPath();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        auto& tables = ConfigManager::Instance();
        auto profession = tables.GetConfig<ConfigProfession>()->GetItem(professionID);
        std::shared_ptr<ItemConfigAI> row;
        // The ID is compared as well, so a row returned under another ID does not pass for the
        // requested one and the result stays null.
        if (profession && profession->ID == professionID)
            row = tables.GetConfig<ConfigAI>()->GetItem(MyString::ToText(profession->AI));
        // Restored before returning, so that whatever is loaded later comes from the test data
        // again.
        platform::Application::SetDataPath(fixtures);
        return row;
    }
};

// Only two numbers come from the shipped row. Changing them in the game data can therefore turn
// this test, which is meant to hold the two professions to their different behaviour.
TEST_P(LastMoveUnderThreat, CostsTheShippedAvoidancePriority) {
    auto shipped = ShippedProfile(GetParam().profession);
    ASSERT_TRUE(shipped) << GetParam().profession << " plays with no shipped AI row";
    ASSERT_NE(shipped->ID, "default") << GetParam().profession << " names an AI row that is not shipped";
    // The two numbers of the shipped row that the threat weighs; the field's other grades stay out,
    // so only they decide.
    profile->AvoidUnitDamagePriority = shipped->AvoidUnitDamagePriority;
    profile->ControlTacticsLocationPriority = shipped->ControlTacticsLocationPriority;
    // A small positive value makes moving worthwhile in itself, so the unit steps somewhere in
    // both cases and only the choice of cell is tested.
    profile->ControlSelfUnitMovePriority = ai_test::Fixed(1);
    // Of the gunner's next cells only (1,0) lies within the foe's reach; the human side may command it.
    auto state = std::make_shared<ItemConfigPlayerState>();
    state->CanSelectUnit = MyBool::From(true);
    human.State = state;
    // The foe's gun reaches one cell. From (2,0) that covers (1,0) but not the gunner's start at
    // (0,0), which is two steps away.
    Gunner(Cell(2, 0), {"cp_all"}, &human);
    // The lure and the threat lie on the same cell, so the avoidance and the value of holding the
    // location are weighed directly against each other.
    Cell(1, 0)->IsTacticalLocation = true;
    // One point that only moves: the unit cannot shoot back, and this step is its last.
    Unit* gunner = Gunner(Cell(0, 0), {"cp_move"});
    Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600));
    ASSERT_EQ(computer.Moves.size(), 1u);
    EXPECT_EQ(computer.Moves[0].unit, gunner);
    // Compares two truth values: whether the unit stepped onto the threatened cell, and whether
    // the case expects it to.
    EXPECT_EQ(computer.Moves[0].target == Cell(1, 0), GetParam().entersTheReach)
        << "moved to (" << computer.Moves[0].target->Coordinates.X << "," << computer.Moves[0].target->Coordinates.Y << ")";
}
INSTANTIATE_TEST_SUITE_P(AI, LastMoveUnderThreat,
                         ::testing::Values(ThreatCase{"Warden", "main_profession_warden", false},
                                           ThreatCase{"Gunship", "main_profession_gunship", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Runs the same field with the enhanced AI off and on. The save data is global, so it is dropped
// again after each run.
class PylonApproach : public UnitsWithGuns, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        SaveData::Data.reset();
        UnitsWithGuns::TearDown();
    }
};

// The profile wants pylons attacked in both runs, so the save's flag is the only thing that
// differs between them.
TEST_P(PylonApproach, OnlyAnEnhancedAIWalksIntoReachOfAPylon) {
    const bool isEnhanced = GetParam();
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->IsEnhanceAI = isEnhanced;
    profile->TryDirectAttackPylons = MyBool::From(true);
    profile->DirectAttackAfterMovePriority = ai_test::Fixed(10);
    // Separate points for moving and attacking, so that a step towards the pylon still leaves
    // something to fire with.
    Unit* gunner = Gunner(Cell(0, 0), {"cp_move", "cp_attack"});
    auto& cells = CellManager::Instance();
    // The first cell listed is the one a plain move is expected to take, so the pylon has to be
    // placed with that cell in mind.
    auto reach = cells.GetPossibleMoveCells(&computer, gunner->Cell, 1, false);
    ASSERT_TRUE(reach && !reach->empty());
    // A pylon two cells away, out of reach of the first cell a plain move would take.
    HexCell* pylonCell = nullptr;
    // Looks through the cells two steps from the gunner for one that the first reachable cell does
    // not touch. The gun would not reach the pylon from a plain move, so the two behaviours end on
    // different cells. When several fit, the last one is used.
    for (HexCell* c : cells.GetCellsInRing(gunner->Cell, 2))
        if (CellManager::GetDirectDistance(c, reach->front()) > 1) pylonCell = c;
    ASSERT_NE(pylonCell, nullptr);
    battlefield_test::UnitTraits pylon;
    pylon.IsPylon = true;
    AddUnit("pylon", &human, pylonCell, pylon);
    auto* task = Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    // The next checks read the first move, so the test stops here if there was none.
    ASSERT_FALSE(computer.Moves.empty());
    if (isEnhanced)
        EXPECT_EQ(CellManager::GetDirectDistance(computer.Moves[0].target, pylonCell), 1) << "walked into reach";
    else
        EXPECT_EQ(computer.Moves[0].target, reach->front()) << "a plain move, the pylon left alone";
}
INSTANTIATE_TEST_SUITE_P(AI, PylonApproach, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Enhanced" : "Plain"); });

}  // namespace

namespace {

// A gun that hits the next cell at full efficiency and the one beyond at half, on a gunner with
// strength: the foe two cells away is hit harder from a cell next to it.
class FiringCell : public UnitsWithGuns, public ::testing::WithParamInterface<std::vector<const char*>> {
protected:
    // Sets up the second gun, a warhead row for the damage forecast and a profile in which
    // attacking counts for much more than walking.
    void SetUp() override {
        UnitsWithGuns::SetUp();
        auto gun = std::make_shared<ItemConfigWeapon>();
        gun->ID = "gun_falloff";
        // Indexed by distance: nothing at 0, full effect at 1 and half at 2. The foe can be hit
        // from the start cell, but a step closer doubles the factor from 0.5 to 1.
        gun->AttackRange = {MyFloat::From(0), MyFloat::From(1), MyFloat::From(0.5f)};
        gun->Ammo = MyInt::From(1);
        gun->IsIgnoreSniperSign = MyBool::From(false);
        gun->IsCanAttackEvenIfNoValidTarget = MyBool::From(true);
        gun->AttackRangeEfficiencyFactor = MyFloat::From(1);
        ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig(gun->ID, gun);
        // The forecast's ordinary warhead hits enemies in full.
        auto warhead = std::make_shared<ItemConfigWarhead>();
        warhead->ID = WarheadInfo::DefaultWarheadID;
        warhead->RatioToEnemy = MyFloat::From(1);
        ConfigManager::Instance().GetConfig<ConfigWarhead>()->AddItemConfig(warhead->ID, warhead);
        profile->ControlSelfUnitAttackPriority = ai_test::Fixed(5);
        // At -100 a move has no appeal of its own, so a walk seen in this test was made for the
        // sake of the attack.
        profile->ControlSelfUnitMovePriority = ai_test::Fixed(-100);
    }
};

// With the combined point alone, the gunner fires from where it stands at half effect. With a move
// point and an attack point it steps closer, then fires at full effect.
TEST_P(FiringCell, OnlyAUnitWithAMoveBesidesItsAttackWalksToTheCellThatHitsHarder) {
    const std::vector<const char*> points = GetParam();
    Unit* foe = AddUnit("foe", &human, Cell(2, 0));
    // Set so that the foe's defence leaves the forecast something above zero to compare.
    foe->DefenceProperties->Multiplier = MyFloat::From(1);
    // Built by hand rather than with Gunner, since this unit needs the other gun and a strength of
    // its own.
    Unit* gunner = AddUnit("gunner", &computer, Cell(0, 0));
    gunner->UnitSpeed = std::make_unique<Speed>();
    gunner->UnitSpeed->SetValue(1);
    gunner->OffenceProperties->SetDefault(gunner, 4);
    gunner->WeaponList.push_back(
        Weapon::Get("gun_falloff", gunner, gunner->Cell, {}, &computer, nullptr, 1, EWeaponBindType::BindToOwner, false));
    for (const char* id : points) gunner->AddCommandPoint(id, 1, nullptr);
    auto* task = Run<ActionControlAllUnit>(&computer);
    // The forecast takes the attacker's cell as an argument, so both positions can be compared
    // without moving the unit.
    const int fromHere = task->PredictDamage(gunner, Cell(0, 0), foe, foe->Cell);
    const int fromNext = task->PredictDamage(gunner, Cell(1, 0), foe, foe->Cell);
    // These two checks guard the setup: without a real hit from here and a harder one from the
    // next cell, the outcome below would prove nothing about the choice.
    ASSERT_GT(fromHere, 0) << "the forecast from where the gunner stands must be something to beat";
    ASSERT_GT(fromNext, fromHere);
    ASSERT_TRUE(Finish(600));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    // One attack in both cases, since each set of points pays for exactly one.
    ASSERT_EQ(computer.Attacks.size(), 1u);
    EXPECT_EQ(computer.Attacks[0].defender, foe);
    if (points.size() == 1) {
        // Its only attack point is its only move point: a walk would leave nothing to fire with.
        EXPECT_TRUE(computer.Moves.empty()) << "the only move point was spent on a walk";
        EXPECT_EQ(computer.Attacks[0].from, Cell(0, 0));
    } else {
        ASSERT_EQ(computer.Moves.size(), 1u) << "with an attack of its own the gunner walks to hit harder";
        // Of the cells one step from (0,0) only (1,0) touches the foe at (2,0), so this distance
        // settles where the gunner went.
        EXPECT_EQ(CellManager::GetDirectDistance(computer.Moves[0].target, foe->Cell), 1);
        // The attack was made from the cell that the move led to, so the walk came first and the
        // shot followed from the new position.
        EXPECT_EQ(computer.Attacks[0].from, computer.Moves[0].target);
    }
}
INSTANTIATE_TEST_SUITE_P(AI, FiringCell,
                         ::testing::Values(std::vector<const char*>{"cp_all"},
                                           std::vector<const char*>{"cp_move", "cp_attack"}),
                         [](const auto& info) {
                             // The name follows from the number of points: one entry is the
                             // combined point, two are the separate ones. A further case with two
                             // points would need a new rule, since test names must be unique.
                             return std::string(info.param.size() == 1 ? "OneCombinedPoint" : "MoveAndAttackPoints");
                         });

}  // namespace
