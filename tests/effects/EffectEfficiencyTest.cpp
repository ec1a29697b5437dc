// The efficiency an effect row gives one pass: the caller's unchanged without custom fields, else
// the last source that is set, then the multipliers and the operator string.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/HexCell.h"
#include "campaign/StrategyManager.h"
#include "core/MonoPointer.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "units/DamageFixture.h"

namespace {

std::vector<MyStringPtr> List(std::initializer_list<const char*> items) {
    std::vector<MyStringPtr> out;
    for (const char* item : items) out.push_back(MyString::From(item));
    return out;
}

// Asks one effect row for its efficiency in the player, location and unit forms. The row starts
// with no custom column set, and each test fills in the sources it is about.
class EffectEfficiency : public units_test::DamageFixture {
protected:
    // Calls BattlefieldFixture's setup directly, so the steps of DamageFixture::SetUp do not run
    // here. Whatever a test needs from them has to be made below.
    void SetUp() override {
        // The damage fixture's field, built from this folder's cell rows.
        BattlefieldFixture::SetUp();
        UseDataFolder("battle");
        BuildField(2);
        auto single = std::make_shared<ItemConfigSelector>();
        single->ID = "sel_single";
        single->IsSingleCell = MyBool::From(true);
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(single->ID, single);
        auto keep = std::make_shared<ItemConfigFilter>();
        // The filter has no condition, so it keeps the living unit it is given.
        keep->ID = "fil_keep";
        ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig(keep->ID, keep);
        // Stands on the cell that ToLocation asks about, which gives that cell exactly one unit to
        // count.
        target = MakeUnit("target", &opponent, Cell(1, 0), 20);
        handle = target->Pointer;
    }
    void TearDown() override {
        // The manager outlives the test, and structures left in it would be counted by the next
        // one.
        StrategyManager::Instance().Structures.clear();
        DamageFixture::TearDown();
    }
    // The cards are blank because only their number matters to the count.
    static void AddCards(Player::OneCardList& pile, int count) {
        for (int i = 0; i < count; ++i) pile.push_back(std::make_shared<OneCard>());
    }
    // Puts the buff straight into the unit's list. Its row is attached by hand and is not added to
    // the config table.
    static void GiveBuff(Unit* unit, const std::string& id, int stacks) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = id;
        auto buff = std::make_shared<Buff>(unit->Pointer, id);
        buff->ConfigLine = row;
        buff->StackCount.GetValue(stacks);
        unit->BuffContainer->BuffList.push_back(buff);
    }
    // "now" is the efficiency of the current pass and "original" that of the whole execution. The
    // default of 1 keeps the original factor from changing a result.
    float ToLocation(float now, float original = 1) {
        return row.GetEfficiencyToLocation(now, original, caster, Cell(1, 0), nullptr);
    }
    // Gives the same unit for both unit arguments. The attacker is null unless a test names one,
    // and then attacker sources are skipped.
    float ToUnit(float now, float original = 1, Unit* attacker = nullptr) {
        return row.GetEfficiencyToUnit(now, original, caster, handle, handle, attacker);
    }

    ItemConfigEffect row;
    Player* caster = &human;
    Unit* target = nullptr;
    std::shared_ptr<MonoPointer<Unit>> handle;
};

TEST_F(EffectEfficiency, WithoutCustomFieldsEveryFormKeepsTheCallersEfficiency) {
    // The original efficiency of 7 differs from the 2.5 passed in, so mixing up the two would
    // show.
    EXPECT_FLOAT_EQ(row.GetEfficiencyToPlayer(2.5f, 7, caster, nullptr, nullptr), 2.5f);
    EXPECT_FLOAT_EQ(ToLocation(2.5f, 7), 2.5f);
    EXPECT_FLOAT_EQ(ToUnit(2.5f, 7), 2.5f);
    // Null unit handles are accepted here, since no source asks for a unit.
    EXPECT_FLOAT_EQ(row.GetEfficiencyToUnit(2.5f, 7, caster, nullptr, nullptr, nullptr), 2.5f);
}

