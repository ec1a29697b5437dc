// The group actions of a cell: units picked around the cell teleport, swap places or become fathers
// and children, with the sub-effects of each list run on the units in their order.
#include <gtest/gtest.h>

#include "battlefield/HexCell.h"
#include "data/tables/CardTables.h"
#include "effects/EffectFlowFixture.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Places opponent units around the centre cell and runs a Location row there. Shape decides which
// cells a group covers, the order of its offsets decides who is paired or served first, and the
// health lost tells afterwards which sub-effects reached a unit.
class OnLocationGroups : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        ClearFieldOfFog();
        // Each sub-effect takes its own amount, so the health left tells which ones a unit got.
        for (auto [id, damage] : {std::pair{"before", "1"}, {"after", "2"}, {"fail", "4"}, {"before_b", "1"},
                                  {"after_b", "2"}, {"fail_b", "4"}, {"father_fx", "1"}, {"child_fx", "2"}})
            Deals(*Row(id, "Unit"), damage);
    }

    // A selector picking exactly these cells, in this order, around the centre (0, 0).
    static void Shape(const std::string& id, const std::vector<std::pair<int, int>>& offsets) {
        auto row = std::make_shared<ItemConfigSelector>();
        row->ID = id;
        for (auto [x, y] : offsets) row->CustomShape.push_back({static_cast<float>(x), static_cast<float>(y)});
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(id, row);
    }
    static std::vector<MyStringPtr> List(const Strings& texts) {
        std::vector<MyStringPtr> out;
        for (const auto& t : texts) out.push_back(MyString::From(t));
        return out;
    }
    Unit* Make(const std::string& name, int x, int y) { return MakeUnit(name, &opponent, Cell(x, y), 20); }
    // Counts from the 20 health that Make gives, so it holds for units created by Make.
    static int Lost(const Unit* unit) { return 20 - unit->Health->GetValue(); }
};

