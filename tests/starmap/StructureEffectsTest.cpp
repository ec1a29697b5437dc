// Structure effects on a generated fixture galaxy: the trigger-name gate, the efficiency and how it
// is carried into chained effects, power, money and health with their fly-outs, free world
// enhancements, a bad constants cell, rebuilds, and a saved galaxy loading without paying again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GalaxyFixture.h"
#include "campaign/StarNodeStructureEffect.h"
#include "campaign/StrategyManager.h"
#include "data/StringFloatPair.h"
#include "data/cells/BuffAndStacks.h"
#include "starmap/StarNodeStructure.h"

namespace {

using Strings = std::vector<std::string>;

// Gives the tests one standing structure to act as the source of effects. A test adds rows to the
// effect table, calls Run, and then reads the Triggered list for what was called and the run
// record or the nodes for what it did. Both the list and the tables are shared, which is why SetUp
// empties the list last.
class StructureEffectRuns : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        SaveData::Data->GalaxyID = "test_galaxy";
        ASSERT_TRUE(Generate("test_galaxy", 3));
        node = At(1, 1);
        ASSERT_TRUE(node);
        // The structure has no effects of its own, so the recorded calls are only those a test
        // asks for.
        AddStructure("hall", {});
        node->BuildStructure("hall", false, false, true);
        ASSERT_TRUE(node->Structure);
        StarNodeStructureEffect::Triggered.clear();
    }
    static void AddStructure(const std::string& id, const Strings& effects) {
        auto row = std::make_shared<ItemConfigStructure>();
        row->ID = id;
        row->Efficiency = MyFloat::From(1.0f);
        row->Discount = MyFloat::From(1.0f);
        // Without a need for power, this flag lets a structure work on a node whose power is 0.
        // Otherwise it would be off and its effects would run at strength 0.
        row->IsIgnoreElectricPower = MyBool::From(true);
        for (const auto& e : effects) row->StructureEffects.push_back(MyString::From(e));
        ConfigManager::Instance().GetConfig<ConfigStructure>()->AddItemConfig(id, row);
    }
    // A row answering to "BattleOver" unless told otherwise.
    static ItemConfigStructureEffect& Effect(const std::string& id, const std::string& when = "BattleOver") {
        auto row = std::make_shared<ItemConfigStructureEffect>();
        row->ID = id;
        row->ExecuteWhen = MyString::From(when);
        ConfigManager::Instance().GetConfig<ConfigStructureEffect>()->AddItemConfig(id, row);
        // The table shares ownership of the row, so the reference outlives the local pointer.
        // Tests fill in the cells after registering, which works because the table looks up this
        // same object.
        return *row;
    }
    // The cell for a conditional chain: the effect to run and the efficiency it is compared with.
    static std::shared_ptr<StringFloatPair> Chain(const std::string& id, float threshold) {
        auto pair = std::make_shared<StringFloatPair>();
        pair->Str = MyString::From(id);
        pair->Float = MyFloat::From(threshold);
        return pair;
    }
    // The amount is text such as "+2", and the flag makes the efficiency scale it.
    static std::shared_ptr<BuffAndStacks> Stacks(const std::string& id, const std::string& stacks) {
        auto entry = std::make_shared<BuffAndStacks>();
        entry->BuffID = MyString::From(id);
        entry->Stacks = MyString::From(stacks);
        entry->IsMultipleByEfficiency = MyBool::From(true);
        return entry;
    }
    // Calls the effect directly with the given efficiency, past the structure's own effect list
    // and the strength it would work out from its power.
    void Run(const std::string& id, float efficiency, const std::string& when = "BattleOver") {
        StarNodeStructureEffect::Trigger(id, node->Structure.get(), efficiency, when);
    }
    // "id@efficiency" of every effect that ran past its trigger call, in order.
    static Strings Ran() {
        Strings out;
        // The {:g} format drops trailing zeros, so 1.0 is written as "1" and 1.5 stays "1.5"; the
        // expected strings depend on this.
        for (const auto& call : StarNodeStructureEffect::Triggered)
            out.push_back(call.ID + "@" + fmt::format("{:g}", call.Efficiency));
        return out;
    }
    static int Money() { return SaveData::Data->Money["test_money"]; }
    // A snapshot keyed by node pointer, so it can be compared only while the same galaxy stands;
    // loading makes new nodes.
    static std::map<StarNode*, int> Powers() {
        std::map<StarNode*, int> out;
        for (StarNode* n : Nodes()) out[n] = n->GetElectricPower();
        return out;
    }

    StarNode* node = nullptr;
};