TEST_F(EffectEfficiency, MultipliersAndTheOperatorStringScaleThePass) {
    struct Case {
        int original, current;
        const char* op;
        float now, originalEff, expected;
    };
    // The order is original factor, current factor, operator. In the fifth case 3 * 2 = 6 and then
    // 6 * 6 = 36; the other way round would give 3 * 3 * 2 = 18. In the last case 3 * 3 + 1 = 10,
    // where adding first would give 4 * 4 = 16.
    const Case cases[] = {
        {0, 1, "", 3, 1, 9},    // squares the pass
        {0, 1, "", 9, 1, 81},   // and again in the next pass of the same step
        {0, 2, "", 2, 1, 8},
        {2, 0, "", 3, 2, 12},   // v times the execution's efficiency, twice
        {1, 1, "", 3, 2, 36},   // the original factor comes first
        {0, 0, "*2", 3, 1, 6},
        {0, 1, "+1", 3, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.original << " " << c.current << " " << c.op << " " << c.now);
        // A multiplier of 0 means "not used" and does not zero the result: with both at 0, "*2"
        // still turns 3 into 6. The row is shared, so all three columns are written again for each
        // case.
        row.CustomEfficiencyMultipleOriginalEfficiency = MyInt::From(c.original);
        row.CustomEfficiencyMultipleCurrentEfficiency = MyInt::From(c.current);
        row.CustomEfficiency = MyString::From(c.op);
        EXPECT_FLOAT_EQ(ToLocation(c.now, c.originalEff), c.expected);
        EXPECT_FLOAT_EQ(row.GetEfficiencyToPlayer(c.now, c.originalEff, caster, nullptr, nullptr), c.expected);
        EXPECT_FLOAT_EQ(ToUnit(c.now, c.originalEff), c.expected);
    }
}

TEST_F(EffectEfficiency, SelectedCellsOrTheUnitsTheFilterKeepsOnThemAreCounted) {
    row.CustomEfficiencyWithSF = List({"sel_single"});
    // The count replaces the caller's 5 instead of scaling it: the selector alone yields one cell.
    EXPECT_FLOAT_EQ(ToLocation(5), 1);
    // With a filter as second entry, the units it keeps on those cells are counted and no longer
    // the cells.
    row.CustomEfficiencyWithSF = List({"sel_single", "fil_keep"});
    EXPECT_FLOAT_EQ(ToLocation(5), 1);
    // A cell with no unit keeps nobody.
    EXPECT_FLOAT_EQ(row.GetEfficiencyToLocation(5, 1, caster, Cell(0, 1), nullptr), 0);
    // The unit form selects around the efficiency target.
    EXPECT_FLOAT_EQ(ToUnit(5), 1);
}

TEST_F(EffectEfficiency, OnlyPlayerNamesTheCasterAnyOtherSideTextItsOpponent) {
    // The piles differ in size so that the result tells which side was read.
    AddCards(human.DrawPile, 2);
    AddCards(opponent.DrawPile, 5);
    struct Case {
        const char* side;
        float expected;
    };
    // The comparison is case-sensitive: "player" is not "Player" and so counts the opponent's 5
    // cards. Unknown text is no error and does not keep the caller's 9.
    for (const Case& c : {Case{"Player", 2}, Case{"Opponent", 5}, Case{"Neutral", 5}, Case{"anything", 5},
                          Case{"player", 5}}) {
        SCOPED_TRACE(c.side);
        // The first entry names the side, the second the place.
        row.CustomEfficiencyWithCountOfPlayerCards = List({c.side, "DrawPile"});
        EXPECT_FLOAT_EQ(ToLocation(9), c.expected);
    }
}

