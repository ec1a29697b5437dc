// A pass runs only the actions its row asks for. For rows that set no column, one, several and
// many, running the asked-for actions alone must look exactly like running every action of the
// lists: the same health, buffs, properties, side resources, error lines, played effects, and the
// step ends in the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "data/JsonStruct.h"
#include "data/MyBool.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "effects/EffectActions.h"
#include "effects/EffectFlowFixture.h"
#include "units/Durable.h"

namespace effects_test {
namespace {

using TableRow = ItemConfigEffect;
using Fill = std::function<void(TableRow& row)>;

// Keeps the order of the texts, and an empty input gives an empty column.
std::vector<MyStringPtr> TextList(const std::vector<std::string>& texts) {
    std::vector<MyStringPtr> out;
    for (const auto& t : texts) out.push_back(MyString::From(t));
    return out;
}

// Goes through the JSON parser, so the cell is created from parsed data as a table cell would be.
std::shared_ptr<TernaryBool> TernaryOf(bool value) {
    return TernaryBool::__Create(JsonStruct::Parse(value ? "true" : "false"));
}

// The stack count is spliced in as quoted text: "2" gives ["b1", "2"]. Nothing is escaped, so pass
// plain numbers. A second call on the same row adds another entry instead of replacing the first.
void AttachB1(TableRow& row, const char* stacks) {
    row.AttachBuffs.push_back(BuffAndStacks::__Create(JsonStruct::Parse(std::string(R"(["b1", ")") + stacks + "\"]")));
}

// What a player could tell about one run of a row on a unit.
struct Seen {
    int health = 0, shield = 0, maxHealth = 0, b1 = 0;
    float angleVelocity = 0;
    bool isHideNumbers = false;
    // Compared as a sequence, so the same properties in another order count as a difference
    // between two runs.
    std::vector<std::pair<std::string, int>> properties;  // in the unit's own order
    int handLimit = 0, longLimit = 0;                      // the owner's change
    std::vector<std::string> errors, played;
    int frames = 0;  // until the step ended

    // Compares every field, the float exactly and the frame count too. A field added later joins
    // the comparison by itself, but has to be added to the printer below by hand.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this. Error lines are shown only as
// a number, although their texts are compared as well.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "health " << s.health << ", shield " << s.shield << ", max " << s.maxHealth << ", b1 " << s.b1
        << ", angle " << s.angleVelocity << ", hide " << s.isHideNumbers << ", hand " << s.handLimit << ", long "
        << s.longLimit << ", frames " << s.frames << ", properties";
    for (const auto& [name, count] : s.properties) out << " " << name << "=" << count;
    out << ", errors " << s.errors.size() << ", played";
    for (const auto& id : s.played) out << " " << id;
    return out;
}

// Runs one effect row on a new unit per run and records the outcome as a Seen, so that two runs of
// the same row can be compared field by field.
class ActionTable : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        // AttachB1 refers to this buff row and RunOnFreshUnit counts its stacks, so it has to
        // exist before any case runs.
        AddBuffRow("b1");
    }

