// Selecting a unit: who may take the selection, what the selected unit marks on the field, the one
// marker and the cancel action, and the range previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/CancelKeyManager.h"
#include "presentation/VFXManager.h"
#include "units/CommandPoint.h"
#include "units/MoveFixture.h"

namespace units_test {
namespace {

// Checks selection by its traces: the unit's cell lists, the cancel stack and the playing marker
// effect. SetUp makes the red side able to select, and Armed builds a unit that passes every
// condition, so a test only has to change the one thing it is about. Most tests call SetSelect on
// the unit directly, which leaves the owner's SelectedUnit to the test; the cancel test goes
// through the owner instead. The cancel stack and the playing effects belong to shared managers,
// not to the unit.
class UnitSelection : public MoveFixture {
protected:
    void SetUp() override {
        MoveFixture::SetUp();
        // Markers counts the playing effects by this ID, so the two must stay the same.
        ConfigGlobalSetting::GetConfig()->SelectingUnitVFX = MyString::From("vfx_selecting");
        red.State = std::make_shared<ItemConfigPlayerState>();
        red.State->CanSelectUnit = MyBool::From(true);
        // The stack outlives a single test, and an entry left by an earlier one would spoil the
        // checks on its size.
        CancelKeyManager::Instance().Clear();
    }

    // A walker of the side with a move point, health and a weapon reaching two cells (full, then half).
    Unit* Armed(const std::string& name, Player* owner, HexCell* cell) {
        Unit* unit = Walker(name, owner, cell);
        unit->Health = std::make_unique<Durable>(10);
        unit->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_move"));
        // The index is the distance: 0 on the unit's own cell, 1 for a neighbour, 0.5 at two
        // cells. From 0,0 both 1,0 and 2,0 are therefore in range.
        auto row = Row({0, 1, 0.5f});
        row->IsIgnoreSniperSign = MyBool::From(false);
        row->FullEfficiencyCellSymbolVFX = MyString::From("sym_full");
        row->HalfEfficiencyCellSymbolVFX = MyString::From("sym_half");
        Arm(unit, row);
        return unit;
    }

    static bool Has(const std::vector<HexCell*>& cells, const HexCell* cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }

    static size_t Markers() {
        size_t n = 0;
        for (const auto& vfx : VFXManager::Instance().PlayingLoopVFXs) n += vfx->ID == "vfx_selecting";
        return n;
    }
};

// The function spoils exactly one condition of a unit that could otherwise be selected, so a
// refusal can be traced to that condition.
struct RefusedCase {
    const char* name;
    void (*make)(Unit*);
};

class SelectionRefused : public UnitSelection, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SelectionRefused, TheUnitKeepsNoSelectionMarksNothingAndPushesNoCancel) {
    Unit* ship = Armed("ship", &red, Cell(0, 0));
    GetParam().make(ship);
    EXPECT_FALSE(ship->SetSelect(&red));
    EXPECT_TRUE(ship->PossibleMoveCellList.empty());
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty());
    EXPECT_EQ(Markers(), 0u);
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Unit, SelectionRefused,
    ::testing::Values(
        RefusedCase{"Dead", [](Unit* u) { u->Owner = nullptr; }},
        RefusedCase{"HealthExhausted", [](Unit* u) { u->Health = std::make_unique<Durable>(0); }},
        RefusedCase{"PlayerCannotControl", [](Unit* u) { u->AddProperty(CommonValue::IsPlayerCannotControl, true); }},
        RefusedCase{"CannotSelectAsTarget",
                    [](Unit* u) { u->AddProperty(CommonValue::IsCannotSelectAsTarget, true); }},
        RefusedCase{"StateForbidsSelecting", [](Unit* u) { u->Owner->State->CanSelectUnit = MyBool::From(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitSelection, SelectingAnEnemyIsRefusedButShowsWhatItThreatens) {
    Unit* mine = Armed("mine", &red, Cell(1, 0));
    Unit* enemy = Armed("enemy", &blue, Cell(0, 0));
    // The point for attacking is added because Armed gives only one for moving, and this test
    // expects attack cells.
    enemy->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_attack"));
    // A refusal does not mean that nothing was marked: the attack cells are filled although the
    // result is false, while the move cells stay empty.
    EXPECT_FALSE(enemy->SetSelect(&red));
    EXPECT_TRUE(Has(enemy->PossibleAttackCellList, mine->Cell));
    EXPECT_TRUE(enemy->PossibleMoveCellList.empty());
}

TEST_F(UnitSelection, TheSelectedUnitMarksItsMoveCellsAndDeselectingUnmarksThem) {
    Unit* ship = Armed("ship", &red, Cell(0, 0));
    ASSERT_TRUE(ship->SetSelect(&red));
    // The owner's record is set by hand because the unit was selected directly and not through
    // red.SelectUnit.
    red.SelectedUnit = ship;
    EXPECT_TRUE(Has(ship->PossibleMoveCellList, Cell(1, 0)));
    EXPECT_FALSE(Has(ship->PossibleMoveCellList, Cell(0, 0)));
    ASSERT_EQ(CancelKeyManager::Instance().CancelStack.size(), 1u);
    EXPECT_EQ(Markers(), 1u);

    ship->SetDeselect(&blue);
    EXPECT_FALSE(ship->PossibleMoveCellList.empty()) << "another side's deselection is ignored";

    red.SelectedUnit = nullptr;
    ship->SetDeselect(&red);
    EXPECT_TRUE(ship->PossibleMoveCellList.empty());
    EXPECT_TRUE(ship->PossibleAttackCellList.empty());
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty());
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(UnitSelection, OneMarkerServesAllUnitsAndMovesToTheNewlySelected) {
    Unit* first = Armed("first", &red, Cell(0, 0));
    Unit* second = Armed("second", &red, Cell(2, 0));
    ASSERT_TRUE(first->SetSelect(&red));
    // The first unit is not deselected in between. The marker is a static member of Unit, so
    // selecting the second moves the one effect instead of starting another.
    ASSERT_TRUE(second->SetSelect(&red));
    ASSERT_EQ(Markers(), 1u);
    EXPECT_EQ(Unit::SelectingVFX->Position, second->transform()->position());
}

TEST_F(UnitSelection, TheCancelKeyDeselectsThroughTheOwner) {
    Unit* ship = Armed("ship", &red, Cell(0, 0));
    red.SelectUnit(ship);
    ASSERT_EQ(red.SelectedUnit, ship);
    // The entry that selecting pushed has to lead back to the owner: its record, the unit's cells
    // and the marker must all be cleared by this one call.
    CancelKeyManager::Instance().HandleCancel();
    EXPECT_EQ(red.SelectedUnit, nullptr);
    EXPECT_TRUE(ship->PossibleMoveCellList.empty());
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(UnitSelection, HoverShowsTheAttackSymbolsOnlyWhileTheHumanSideHasNothingSelected) {
    Unit* enemy = Armed("enemy", &blue, Cell(0, 0));
    Unit* mine = Armed("mine", &red, Cell(3, 0));
    enemy->HighlightAttackRange(true);
    EXPECT_TRUE(Has(enemy->AttackRangeCellList, Cell(1, 0)));
    EXPECT_TRUE(Has(enemy->AttackRangeCellList, Cell(2, 0)));

    red.SelectedUnit = mine;
    // The argument is true again, so the emptied list comes from the red side's selection and not
    // from switching the highlight off.
    enemy->HighlightAttackRange(true);
    EXPECT_TRUE(enemy->AttackRangeCellList.empty());
}

TEST_F(UnitSelection, APointForMovingAndAttackingIsKeptForTheAttackInTheCombinedPreview) {
    Unit* ship = Armed("ship", &red, Cell(0, 0));
    // The move point from Armed would allow a move besides the attack, so the unit must hold
    // nothing but the combined point.
    ship->ClearCommandPoint();
    auto both = std::make_shared<CommandPoint>("cp_move");
    auto row = std::make_shared<ItemConfigCommandPoint>();
    row->ID = "cp_both";
    row->CanMove = MyBool::From(true);
    row->CanAttack = MyBool::From(true);
    both->ConfigLine = row;
    ship->CommandPointList.push_back(both);

    ship->ShowAttackAndMoveRange();
    EXPECT_TRUE(ship->MoveRangeCellList.empty());
    EXPECT_EQ(ship->Cell, Cell(0, 0));
    std::vector<HexCell*> fromHome = CellManager::Instance().GetAttackRangeCells(ship);
    // Only the set of cells matters, not the order in which the preview found them, so both lists
    // are sorted before comparing.
    std::sort(fromHome.begin(), fromHome.end());
    std::vector<HexCell*> shown = ship->AttackRangeCellList;
    std::sort(shown.begin(), shown.end());
    // With its single point reserved for the attack the unit cannot move first, so the preview
    // must equal the range from its present cell.
    EXPECT_EQ(shown, fromHome);

    ship->HideAttackAndMoveRange();
    EXPECT_TRUE(ship->AttackRangeCellList.empty());
}

TEST_F(UnitSelection, ACellBothReachableAndInRangeShowsOnlyTheMoveSymbol) {
    Unit* ship = Armed("ship", &red, Cell(0, 0));
    ship->ShowAttackAndMoveRange();
    // The neighbour 1,0 is one step away and also at full weapon range, so it qualifies for both
    // symbols; the move list takes it and the attack list must leave it out.
    ASSERT_TRUE(Has(ship->MoveRangeCellList, Cell(1, 0)));
    EXPECT_FALSE(Has(ship->AttackRangeCellList, Cell(1, 0)));
    EXPECT_FALSE(Has(ship->AttackRangeCellList, Cell(0, 0)));
    EXPECT_EQ(ship->Cell, Cell(0, 0)) << "the unit is back on its own cell";
}

}  // namespace
}  // namespace units_test