// Each effect of the chain adds 1 money, so the money tells which of them acted.
struct GateCase {
    const char* name;
    const char* when;
    float efficiency;
    bool isContinueAtZero;
    Strings triggered;
    int money;
};

class StructureEffectGate : public StructureEffectRuns, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StructureEffectGate, RunsOnlyForItsTriggerAndStopsAtZeroAfterItsChains) {
    const GateCase& c = GetParam();
    // Each of these adds money but chains to nothing, so one that runs leaves one entry in the
    // list.
    for (const char* id : {"sub", "above", "below"}) Effect(id).AddMoney = {StringIntPair::From("test_money", 1)};
    auto& root = Effect("root");
    root.AddMoney = {StringIntPair::From("test_money", 1)};
    root.SubEffects = {MyString::From("sub")};
    // Both chains share the threshold 0.5, so an efficiency of 1 takes the upper one and 0 the
    // lower one.
    root.ExecuteAnotherIfEfficiencyGreaterThan = Chain("above", 0.5f);
    root.ExecuteAnotherIfEfficiencyLessThan = Chain("below", 0.5f);
    root.IsContinueIfEfficiencyEqualToZero = MyBool::From(c.isContinueAtZero);
    Run("root", c.efficiency, c.when);
    EXPECT_EQ(Ran(), c.triggered);
    EXPECT_EQ(Money(), c.money);
}