TEST_F(EffectEfficiency, CardsAreCountedInTheNamedPlaceOnly) {
    AddCards(human.DrawPile, 3);
    AddCards(human.DiscardPile, 2);
    AddCards(human.ExhaustPile, 1);
    struct Case {
        const char* place;
        float expected;
    };
    // A place where nothing is found gives 0; the caller's 9 is not kept.
    for (const Case& c : {Case{"DrawPile", 3}, Case{"DiscardPile", 2}, Case{"ExhaustPile", 1}, Case{"Hand", 0},
                          Case{"Cell", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.place);
        row.CustomEfficiencyWithCountOfPlayerCards = List({"Player", c.place});
        EXPECT_FLOAT_EQ(ToLocation(9), c.expected);
    }
}

TEST_F(EffectEfficiency, SideBandwidthRoundAndStructureSourcesReplaceTheValue) {
    opponent.LongBandwidthLimit = 6;
    opponent.LongBandwidth = 4;
    battleRound.Index = 3;
    // The amounts are added up: 2 + 1 = 3, although there are only two kinds.
    StrategyManager::Instance().Structures = {{"mine", 2}, {"dock", 1}};
    // One row for each source, because sources set on the same row would override one another.
    ItemConfigEffect limit, bandwidth, round, structures;
    limit.CustomEfficiencyWithCountOfPlayerBandwidthLimits = MyString::From("Opponent");
    bandwidth.CustomEfficiencyWithCountOfPlayerBandwidths = MyString::From("Opponent");
    round.CustomEfficiencyWithRoundIndex = MyBool::From(true);
    structures.CustomEfficiencyWithStructureCount = MyBool::From(true);
    EXPECT_FLOAT_EQ(limit.GetEfficiencyToPlayer(1, 1, caster, nullptr, nullptr), 6);
    EXPECT_FLOAT_EQ(bandwidth.GetEfficiencyToPlayer(1, 1, caster, nullptr, nullptr), 4);
    EXPECT_FLOAT_EQ(round.GetEfficiencyToPlayer(1, 1, caster, nullptr, nullptr), 3);
    EXPECT_FLOAT_EQ(structures.GetEfficiencyToPlayer(1, 1, caster, nullptr, nullptr), 3);
    // The later source wins.
    limit.CustomEfficiencyWithRoundIndex = MyBool::From(true);
    // The round is applied after the bandwidth limit, so its 3 replaces the 6.
    EXPECT_FLOAT_EQ(limit.GetEfficiencyToPlayer(1, 1, caster, nullptr, nullptr), 3);
}

TEST_F(EffectEfficiency, UnitBuffsAndAttackerBuffsGiveTheirStacks) {
    Unit* attacker = MakeUnit("attacker", &human, Cell(0, 0), 10);
    GiveBuff(target, "burn", 4);
    // A second buff on the same unit shows that stacks are taken by ID: the answer is 4, not 4 + 2
    // = 6.
    GiveBuff(target, "glow", 2);
    GiveBuff(attacker, "focus", 3);
    row.CustomEfficiencyWithUnitBuff = MyString::From("burn");
    EXPECT_FLOAT_EQ(ToUnit(1), 4);
    // Removes the first source, so that the attacker's buff alone decides the next results.
    row.CustomEfficiencyWithUnitBuff = nullptr;
    row.CustomEfficiencyWithAttackerBuff = MyString::From("focus");
    EXPECT_FLOAT_EQ(ToUnit(1, 1, attacker), 3);
    // Without an attacker the source is skipped.
    EXPECT_FLOAT_EQ(ToUnit(1), 1);
}

TEST_F(EffectEfficiency, ForADeadTargetUnitSourcesAreSkippedAndSideSourcesStillApply) {
    GiveBuff(target, "burn", 4);
    AddCards(human.DrawPile, 2);
    row.CustomEfficiencyWithUnitBuff = MyString::From("burn");
    // A handle that points to no unit stands for a target that is gone.
    auto gone = std::make_shared<MonoPointer<Unit>>(nullptr);
    // The skipped source keeps the caller's 7 and does not turn it into 0 stacks.
    EXPECT_FLOAT_EQ(row.GetEfficiencyToUnit(7, 1, caster, gone, gone, nullptr), 7);
    row.CustomEfficiencyWithCountOfPlayerCards = List({"Player", "DrawPile"});
    EXPECT_FLOAT_EQ(row.GetEfficiencyToUnit(7, 1, caster, gone, gone, nullptr), 2);
    // A unit that lost its owner counts as dead too.
    target->Owner = nullptr;
    // Leaves the unit buff as the only source. The target still carries 4 stacks of "burn", so
    // getting 7 back proves that the missing owner alone rules it out.
    row.CustomEfficiencyWithCountOfPlayerCards.clear();
    EXPECT_FLOAT_EQ(ToUnit(7), 7);
}

TEST_F(EffectEfficiency, AUnitMemberPathReadsOnlyRegisteredNumbers) {
    target->IsStealthCount = 2;
    struct Case {
        const char* path;
        float expected;
        int errors;
    };
    // A path that cannot be read keeps the caller's 7 and logs one error. "Health" gives its
    // number directly, while a path that goes on into a member is refused.
    const Case cases[] = {
        {"Health", 20, 0},
        {"IsStealthCount", 2, 0},
        {"NoSuchMember", 7, 1},
        {"Health.Value", 7, 1},
        {"OriginalOwner", 7, 1},  // not listed as readable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The error count runs on through the cases, so each case compares it with the value
        // before its own call.
        int before = Errors();
        row.CustomEfficiencyWithUnit = MyString::From(c.path);
        EXPECT_FLOAT_EQ(ToUnit(7), c.expected);
        EXPECT_EQ(Errors() - before, c.errors);
    }
}

}  // namespace
