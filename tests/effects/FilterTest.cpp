/*
 * Drives Filter through its entry points, from one unit to one cell to a list of cells, against
 * rows registered by the fixture. Tests fill in a few criteria on a row, build a Filter from the
 * row's id and compare the units it lets through. Friend and owner criteria are judged from the
 * player passed in, here human, while the self and parentage criteria look at the unit passed as
 * second argument. A rejection by the row itself can still be overturned by its sub-filters, whose
 * nesting depth is limited.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FilterFixture.h"
#include "effects/Filter.h"
#include "support/LocalTexts.h"

namespace {

using effects_test::FilterFixture;
using ::testing::HasSubstr;

class Filters : public FilterFixture {};

// Set writes the one criterion under test into a fresh row; Health and MaxHealth describe the unit
// that row then judges.
struct HealthCase {
    std::string Name;
    std::function<void(ItemConfigFilter&)> Set;
    int Health;
    int MaxHealth;
    bool IsPassing;
};

// A text ending in a percent sign is compared with the share of the maximum, a plain number with
// the health itself. With 99 of 200 the share is 49.5, so below "50%" passes, while below "50"
// fails because 99 is not under 50. The cases at the limit tell the strict comparisons from those
// that include equality.
TEST_F(Filters, HealthTextsCompareThePercentageOrTheValue) {
    auto below = [](std::string text) { return [text](ItemConfigFilter& r) { r.IsHealthBelowValue = MyString::From(text); }; };
    const std::vector<HealthCase> cases = {
        {"PercentBelowPasses", below("50%"), 49, 100, true},
        {"PercentAtTheLimitFails", below("50%"), 50, 100, false},
        {"PercentOfALargerMaximum", below("50%"), 99, 200, true},
        {"PlainNumberIsTheValue", below("50"), 99, 200, false},
        {"BelowOrEqualAtTheLimit",
         [](ItemConfigFilter& r) { r.IsHealthBelowOrEqualToValue = MyString::From("50%"); }, 50, 100, true},
        {"AboveAtTheLimitFails", [](ItemConfigFilter& r) { r.IsHealthAboveValue = MyString::From("30"); }, 30, 100,
         false},
        {"AboveOrEqualAtTheLimit", [](ItemConfigFilter& r) { r.IsHealthAboveOrEqualToValue = MyString::From("30"); },
         30, 100, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // Rows stay in the config table, so the index gives each case an id of its own and no
        // earlier criterion carries over.
        auto row = AddFilter("health_" + std::to_string(i));
        cases[i].Set(*row);
        Unit* unit = AddLiving("u" + std::to_string(i), &human, nullptr, cases[i].Health, cases[i].MaxHealth);
        EXPECT_EQ(Filter(row->ID).FilterUnit(unit, nullptr, &human) != nullptr, cases[i].IsPassing);
    }
    EXPECT_TRUE(errors.empty());
}

// The number is checked without its percent sign, yet the logged line quotes the whole text. The
// unit is rejected and the call returns normally, with exactly one line logged.
TEST_F(Filters, AHealthTextThatIsNoNumberRejectsWithAnErrorLine) {
    AddFilter("bad")->IsHealthBelowValue = MyString::From("half%");
    Unit* unit = AddLiving("u", &human, nullptr, 10);
    EXPECT_EQ(Filter("bad").FilterUnit(unit, nullptr, &human), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"half%\" is not a number"));
}

TEST_F(Filters, SideSelfPropertyAndParentageTests) {
    Unit* own = AddLiving("own", &human, nullptr, 10);
    Unit* enemy = AddLiving("enemy", &opponent, nullptr, 10);
    Unit* wild = AddLiving("wild", &neutral, nullptr, 10);
    Unit* child = AddLiving("child", &human, nullptr, 10);
    // The link is written by hand into the father's list alone, and that is enough for the
    // parentage criterion to find the child.
    own->ChildUnitList.push_back(child->Pointer);
    enemy->AddProperty("IsDisarmed", true);

    AddFilter("others")->IsFriend = Ternary(false);
    AddFilter("self")->IsSelf = Ternary(true);
    AddFilter("disarmed")->IsDisarmed = Ternary(true);
    AddFilter("child")->IsChildUnit = Ternary(true);
    AddFilter("opponents")->OwnerPlayerOwnership = TranslatedString::Get("Opponent");

    // Runs the filter over the four units in a fixed order, so the expected names follow own,
    // enemy, wild, child.
    auto kept = [&](const std::string& id, Unit* self) {
        std::vector<std::string> names;
        for (Unit* unit : {own, enemy, wild, child})
            if (Filter(id).FilterUnit(unit, self, &human)) names.push_back(unit->gameObject()->name());
        return names;
    };
    using Texts = std::vector<std::string>;
    // The neutral unit counts as no friend of human, but the owner criterion "Opponent" further
    // down leaves it out.
    EXPECT_EQ(kept("others", nullptr), (Texts{"enemy", "wild"}));
    EXPECT_EQ(kept("self", own), (Texts{"own"}));
    EXPECT_EQ(kept("disarmed", nullptr), (Texts{"enemy"}));
    EXPECT_EQ(kept("child", own), (Texts{"child"}));
    // Without a unit of its own the parentage test restricts nothing.
    EXPECT_EQ(kept("child", nullptr), (Texts{"own", "enemy", "wild", "child"}));
    EXPECT_EQ(kept("opponents", nullptr), (Texts{"enemy"}));
}

// With local texts loaded, the owner text reads "Adversaire" when converted to a string. The
// filter still has to match the enemy, so it must compare the untranslated name; a comparison with
// the shown text would break as soon as the language changed.
TEST_F(Filters, TheOwnerTestReadsTheSideNameNotItsTranslation) {
    testing_support::AddLocalTexts("Side", {{"Opponent", "Adversaire"}, {"Player", "Joueur"}});
    Unit* own = AddLiving("own", &human, nullptr, 10);
    Unit* enemy = AddLiving("enemy", &opponent, nullptr, 10);
    AddFilter("translated")->OwnerPlayerOwnership = TranslatedString::Get("Side|Opponent");
    ASSERT_EQ(TranslatedString::Get("Side|Opponent")->ToString(), "Adversaire");
    EXPECT_EQ(Filter("translated").FilterUnit(enemy, nullptr, &human), enemy);
    EXPECT_EQ(Filter("translated").FilterUnit(own, nullptr, &human), nullptr);
}

// The row has no criteria, so both rejections come from the state of the unit and not from the
// row. The second unit still has 10 health; losing its cell is what makes it count as dead.
TEST_F(Filters, ADeadOrMissingUnitNeverPasses) {
    AddFilter("plain");
    Unit* gone = AddLiving("gone", &human, nullptr, 10);
    gone->Cell = nullptr;  // a unit off the field counts as dead
    EXPECT_EQ(Filter("plain").FilterUnit(nullptr, nullptr, &human), nullptr);
    EXPECT_EQ(Filter("plain").FilterUnit(gone, nullptr, &human), nullptr);
}

TEST_F(Filters, ASubFilterAcceptsWhatItsFilterRejects) {
    auto friends = AddFilter("friends");
    friends->IsFriend = Ternary(true);
    // The first sub-filter rejects the enemy and the second accepts it, so one acceptance is
    // enough and a rejection does not end the search.
    friends->SubFilters = Ids({"nobody", "enemies"});
    AddFilter("nobody")->IsSpecificUnit = Ids({"no_such_unit"});
    AddFilter("enemies")->IsFriend = Ternary(false);
    Unit* enemy = AddLiving("enemy", &opponent, NewCell(), 10);

    // The last argument decides whether sub-filters are consulted. Without them the row's own
    // IsFriend rejects the enemy, and CheckSingleUnit behaves as with true.
    EXPECT_EQ(Filter("friends").FilterUnit(enemy, nullptr, &human, true), enemy);
    EXPECT_EQ(Filter("friends").FilterUnit(enemy, nullptr, &human, false), nullptr);
    EXPECT_TRUE(Filter::CheckSingleUnit("friends", enemy, nullptr, &human));
}

// The fallback is found by its key "default" in the table. It asks for friends, so the two units
// get different answers, which shows that the row is really applied and that an unknown id neither
// passes nor rejects everyone.
TEST_F(Filters, AnUnknownIdUsesTheDefaultRow) {
    auto fallback = std::make_shared<ItemConfigFilter>();
    fallback->IsFriend = Ternary(true);
    ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig("default", fallback);
    Unit* own = AddLiving("own", &human, nullptr, 10);
    Unit* enemy = AddLiving("enemy", &opponent, nullptr, 10);
    EXPECT_TRUE(Filter::CheckSingleUnit("no_such_filter", own, nullptr, &human));
    EXPECT_FALSE(Filter::CheckSingleUnit("no_such_filter", enemy, nullptr, &human));
}

// One cell holding an impassable unit and two passable ones added in the order a, b.
class FilterCell : public FilterFixture {
protected:
    void SetUp() override {
        FilterFixture::SetUp();
        cell = NewCell();
        // A pass cost of -1 makes this unit impassable, while a and b keep the fixture's cost of
        // 0. Its ID is given so that a row can exclude it by name.
        wall = AddLiving("wall", &opponent, cell, 10, 100, {.PassCost = -1, .ID = "unit_wall"});
        a = AddLiving("a", &opponent, cell, 10);
        b = AddLiving("b", &opponent, cell, 10);
    }
    std::vector<std::string> Kept(const std::string& id) {
        auto units = Filter(id).FilterSingleCell(cell, nullptr, &human);
        // FilterSingleCell gives back a null list when nothing passes, which is shown as "none" to
        // keep it apart from an empty list.
        return units ? Names(*units) : std::vector<std::string>{"none"};
    }
    HexCell* cell = nullptr;
    Unit *wall = nullptr, *a = nullptr, *b = nullptr;
};

// Without a count the row keeps one unit per cell, and -1 lifts that limit. The limit counts units
// that passed: with the wall excluded, "no_wall" goes on to b, the last one added, instead of
// ending with nothing.
TEST_F(FilterCell, TheImpassableUnitComesFirstThenThePassableFromTheLast) {
    using Texts = std::vector<std::string>;
    AddFilter("one");
    AddFilter("all")->MaxFilterUnitsCountInOneSingleCell = MyInt::From(-1);
    AddFilter("two")->MaxFilterUnitsCountInOneSingleCell = MyInt::From(2);
    AddFilter("no_wall")->IsNotSpecificUnit = Ids({"unit_wall"});
    AddFilter("nobody")->IsSpecificUnit = Ids({"no_such_unit"});
    EXPECT_EQ(Kept("one"), (Texts{"wall"}));
    EXPECT_EQ(Kept("all"), (Texts{"wall", "b", "a"}));
    EXPECT_EQ(Kept("two"), (Texts{"wall", "b"}));
    EXPECT_EQ(Kept("no_wall"), (Texts{"b"}));
    EXPECT_EQ(Kept("nobody"), (Texts{"none"}));
}

TEST_F(FilterCell, CellsGiveEachUnitOnceSortedReversedAndCut) {
    using Texts = std::vector<std::string>;
    wall->Health->SetValue(30);
    a->Health->SetValue(20);
    b->Health->SetValue(40);
    HexCell* farCell = NewCell();
    AddLiving("far", &opponent, farCell, 5);
    // The first cell is listed twice and the second is empty, so neither a repeated cell nor an
    // empty one may change the result.
    const std::vector<HexCell*> cells = {cell, NewCell(), farCell, cell};

    auto all = AddFilter("all");
    all->MaxFilterUnitsCountInOneSingleCell = MyInt::From(-1);
    EXPECT_EQ(Names(Filter("all").FilterCells(cells, nullptr, &human)), (Texts{"wall", "b", "a", "far"}));

    // By health the units are far 5, a 20, wall 30, b 40. True sorts from the least, false from
    // the most, and an unset criterion keeps the order of the cells.
    all->IsSortByLessHealth = Ternary(true);
    EXPECT_EQ(Names(Filter("all").FilterCells(cells, nullptr, &human)), (Texts{"far", "a", "wall", "b"}));
    all->IsSortByLessHealth = Ternary(false);
    EXPECT_EQ(Names(Filter("all").FilterCells(cells, nullptr, &human)), (Texts{"b", "wall", "a", "far"}));
    // The sort from most health is still on, giving b, wall, a, far. Reversing comes before the
    // cut to two, which leaves far, a; cutting first would have left wall, b.
    all->IsReverse = MyBool::From(true);
    all->MaxFilterUnitsCount = MyInt::From(2);
    EXPECT_EQ(Names(Filter("all").FilterCells(cells, nullptr, &human)), (Texts{"far", "a"}));
    EXPECT_TRUE(Filter("all").FilterCells({}, nullptr, &human).empty());
}

// f0 names f1 among its sub-filters, f1 names f2 and so on; only the last accepts on its own.
class SubFilterChains : public FilterFixture {
protected:
    // Every link but the last asks for a unit that does not exist, so a pass at f0 can come from
    // the end of the chain alone.
    void Chain(int length) {
        for (int i = 0; i < length; ++i) {
            auto row = AddFilter("f" + std::to_string(i));
            if (i + 1 < length) {
                row->IsSpecificUnit = Ids({"no_such_unit"});
                row->SubFilters = Ids({"f" + std::to_string(i + 1)});
            }
        }
    }
};

TEST_F(SubFilterChains, AChainWithinTheLimitRunsUnchanged) {
    Chain(Filter::MaxSubFilterDepth);
    Unit* unit = AddLiving("u", &human, nullptr, 10);
    EXPECT_TRUE(Filter::CheckSingleUnit("f0", unit, nullptr, &human));
    EXPECT_TRUE(errors.empty());
}

// The chain has one filter more than allowed and ends at f32, so the limit is 32 filters, f0 to
// f31. The last filter would accept the unit, which means that the refusal alone turns the answer
// to false.
TEST_F(SubFilterChains, NestingBeyondTheLimitIsRefusedNamingTheIds) {
    Chain(Filter::MaxSubFilterDepth + 1);
    Unit* unit = AddLiving("u", &human, nullptr, 10);
    EXPECT_FALSE(Filter::CheckSingleUnit("f0", unit, nullptr, &human));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"f32\" is refused: f0 > f1 > f2"));
    EXPECT_THAT(errors[0], HasSubstr("f31 > f32"));
}

// Both rows reject a friend and hand over to each other, so the check would go round without end
// if the depth were not limited. The refusal is logged once, not again at each level on the way
// back.
TEST_F(SubFilterChains, FiltersNamingEachOtherEndWithOneErrorLine) {
    auto a = AddFilter("loop_a");
    a->IsFriend = Ternary(false);
    a->SubFilters = Ids({"loop_b"});
    auto b = AddFilter("loop_b");
    b->IsFriend = Ternary(false);
    b->SubFilters = Ids({"loop_a"});
    Unit* unit = AddLiving("u", &human, NewCell(), 10);
    EXPECT_EQ(Filter("loop_a").FilterUnit(unit, nullptr, &human, true), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("loop_b > loop_a > loop_b"));
    // The refusal leaves no trace: a later check of a sound filter still passes.
    AddFilter("plain");
    EXPECT_TRUE(Filter::CheckSingleUnit("plain", unit, nullptr, &human));
}

}  // namespace