// A call is recorded before its trigger is compared, so root is listed even for BattleStart. At 1
// the upper chain runs first, then root pays, then sub: three effects, 3 money. At 0 the lower
// chain still runs before the stop, and the flag only decides whether root goes on to sub. Money
// stays 0 in both zero cases, because 1 times 0 pays nothing.
INSTANTIATE_TEST_SUITE_P(
    StarNodeStructureEffect, StructureEffectGate,
    ::testing::Values(
        GateCase{"AnotherTriggerRunsNothingNotEvenItsChains", "BattleStart", 1.0f, false, {"root@1"}, 0},
        GateCase{"AboveTheThresholdItsActionsThenItsSubEffects", "BattleOver", 1.0f, false,
                 {"root@1", "above@1", "sub@1"}, 3},
        GateCase{"AtZeroOnlyTheLowerChainRuns", "BattleOver", 0.0f, false, {"root@0", "below@0"}, 0},
        GateCase{"AtZeroGoingOnWhenTheRowSaysSo", "BattleOver", 0.0f, true, {"root@0", "below@0", "sub@0"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StructureEffectRuns, ACustomEfficiencyIsCarriedIntoEveryChainedEffect) {
    for (const char* id : {"sub", "above", "below"}) Effect(id);
    auto& root = Effect("root");
    // 1.5 becomes 3 before the thresholds are compared; the 1.5 given to Run would not pass 2.5.
    // The entry for root still shows 1.5, since it is recorded before the row is read.
    root.CustomEfficiency = MyString::From("*2");
    root.SubEffects = {MyString::From("sub")};
    root.ExecuteAnotherIfEfficiencyGreaterThan = Chain("above", 2.5f);
    root.ExecuteAnotherIfEfficiencyLessThan = Chain("below", 3.5f);
    Run("root", 1.5f);
    EXPECT_EQ(Ran(), (Strings{"root@1.5", "above@3", "below@3", "sub@3"}))
        << "3 is above 2.5 and below 3.5: both chains run, with the doubled strength";
}

struct ScaleCase {
    const char* name;
    int power;
    float efficiency;
    int added;
};

// Each case feeds power from the fixture's node and looks at the whole galaxy, so power that went
// too far is noticed as well.
class StructureEffectPower : public StructureEffectRuns, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(StructureEffectPower, FeedsEveryNodeWithinTheDistanceTheScaledPowerMadeWhole) {
    const ScaleCase& c = GetParam();
    auto& row = Effect("feed");
    row.AddElectricPower = MyInt::From(c.power);
    row.AddElectricPowerDistance = MyInt::From(1);
    // Nodes need not start at 0, so the test compares the change and not the final value.
    const auto before = Powers();
    Run("feed", c.efficiency);
    for (StarNode* n : Nodes()) {
        // Distance 1 covers the node itself and those linked to it; every other node must stay as
        // it was.
        const int expected = (n == node || node->IsLinkedTo(n)) ? c.added : 0;
        EXPECT_EQ(n->GetElectricPower() - before.at(n), expected) << "node " << n->Index;
    }
}

INSTANTIATE_TEST_SUITE_P(StarNodeStructureEffect, StructureEffectPower,
                         ::testing::Values(ScaleCase{"ThreeAtHalfAddsOne", 3, 0.5f, 1},
                                           ScaleCase{"ThreeAtOneAddsThree", 3, 1.0f, 3},
                                           ScaleCase{"TwoAtOneAndAHalfAddsThree", 2, 1.5f, 3},
                                           ScaleCase{"TwoAtPointFourAddsNothing", 2, 0.4f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PayCase {
    const char* name;
    int amount;
    float efficiency;
    int paid;
};

// Pays one amount at several efficiencies and checks that the sum shown to the player is the sum
// that reached the run.
class StructureEffectMoney : public StructureEffectRuns, public ::testing::WithParamInterface<PayCase> {};

TEST_P(StructureEffectMoney, PaysTheScaledAmountAndPreparesItsFlyOut) {
    const PayCase& c = GetParam();
    Effect("pay").AddMoney = {StringIntPair::From("test_money", c.amount)};
    Run("pay", c.efficiency);
    EXPECT_EQ(Money(), c.paid);
    // The fly-out is optional, so the test must stop here before it reads through an empty
    // pointer.
    ASSERT_TRUE(node->ShowGetResourcesAnimInfo);
    EXPECT_EQ(MyString::ToText(node->ShowGetResourcesAnimInfo->Str), "test_money");
    EXPECT_EQ(ValueOr(node->ShowGetResourcesAnimInfo->Int), c.paid);
}

// 7 × 0.5 = 3.5 pays 3 and also shows 3: the fraction is dropped before the amount is paid and
// before it is shown.
INSTANTIATE_TEST_SUITE_P(StarNodeStructureEffect, StructureEffectMoney,
                         ::testing::Values(PayCase{"TenAtOneAndAHalfShowsFifteen", 10, 1.5f, 15},
                                           PayCase{"TenAtOne", 10, 1.0f, 10},
                                           PayCase{"SevenAtHalfShowsThree", 7, 0.5f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StructureEffectRuns, AHealChangesTheRunsHealthAndShowsWhatItGave) {
    SaveData::Data->PlayerHealth = 30;
    SaveData::Data->PlayerMaxHealth = 50;
    Effect("mend").Heal = MyString::From("+8");
    // Half of +8 is 4, so 30 becomes 34. The maximum of 50 is far enough away that it cannot limit
    // the result.
    Run("mend", 0.5f);
    EXPECT_EQ(SaveData::Data->PlayerHealth, 34);
    ASSERT_TRUE(node->ShowGetResourcesAnimInfo);
    EXPECT_EQ(MyString::ToText(node->ShowGetResourcesAnimInfo->Str), "main_money_5");
    // Shows the 4 that was given, not the 8 in the row. Healing uses the same fly-out slot as
    // money, under an ID of its own.
    EXPECT_EQ(ValueOr(node->ShowGetResourcesAnimInfo->Int), 4);
}

TEST_F(StructureEffectRuns, TwoGrantsOfOneFreeWorldEnhancementShareOneEntry) {
    Effect("grant").AddFreeWorldEnhancement = {Stacks("we_shield", "+2")};
    Run("grant", 1.0f);
    Run("grant", 1.5f);
    const auto& list = StrategyManager::Instance().FreeWorldEnhancements;
    // The second grant finds the entry by ID and owner and adds to it: 2 × 1 = 2, then 2 × 1.5 =
    // 3, together 5.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ID, "we_shield");
    EXPECT_TRUE(list[0].IsBelongToPlayer);
    EXPECT_EQ(list[0].Stacks, 5) << "2, then 2 at 1.5";
    // The second argument picks the side. A side without an entry reads as 0.
    EXPECT_EQ(StrategyManager::Instance().GetFreeWorldEnhancement("we_shield", false), 0) << "the opponent has none";
}

TEST_F(StructureEffectRuns, AShortConstantsCellIsSkippedWithOneLineAndTheRestRuns) {
    auto& row = Effect("half");
    // Two values are too few for this cell. The effect must leave it out and still reach the money
    // in the same row.
    row.SetVal = {MyString::From("some_constant"), MyString::From("Value")};
    row.AddMoney = {StringIntPair::From("test_money", 2)};
    Run("half", 1.0f);
    EXPECT_EQ(Money(), 2);
    // Exactly one line, and it has to name both the row and the column, so that whoever edits the
    // table can find the cell.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"half\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("SetVal"), std::string::npos) << errors[0];
}

TEST_F(StructureEffectRuns, ARebuildRunsItsEffectWhileNoSuchStructureStands) {
    AddStructure("mill", {"mill_done"});
    Effect("mill_done", "ConstructionComplete");
    // Two mills are needed to see the order: if each were removed and rebuilt in turn, one would
    // still stand when the effect between them runs.
    At(0, 0)->BuildStructure("mill", false, false, true);
    At(0, 1)->BuildStructure("mill", false, false, true);
    int standingDuringEffect = -1;
    Effect("between").AddMoney = {StringIntPair::From("test_money", 1)};
    // The money update is sent while "between" is paying, so the listener sees the count at that
    // very moment. The starting value of -1 would show that it was never called.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this,
                                                [&](std::string, int) {
                                                    standingDuringEffect = StrategyManager::Instance().GetStructureCount("mill");
                                                });
    auto& rebuild = Effect("rebuild");
    // The first entry is the structure to rebuild, the second the effect that runs after the
    // removal and before the new placement.
    rebuild.RebuildSpecificStructrues = {MyString::From("mill"), MyString::From("between")};
    // Building the two mills above already ran their completion effects; without this the count
    // below would be 4.
    StarNodeStructureEffect::Triggered.clear();
    Run("rebuild", 1.0f);
    EXPECT_EQ(standingDuringEffect, 0);
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("mill"), 2) << "both rebuilt";
    int completions = 0;
    for (const auto& call : StarNodeStructureEffect::Triggered)
        if (call.ID == "mill_done" && call.TriggerType == "ConstructionComplete") ++completions;
    EXPECT_EQ(completions, 2) << "rebuilt with their completion effects";
    // The effect ran once for the whole rebuild, not once for each mill.
    EXPECT_EQ(Money(), 1);
}

// Loading places the saved structures again with their completion effects: power is recomputed,
// but what they paid out is already in the run record.
TEST_F(StructureEffectRuns, LoadingASavedGalaxyReplaysPowerButPaysAndHealsNothing) {
    auto& built = Effect("opened", "ConstructionComplete");
    built.AddMoney = {StringIntPair::From("test_money", 10)};
    built.Heal = MyString::From("+5");
    built.AddElectricPower = MyInt::From(2);
    built.AddElectricPowerDistance = MyInt::From(0);
    // This effect answers to BattleOver, so it stays quiet during the build and the load and can
    // show at the end that paying works again.
    Effect("won").AddMoney = {StringIntPair::From("test_money", 3)};
    AddStructure("works", {"opened", "won"});
    SaveData::Data->PlayerHealth = 20;
    SaveData::Data->PlayerMaxHealth = 50;
    StarNode* site = At(0, 0);
    site->BuildStructure("works", true, false, true);
    // These stop the test if the first build did not act. Otherwise a load that paid nothing could
    // not be told from effects that never worked.
    ASSERT_EQ(Money(), 10);
    ASSERT_EQ(SaveData::Data->PlayerHealth, 25);
    ASSERT_EQ(site->GetElectricPower(), 2);
    // Brings the record up to date before the load reads it; the money and health in it already
    // include what the structure gave.
    SaveData::SyncFrom(1);

    ASSERT_TRUE(Load());
    // Loading makes the nodes anew, so the pointer from before must not be used any more.
    site = At(0, 0);
    EXPECT_EQ(site->StructureID, "works");
    EXPECT_EQ(site->GetElectricPower(), 2) << "power comes back through the replayed effect";
    EXPECT_EQ(Money(), 10) << "no second payment on Continue";
    EXPECT_EQ(SaveData::Data->PlayerHealth, 25) << "no second heal on Continue";
    EXPECT_FALSE(site->ShowGetResourcesAnimInfo) << "nothing to fly out";
    // Payments are held back only while the map is loading. If the flag stayed set, the battle
    // below would pay nothing.
    EXPECT_FALSE(Map().IsLoadingStarNodes);

    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, true);
    // Only "won" answers to this event: 10 + 3 = 13. "opened" waits for ConstructionComplete and
    // adds nothing.
    EXPECT_EQ(Money(), 13) << "after the load the structure pays as before";
}

}  // namespace
