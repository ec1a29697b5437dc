/*
 * Puts one cell through the tests a selector row can ask for: emptiness, whose unit stands there,
 * passability, location flags and unit counts. Each case prepares the cell, fills a row and names
 * the verdict. The parameterised test then asks both the static check and the one that collects
 * cells, which have to agree. A separate test covers a cell that was collected before.
 */
#include <gtest/gtest.h>

#include "SelectorFixture.h"
#include "data/StringIntPair.h"

namespace selector_test {
namespace {

// Builds an entry of a unit row id and a number, the form both unit count tests take:
// Pair("unit_drone", 2) stands for two drones.
std::shared_ptr<StringIntPair> Pair(const char* id, int n) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = MyString::From(id);
    pair->Int = MyInt::From(n);
    return pair;
}

// The case struct names this class in a callback, and the class takes the case struct as its
// parameter, so one of them has to be declared ahead.
class CellTests;

// The cell (1, 0), prepared by the case, checked against one row for the human side.
struct CellCase {
    const char* name;
    // May be null, which leaves the cell as the field was built: without units or flags set by the
    // case.
    std::function<void(CellTests&, HexCell*)> prepare;
    std::function<void(Row&)> row;
    bool passes;
};

// The lambdas in the case table are not members of the fixture, so they place units and name sides
// through these public helpers.
class CellTests : public SelectorFixture, public ::testing::WithParamInterface<CellCase> {
public:
    void Ship(Player* owner, HexCell* cell) { AddUnit("ship", owner, cell); }
    // The pass cost of 1 keeps the cell passable, where a ship with the default traits blocks it.
    // The trait ID is what the count tests compare, not the unit's own name.
    void Drone(HexCell* cell) {
        battlefield_test::UnitTraits traits;
        traits.PassCost = 1;
        traits.ID = "unit_drone";
        AddUnit("drone", &human, cell, traits);
    }
    Player* Human() { return &human; }
    Player* Opponent() { return &opponent; }
};

TEST_P(CellTests, DecideWhetherTheCellIsKept) {
    HexCell* cell = Cell(1, 0);
    if (GetParam().prepare) GetParam().prepare(*this, cell);
    AddSelector("check", GetParam().row);
    EXPECT_EQ(Selector::CheckCell("check", cell, &human), GetParam().passes);

    // Starts with a different cell, so a pass grows the list to two, a failure leaves it at one,
    // and the check for repeats cannot interfere.
    std::vector<HexCell*> results{Cell(0, 0)};
    EXPECT_EQ(Selector("check").CheckSingleCell(&human, cell, results), GetParam().passes);
    EXPECT_EQ(results.size(), GetParam().passes ? 2u : 1u);
}

// A test left unset asks nothing, while Ternary(false) demands the opposite, as in
// NoOpponentUnitWanted. The wanted count is a minimum and the unwanted count an exclusive limit:
// with the number 2, one drone fails the first and passes the second, and two drones do the
// reverse. The last argument turns the case name into the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tests, CellTests,
    ::testing::Values(
        CellCase{"NoTestsKeepTheCell", nullptr, [](Row&) {}, true},
        CellCase{"EmptyCell", nullptr, [](Row& r) { r.IsEmpty = Ternary(true); }, true},
        CellCase{"OccupiedCellIsNotEmpty", [](CellTests& t, HexCell* c) { t.Ship(t.Human(), c); },
                 [](Row& r) { r.IsEmpty = Ternary(true); }, false},
        CellCase{"OwnUnit", [](CellTests& t, HexCell* c) { t.Ship(t.Human(), c); },
                 [](Row& r) { r.IsContainPlayerUnit = Ternary(true); }, true},
        CellCase{"OpponentUnitIsNotOwn", [](CellTests& t, HexCell* c) { t.Ship(t.Opponent(), c); },
                 [](Row& r) { r.IsContainPlayerUnit = Ternary(true); }, false},
        CellCase{"OpponentUnit", [](CellTests& t, HexCell* c) { t.Ship(t.Opponent(), c); },
                 [](Row& r) { r.IsContainOpponentUnit = Ternary(true); }, true},
        CellCase{"NoOpponentUnitWanted", [](CellTests& t, HexCell* c) { t.Ship(t.Opponent(), c); },
                 [](Row& r) { r.IsContainOpponentUnit = Ternary(false); }, false},
        CellCase{"ImpassableUnitBlocks", [](CellTests& t, HexCell* c) { t.Ship(t.Human(), c); },
                 [](Row& r) { r.IsPassable = Ternary(true); }, false},
        CellCase{"PassableUnitDoesNotBlock", [](CellTests& t, HexCell* c) { t.Drone(c); },
                 [](Row& r) { r.IsPassable = Ternary(true); }, true},
        CellCase{"TacticalLocation", [](CellTests&, HexCell* c) { c->IsTacticalLocation = true; },
                 [](Row& r) { r.IsTacticalLocation = Ternary(true); }, true},
        CellCase{"NotATacticalLocation", nullptr, [](Row& r) { r.IsTacticalLocation = Ternary(true); }, false},
        CellCase{"OwnBaseline", [](CellTests&, HexCell* c) { c->SetPlayerBaseLine(true); },
                 [](Row& r) { r.IsInPlayerBaseline = Ternary(true); }, true},
        CellCase{"NotOnTheOpponentsBaseline", [](CellTests&, HexCell* c) { c->SetPlayerBaseLine(true); },
                 [](Row& r) { r.IsInOpponentBaseline = Ternary(true); }, false},
        CellCase{"EnoughUnitsOfTheRow",
                 [](CellTests& t, HexCell* c) {
                     // Two drones on the same cell reach the wanted count of 2 exactly.
                     t.Drone(c);
                     t.Drone(c);
                 },
                 [](Row& r) { r.IsContainUnits = {Pair("unit_drone", 2)}; }, true},
        CellCase{"TooFewUnitsOfTheRow", [](CellTests& t, HexCell* c) { t.Drone(c); },
                 [](Row& r) { r.IsContainUnits = {Pair("unit_drone", 2)}; }, false},
        CellCase{"OtherRowsDoNotCount", [](CellTests& t, HexCell* c) { t.Ship(t.Human(), c); },
                 [](Row& r) { r.IsContainUnits = {Pair("unit_drone", 1)}; }, false},
        CellCase{"FewerThanTheLimit", [](CellTests& t, HexCell* c) { t.Drone(c); },
                 [](Row& r) { r.IsNotContainUnits = {Pair("unit_drone", 2)}; }, true},
        CellCase{"AtTheLimit",
                 [](CellTests& t, HexCell* c) {
                     // Two is no longer fewer than 2, so the cell is refused.
                     t.Drone(c);
                     t.Drone(c);
                 },
                 [](Row& r) { r.IsNotContainUnits = {Pair("unit_drone", 2)}; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The row has no tests and would accept the cell, so the refusal can only come from its being in
// the list already.
TEST_F(SelectorFixture, CellAlreadyPickedIsNotPickedAgain) {
    AddSelector("any", [](Row&) {});
    std::vector<HexCell*> results{Cell(1, 0)};
    EXPECT_FALSE(Selector("any").CheckSingleCell(&human, Cell(1, 0), results));
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace selector_test
