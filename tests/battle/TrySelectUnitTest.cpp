// A unit the human side tried to select while it could not is selected once the side enters a
// state that allows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/BattlefieldFixture.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"

namespace {

// The override records the unit and does not call the base class, so the tests see that a
// selection was asked for without running its effects. Clearing the pending unit is therefore up
// to the code that calls SelectUnit.
class SelectingSide : public Player {
public:
    std::vector<Unit*> selected;
    void SelectUnit(Unit* unit) override { selected.push_back(unit); }
};

// The first case meets all three conditions: a human side, an allowing state and a living unit.
// Each other case breaks exactly one of them, so a failure points to the condition that is not
// tested.
struct TrySelectCase {
    const char* name;
    EPlayerOwnership ownership;
    bool stateAllowsIt;
    bool unitDies;
    bool selects;
};

class TrySelectUnit : public battlefield_test::BattlefieldFixture,
                      public ::testing::WithParamInterface<TrySelectCase> {};

TEST_P(TrySelectUnit, IsSelectedOnEnteringAStateThatAllowsItAndOnlyThen) {
    const TrySelectCase& c = GetParam();
    UseDataFolder("stage");
    // The state is made in code so that the selecting switch is the one that varies. The other two
    // stay off, and the row must be in the table before ChangePlayerState looks it up by id.
    auto row = std::make_shared<ItemConfigPlayerState>();
    row->ID = "s_try";
    row->CanTrySelectUnit = MyBool::From(c.stateAllowsIt);
    row->CanEndPhaseManually = MyBool::From(false);
    row->CanSelectCard = MyBool::From(false);
    ConfigManager::Instance().GetConfig<ConfigPlayerState>()->AddItemConfig("s_try", row);
    BuildField(1);
    SelectingSide side;
    side.PlayerOwnership = c.ownership;
    side.SubscribeEvents();
    Unit* unit = AddUnit("scout", &side, Cell(0, 0));
    side.TrySelectUnit = unit;
    // A unit without a cell stands for a dead one. The object itself still exists, so the pending
    // pointer can be compared below.
    if (c.unitDies) unit->Cell = nullptr;

    side.ChangePlayerState("s_try");

    // The whole list is compared, so selecting the unit twice would fail as well.
    EXPECT_EQ(side.selected, c.selects ? std::vector<Unit*>{unit} : std::vector<Unit*>{});
    EXPECT_EQ(side.TrySelectUnit, c.selects ? nullptr : unit) << "a selection not made stays pending";
}

INSTANTIATE_TEST_SUITE_P(
    SideStates, TrySelectUnit,
    ::testing::Values(TrySelectCase{"HumanInAllowingState", EPlayerOwnership::Player, true, false, true},
                      TrySelectCase{"StateWithoutIt", EPlayerOwnership::Player, false, false, false},
                      TrySelectCase{"DeadUnit", EPlayerOwnership::Player, true, true, false},
                      TrySelectCase{"ComputerSide", EPlayerOwnership::Opponent, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