    // The row on a fresh unit of the opponent, every action run or only the asked-for ones.
    Seen RunOnFreshUnit(const std::shared_ptr<TableRow>& row, bool isEveryAction) {
        // The switch is not tied to this fixture object and keeps its value until it is set again,
        // which is why it is turned off right after the run.
        EffectActions::SetRunEveryAction(isEveryAction);
        // Each run on a cell of its own, away from the others.
        static const int spots[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}, {2, 0}, {-2, 0},
                                      {0, 2}, {0, -2}, {2, -2}, {-2, 2}, {2, -1}, {-2, 1}, {1, 1}, {-1, -1}};
        // The index is taken before units grows, so unit u0 stands on the first spot. The seven
        // cases with two runs each use 14 of the 16 spots. From the 17th run on, the spots would
        // repeat and a unit would land on a cell already used.
        const auto& at = spots[units % std::size(spots)];
        Unit* unit = MakeUnit("u" + std::to_string(units++), &opponent, Cell(at[0], at[1]), 6, 2);
        // The opponent is shared by all runs, so limits raised by earlier rows are still in place.
        // Recording them first lets the result hold only this run's change: a row with +2 gives 2
        // in both runs, whatever the limit was before.
        const int hand = opponent.ExtraHandLimit, longLimit = opponent.LongBandwidthLimit;
        // Errors, played effects and the finished count all pile up across runs. They are reset
        // before the row starts, so that what is read afterwards belongs to this run alone.
        errors.clear();
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        Seen seen;
        OnUnit(row->ID, unit);
        // The condition doubles as the frame counter: while the effect is unfinished, the comma
        // expression adds one and yields false. If the third check succeeds, frames is 2. The
        // check is not fatal, so a run that never ends still reaches the line that resets the
        // switch.
        EXPECT_TRUE(RunUntil([&] { return exe->FinishedEffectsCount == 1 || (++seen.frames, false); }));
        EffectActions::SetRunEveryAction(false);
        seen.health = unit->Health->GetValue();
        seen.shield = unit->Shield->GetValue();
        seen.maxHealth = unit->Health->MaxValue();
        seen.b1 = unit->GetBuffStacks("b1");
        seen.angleVelocity = unit->ExtraAngleVelocity;
        seen.isHideNumbers = unit->IsHideDamageNumber;
        for (const auto& [name, count] : unit->PropertiesDict) seen.properties.emplace_back(name, count);
        // The value after the run minus the value recorded before it.
        seen.handLimit = opponent.ExtraHandLimit - hand;
        seen.longLimit = opponent.LongBandwidthLimit - longLimit;
        seen.errors = errors;
        seen.played = Played();
        return seen;
    }

    int units = 0;
};