// Three units are picked and two destinations exist, so the first two in selector order move and
// the third stays. All before effects and the fail effect play ahead of the after effects. An
// empty after entry is skipped, which lowers the loss of a moved unit from 3 to 1.
TEST_F(OnLocationGroups, TeleportMovesAsManyUnitsAsThereAreDestinationsAndFailsTheRest) {
    Shape("three", {{1, 0}, {0, 1}, {-1, 0}});
    Shape("spots", {{2, 0}, {0, 2}});
    struct Case {
        const char* after;
        Strings played;
        int lostByMoved;
    };
    const Case cases[] = {
        {"after", {"jump", "before", "before", "fail", "after", "after"}, 3},
        {"", {"jump", "before", "before", "fail"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        Unit* first = Make("first", 1, 0);
        Unit* second = Make("second", 0, 1);
        Unit* third = Make("third", -1, 0);
        std::string id = std::string("jump_") + c.after;
        auto row = Row(id, "Location");
        // The row id changes with the case, so a fixed effect name keeps the first entry of the
        // played list the same in both.
        row->VFX = MyString::From("jump");
        // The entries are the selector, the filter, and the sub-effects before, after and on
        // failure; an empty filter text restricts nothing here.
        row->TeleportUnits = List({"three", "", "before", c.after, "fail"});
        row->TeleportTargetCellSelector = MyString::From("spots");
        auto step = OnLocation(id, Cell(0, 0));
        Seconds(2);
        EXPECT_FALSE(step.IsRunning());
        EXPECT_EQ(Played(), c.played);
        EXPECT_EQ(first->Cell, Cell(2, 0));
        EXPECT_EQ(second->Cell, Cell(0, 2));
        EXPECT_EQ(third->Cell, Cell(-1, 0)) << "no destination left for the third";
        // The destination cell has to know its new unit as well, not just the unit its cell.
        EXPECT_EQ(Cell(2, 0)->GetUnit(), first);
        EXPECT_EQ(Lost(first), c.lostByMoved);
        EXPECT_EQ(Lost(second), c.lostByMoved);
        EXPECT_EQ(Lost(third), 4);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Takes the units off the field so that the next case finds the same cells free.
        for (Unit* unit : {first, second, third}) unit->ChangeCellInstantly(nullptr);
    }
}

// Three units face one, so a1 and b1 form the only pair. They lose 1 + 2 = 3, while a2 and a3 stay
// where they are and lose 4 each.
TEST_F(OnLocationGroups, SwitchingSwapsThePairsAfterTheUnpairedUnitsGotTheirFailEffect) {
    Shape("group_a", {{1, 0}, {0, 1}, {-1, 0}});
    Shape("group_b", {{0, -1}});
    Unit* a1 = Make("a1", 1, 0);
    Unit* a2 = Make("a2", 0, 1);
    Unit* a3 = Make("a3", -1, 0);
    Unit* b1 = Make("b1", 0, -1);
    auto row = Row("swap", "Location");
    // Five entries describe each group in the order selector, filter, before, after, fail.
    row->SwitchPositionOfTwoGroupsOfUnits =
        List({"group_a", "", "before", "after", "fail", "group_b", "", "before_b", "after_b", "fail_b"});
    auto step = OnLocation("swap", Cell(0, 0));
    Seconds(2);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(Played(), (Strings{"swap", "before", "before_b", "fail", "fail", "after", "after_b"}));
    EXPECT_EQ(a1->Cell, Cell(0, -1));
    EXPECT_EQ(b1->Cell, Cell(1, 0));
    EXPECT_EQ(Cell(0, -1)->GetUnit(), a1) << "each cell holds the unit that stands on it";
    EXPECT_EQ(Cell(1, 0)->GetUnit(), b1);
    EXPECT_EQ(a2->Cell, Cell(0, 1));
    EXPECT_EQ(a3->Cell, Cell(-1, 0));
    EXPECT_EQ((std::vector<int>{Lost(a1), Lost(a2), Lost(a3), Lost(b1)}), (std::vector<int>{3, 4, 4, 3}));

    // Nothing picked on either side: no sub-effect at all.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    // No unit stands on this cell, so both groups come out empty.
    Shape("nobody", {{2, -2}});
    auto none = Row("swap_none", "Location");
    none->SwitchPositionOfTwoGroupsOfUnits =
        List({"nobody", "", "before", "after", "fail", "nobody", "", "before_b", "after_b", "fail_b"});
    step = OnLocation("swap_none", Cell(0, 0));
    // No time is advanced here: with nothing to move, the step is over as soon as it is started.
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(Played(), (Strings{"swap_none"}));
}

TEST_F(OnLocationGroups, ParentageMakesEveryPickedFatherAFatherOfEveryPickedChild) {
    Shape("fathers", {{1, 0}, {0, 1}});
    Shape("children", {{-1, 0}});
    Unit* f1 = Make("f1", 1, 0);
    Unit* f2 = Make("f2", 0, 1);
    Unit* child = Make("child", -1, 0);
    auto row = Row("bind", "Location");
    // Three entries describe each group: selector, filter and the sub-effect for its units.
    row->SetParentageBetweenTwoGroupsOfUnits = List({"fathers", "", "father_fx", "children", "", "child_fx"});
    auto step = OnLocation("bind", Cell(0, 0));
    Seconds(1);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(Played(), (Strings{"bind", "father_fx", "father_fx", "child_fx"}));
    // The fathers are listed in the order of their selector's offsets.
    ASSERT_EQ(child->FatherUnitList.size(), 2u);
    EXPECT_EQ(child->FatherUnitList[0]->Target, f1);
    EXPECT_EQ(child->FatherUnitList[1]->Target, f2);
    ASSERT_EQ(f1->ChildUnitList.size(), 1u);
    EXPECT_EQ(f1->ChildUnitList[0]->Target, child);
    // The child has two fathers but loses 2, not 4, so its sub-effect runs once per unit and not
    // once per pair.
    EXPECT_EQ((std::vector<int>{Lost(f1), Lost(f2), Lost(child)}), (std::vector<int>{1, 1, 2}));
}

TEST_F(OnLocationGroups, ASubEffectNamingTheRowItselfIsLoggedWithTheUnitAndTheNextUnitGoesOn) {
    Shape("two", {{1, 0}, {0, 1}});
    Shape("one_spot", {{2, 0}});
    Unit* first = Make("first", 1, 0);
    Unit* second = Make("second", 0, 1);
    auto row = Row("self_jump", "Location");
    // The before entry names this very row, which would start the teleport again from inside
    // itself. The guard skips that sub-effect, so the first unit loses just the 2 of its after
    // effect. The second has no destination left and gets the fail effect.
    row->TeleportUnits = List({"two", "", "self_jump", "after", "fail"});
    row->TeleportTargetCellSelector = MyString::From("one_spot");
    auto step = OnLocation("self_jump", Cell(0, 0));
    Seconds(1);
    EXPECT_FALSE(step.IsRunning());
    // The logged text reports an endless loop in the sub-effects of a teleport and gives the
    // unit's name as the id.
    EXPECT_EQ(errors, (Strings{"检测到传送单位的子效果死循环，id：first"}));
    EXPECT_EQ(first->Cell, Cell(2, 0)) << "the guarded unit still teleports";
    EXPECT_EQ(Lost(first), 2);
    EXPECT_EQ(Lost(second), 4);
}

// One case breaks the selector, the other the filter, and each must log a single line with the row
// id, the field and the missing id. The parentage field of the same row comes later and has to run
// all the same.
TEST_F(OnLocationGroups, AnUnknownSelectorOrFilterIsLoggedAndTheStepGoesOn) {
    Shape("fathers", {{1, 0}});
    Shape("children", {{-1, 0}});
    Unit* father = Make("father", 1, 0);
    Unit* child = Make("child", -1, 0);
    struct Case {
        Strings teleport;
        const char* missing;
    };
    const Case cases[] = {
        {{"no_such_selector", "", "before", "after", "fail"}, "no_such_selector"},
        {{"fathers", "no_such_filter", "before", "after", "fail"}, "no_such_filter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        errors.clear();
        std::string id = std::string("bad_") + c.missing;
        auto row = Row(id, "Location");
        row->TeleportUnits = List(c.teleport);
        row->TeleportTargetCellSelector = MyString::From("children");
        row->SetParentageBetweenTwoGroupsOfUnits = List({"fathers", "", "father_fx", "children", "", "child_fx"});
        auto step = OnLocation(id, Cell(0, 0));
        Seconds(1);
        EXPECT_FALSE(step.IsRunning());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"" + id + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("TeleportUnits"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.missing), std::string::npos) << errors[0];
        EXPECT_EQ(father->Cell, Cell(1, 0)) << "nobody teleports";
    }
    // Both cases bind the same father to the same child, and the second link is added beside the
    // first, so the count is two and not one.
    EXPECT_EQ(child->FatherUnitList.size(), 2u) << "the parentage after it still ran in both";
    EXPECT_EQ(exe->FinishedEffectsCount, 2);
}

}  // namespace
}  // namespace effects_test