// Each case fills a row, runs it once with every action and once with the asked-for ones, and
// expects equal results. A new column is covered by setting it in one of the fill functions.
TEST_F(ActionTable, RunningOnlyTheAskedForActionsLooksLikeRunningThemAll) {
    struct Case {
        const char* name;
        Fill fill;
    } cases[] = {
        {"no column", [](TableRow&) {}},
        {"one column", [](TableRow& r) { r.Heal = MyString::From("+3"); }},
        {"one column that is reported", [](TableRow& r) { r.ChangeMoveType = MyString::From("Fly"); }},
        {"an empty cell of a column", [](TableRow& r) { r.AddSpeed = MyString::From(""); }},
        {"several columns",
         [](TableRow& r) {
             Deals(r, "2");
             r.AddUnitProperties = TextList({"Shiny", "IsCannotMove"});
             AttachB1(r, "2");
             r.AddHandLimit = MyString::From("+1");
             r.AddUnitAngleVelocity = MyString::From("+5");
         }},
        {"several columns with a wait",
         [](TableRow& r) {
             // The wait makes the step last some time, so the frame count of the two runs is
             // compared on more than an immediate end.
             r.Shield = MyString::From("+4");
             r.Wait = MyFloat::From(0.1f);
             r.RemoveUnitProperties = TextList({"Shiny"});
         }},
        {"many columns of every unit group",
         [](TableRow& r) {
             // Touches many columns at once, including columns for the unit's side, so an action
             // missing from a row's table would show up as a difference in the result.
             r.IsDoNotPopNumberWhenUnitDamagedOrHealed = TernaryOf(true);
             r.AddMaxHP = MyString::From("+5");
             r.Heal = MyString::From("+1");
             r.Shield = MyString::From("+2");
             Deals(r, "3");
             r.AddSpeed = MyString::From("+1");
             r.ChangeMoveType = MyString::From("Walk");
             r.IsUnitCanMove = TernaryOf(false);
             r.IsCanTeleport = TernaryOf(false);
             r.AddUnitProperties = TextList({"Shiny"});
             r.RemoveUnitProperties = TextList({"Dull"});
             AttachB1(r, "3");
             r.ImmunityForDebuff = TernaryOf(true);
             r.IsDisarmUnit = TernaryOf(true);
             r.AddUnitAngleVelocity = MyString::From("+2");
             r.AddUnitMoveVelocity = MyString::From("+2");
             r.MakeUnitStealth = TernaryOf(true);
             r.AddHandLimit = MyString::From("+2");
             r.AddLongBandwidthLimit = MyString::From("+1");
             r.ClearCommandPoints = MyString::From("missing_point");
             r.AddCommandPoints = TextList({"cp"});
             r.SetVal = TextList({"no_such_constant", "Int", "+1"});
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs an ID of its own, table0, table1 and so on, as the played effects are
        // matched against it. The row must be filled before its first run, because the action
        // table is built once per row and a column set later would not be in it.
        auto row = Row("table" + std::to_string(n++), "Unit");
        c.fill(*row);
        const Seen every = RunOnFreshUnit(row, true);
        const Seen asked = RunOnFreshUnit(row, false);
        EXPECT_EQ(asked, every);
        // Two runs that both did nothing would also be equal. Requiring the row's own ID among the
        // played effects rules that out.
        EXPECT_EQ(asked.played, std::vector<std::string>{row->ID}) << "the pass ran";
    }
}

// Checks the table behind the shortcut itself: which actions a row gets, in what order, and that
// the table is kept.
TEST_F(ActionTable, ARowGetsTheActionsOfItsColumnsInListOrderAndNoneWithoutColumns) {
    using EffectActions::ActionList;
    const ActionList lists[] = {ActionList::ToPlayerSide, ActionList::ToPlayerBattle, ActionList::Location,
                                ActionList::UnitSide, ActionList::Unit};
    auto blank = Row("blank", "Unit");
    // Without any column set, all five lists come out empty.
    for (ActionList list : lists)
        EXPECT_TRUE(EffectActions::ActionsFor(blank, list).empty()) << "list " << static_cast<int>(list);

    auto row = Row("ordered", "Unit");
    // Set in an order other than the list's: the table keeps the list's.
    row->AddUnitMoveVelocity = MyString::From("+1");
    row->Heal = MyString::From("+1");
    row->AddSpeed = MyString::From("+1");
    AttachB1(*row, "1");
    row->AddHandLimit = MyString::From("+1");
    // Both are references, not copies. The address comparisons below depend on that.
    const auto& every = EffectActions::UnitActions();
    const auto& table = EffectActions::ActionsFor(row, ActionList::Unit);
    // Five columns are set, but the hand limit belongs to the UnitSide list, which leaves four
    // here.
    ASSERT_EQ(table.size(), 4u) << "heal, speed, buffs, move velocity";
    std::vector<std::ptrdiff_t> positions;
    // Table entries point into the full list, so subtracting its start gives each action's index
    // there. Rising indexes mean that the list's order was kept.
    for (const EffectActions::Action* action : table) positions.push_back(action - every.data());
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // An entry that pointed at a copy of an action would fall outside this range.
    EXPECT_TRUE(std::all_of(positions.begin(), positions.end(),
                            [&](std::ptrdiff_t at) { return at >= 0 && at < static_cast<std::ptrdiff_t>(every.size()); }));
    EXPECT_EQ(EffectActions::ActionsFor(row, ActionList::UnitSide).size(), 1u) << "the hand limit of the unit's side";
    EXPECT_EQ(&EffectActions::ActionsFor(row, ActionList::Unit), &table) << "built once for the row";

    // With the switch on, even the blank row gets the whole list. It is turned off again because
    // later tests in the same process would otherwise run every action.
    EffectActions::SetRunEveryAction(true);
    EXPECT_EQ(EffectActions::ActionsFor(blank, ActionList::Unit).size(), every.size());
    EffectActions::SetRunEveryAction(false);
}

}  // namespace
}  // namespace effects_test
