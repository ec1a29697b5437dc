// How stacks of a world enhancement spread over a side's instances, how the side's event pass runs
// them and how a battle end clears them.
#include <gtest/gtest.h>

#include <numeric>

#include "battle/Player.h"
#include "data/JsonStruct.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"

#include "effects/WorldEnhancementFixture.h"
#include "support/SoundRecord.h"

namespace effects_test {
namespace {

using Counts = std::vector<int>;

class WorldEnhancementStacking : public WorldEnhancementFixture {};

// One row of the table: the limits of the enhancement, the changes made in order, and the stacks
// of each instance afterwards.
struct StackCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The most and the fewest stacks one instance may hold, and how many instances may exist side
    // by side. A coexist of 0 sets no limit, and a minStacks of 0 allows no negative instance.
    int maxStacks, minStacks, coexist;
    // Positive: add, negative: remove.
    std::vector<int> steps;
    // Oldest instance first; an empty list means that no instance is left.
    Counts after;
};

class WorldEnhancementStackCases : public WorldEnhancementStacking,
                                   public ::testing::WithParamInterface<StackCase> {};

TEST_P(WorldEnhancementStackCases, SpreadsStacksOverInstances) {
    const StackCase& c = GetParam();
    auto row = WE("we", c.maxStacks, c.minStacks);
    row->MaxCoexistCount = MyInt::From(c.coexist);
    for (int step : c.steps) {
        // Remove takes a positive number, so the sign of the step is turned round for it.
        const int calls = step > 0 ? Add(human, "we", step) : Remove(human, "we", -step);
        EXPECT_EQ(calls, 1) << "every change calls back once";
    }
    EXPECT_EQ(Stacks(human), c.after);
    // The side's total is the sum over its instances, negative ones included: -3 and -2 give -5.
    EXPECT_EQ(Of(human).GetWorldEnhancementStacks("we"), std::accumulate(c.after.begin(), c.after.end(), 0));
}

// Adding 8 makes {5, 3}; 4 more fill the 3 and leave 2 for a new instance. With two instances
// allowed, what does not fit is lost. Removing 4 from {5, 3} takes the 3 and then 1 of the 5.
// Removing 7 from 3 drops the other 4, unless a minimum of -3 allows negative instances: then
// removing 5 makes {-3, -2}, and adding 2 empties the newest, which leaves.
INSTANTIATE_TEST_SUITE_P(
    Rows, WorldEnhancementStackCases,
    ::testing::Values(StackCase{"FillsTheNewestThenMakesInstances", 5, 0, 0, {8, 4}, {5, 5, 2}},
                      StackCase{"CapsByCoexistingInstances", 5, 0, 2, {8, 4, 3}, {5, 5}},
                      StackCase{"RemovesTheNewestFirst", 5, 0, 0, {8, -4}, {4}},
                      StackCase{"LeftoverRemovalIsDropped", 5, 0, 0, {3, -7}, {}},
                      StackCase{"MakesNegativeInstances", 5, -3, 0, {-5}, {-3, -2}},
                      StackCase{"ANegativeInstanceFilledToZeroLeaves", 5, -3, 0, {-5, 2}, {-3}}),
    [](const auto& info) { return std::string(info.param.name); });

// With room for 0 stacks no instance could take any, so the request ends with a report and no
// instance. The caller still gets its one callback.
TEST_F(WorldEnhancementStacking, ARowThatHoldsNoStackAddsNothingAndSaysWhich) {
    WE("we_broken", 0);
    EXPECT_EQ(Add(human, "we_broken", 3), 1);
    EXPECT_TRUE(Stacks(human).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("we_broken"), std::string::npos) << errors[0];
}

// Attach comes before the first gained stack and detach after the last lost one, once each, while
// the gain and loss effects run for each of the two stacks.
TEST_F(WorldEnhancementStacking, PerStackEffectsRunForEveryStackAndAttachOnce) {
    auto row = WE("we");
    row->AttachEffects = Plays({"fx_attach"});
    row->IncreaseOneStackEffects = Plays({"fx_up"});
    row->ReduceOneStackEffects = Plays({"fx_down"});
    row->DetachEffects = Plays({"fx_detach"});
    Add(human, "we", 2);
    Remove(human, "we", 2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_attach", "fx_up", "fx_up", "fx_down", "fx_down", "fx_detach"}));
    EXPECT_TRUE(Stacks(human).empty());
}

TEST_F(WorldEnhancementStacking, TheSoundParameterFollowsTheCount) {
    // Names the sound parameter that receives the count; it is sent again when stacks are removed,
    // not just when they are added.
    WE("we")->AudioRTPC = MyString::From("we_level");
    Add(human, "we", 3);
    EXPECT_EQ(testing_support::LastRTPC("we_level").value(), 3.0f);
    Remove(human, "we", 1);
    EXPECT_EQ(testing_support::LastRTPC("we_level").value(), 2.0f);
}

// A row limited to 1 stack makes a new instance per add, so "we_a" appears twice in the list: it
// names instances, not distinct rows.
TEST_F(WorldEnhancementStacking, RemoveableListLeavesOutHiddenAndFixedRows) {
    WE("we_a", 1);
    WE("we_hidden")->IsHideIcon = MyBool::From(true);
    WE("we_fixed")->IsCannotBeRemoved = MyBool::From(true);
    // With no instance at all the result is no list, which is different from an empty one.
    EXPECT_FALSE(Of(human).GetRemoveableWorldEnhancementsList().has_value());
    for (const char* id : {"we_a", "we_hidden", "we_fixed", "we_a"}) Add(human, id, 1);
    EXPECT_EQ(Of(human).GetRemoveableWorldEnhancementsList(), (std::vector<std::string>{"we_a", "we_a"}));
    // Count and list do not follow the same rule: the list names 2 of the four instances, the
    // count gives 3, so one of the two rows left out of the list still counts here.
    EXPECT_EQ(Of(human).GetCanRemoveWorldEnhancementsCount(), 3);
}

class WorldEnhancementPass : public WorldEnhancementFixture {};

// The pass goes over the instances three times, each time from c back to a: for the "|World"
// entries, for the plain entries, and last for the stacks lost.
TEST_F(WorldEnhancementPass, WorldFormThenPlainFormThenTheirDurationsNewestFirst) {
    for (const char* id : {"a", "b", "c"}) {
        auto row = WE(id);
        On(*row, "E|World", std::string("fx_world_") + id);
        On(*row, "E", std::string("fx_") + id);
        row->ReduceOneStackEffects = Plays({std::string("fx_lose_world_") + id});
        // The loss hangs on the same event as the effects. It comes last, so both forms still run
        // with the full 2 stacks.
        Loses(*row, "E|World", "1");
        Add(human, id, 2);
    }
    Unit* unit = MakeUnit("ship", &human, Cell(0, 0), 10);
    // Empties the record after the set-up, so that only what the pass plays is compared.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    bool done = false;
    // The plain form runs on the unit the raiser names, the "|World" form on the battlefield.
    human.TriggerWorldEnhancementToSelfOnly("E", [&done] { done = true; }, {unit->Pointer, std::any()});
    Seconds(2);
    EXPECT_TRUE(done);
    // Two stacks each: every entry runs once per stack.
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"fx_world_c", "fx_world_c", "fx_world_b", "fx_world_b", "fx_world_a",
                                        "fx_world_a", "fx_c", "fx_c", "fx_b", "fx_b", "fx_a", "fx_a",
                                        "fx_lose_world_c", "fx_lose_world_b", "fx_lose_world_a"}));
    // One stack is lost per instance and not one per stack held: 2 becomes 1 for all three.
    EXPECT_EQ(Stacks(human), (Counts{1, 1, 1}));
}

// The second row has a matching entry and is attached while the event is being handled. It ends up
// in the list, but its effect must not play for that event.
TEST_F(WorldEnhancementPass, AnInstanceAttachedDuringThePassDoesNotReact) {
    auto first = WE("first");
    first->EventTriggerEffectsExecuteType = MyString::From("Parallel");
    On(*first, "E|World", "fx_first");
    auto late = WE("late");
    On(*late, "E|World", "fx_late");
    Add(human, "first", 1);
    // Runs when the first instance is triggered, which is how the second comes to be added in the
    // middle of the pass.
    Of(human).WorldEnhancementList[0]->EventOnWorldEnhancementTrigger.AddListener(
        {GameEventListenerKey{}, [this] { Of(human).AddWorldEnhancement("late", 1, nullptr); }, {}, false});
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    human.TriggerWorldEnhancementToSelfOnly("E", nullptr);
    Seconds(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_first"}));
    EXPECT_EQ(Stacks(human), (Counts{1, 1}));
}

// The order is stack by stack and, within a stack, entry by entry: one, two, one, two. The entry
// for another event is left out, and the callback comes once, not once per run.
TEST_F(WorldEnhancementPass, ParallelRunsEachEntryPerStackAndCallsBackOnce) {
    auto row = WE("we");
    row->EventTriggerEffectsExecuteType = MyString::From("Parallel");
    On(*row, "E|World", "fx_one");
    On(*row, "Other", "fx_other");
    On(*row, "E|World", "fx_two");
    Add(human, "we", 2);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int calls = 0;
    Of(human).WorldEnhancementList[0]->Trigger("E|World", [&calls](WorldEnhancement*) { ++calls; });
    Seconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_one", "fx_two", "fx_one", "fx_two"}));
}

TEST_F(WorldEnhancementPass, SequentialLoopsAndEndsOnAFailedConditionWhenAsked) {
    auto never = std::make_shared<ItemConfigChecker>();
    never->ID = "never";
    // The checker has no condition of its own, so turning its result round makes it fail.
    never->Invert = MyBool::From(true);
    ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("never", never);
    auto row = WE("we");
    On(*row, "E|World", "fx_first");
    On(*row, "E|World", "fx_second", "never");
    On(*row, "E|World", "fx_third");
    // Counts repeats and not runs: 1 means the chain runs once and then once more.
    row->LoopTimes = MyInt::From(1);
    Add(human, "we", 1);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    Of(human).WorldEnhancementList[0]->Trigger("E|World", nullptr);
    Seconds(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_first", "fx_third", "fx_first", "fx_third"}))
        << "a failed condition skips its entry; one loop runs the chain twice";

    // The row is changed in place and the instance is not added again, so the instance reads the
    // flag from the row at the next trigger. The failed second entry then ends the chain, and
    // neither the third entry nor the repeat runs.
    row->IsEventTriggerEndWhenOneOfEffectIsFail = MyBool::From(true);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    Of(human).WorldEnhancementList[0]->Trigger("E|World", nullptr);
    Seconds(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_first"}));
}

// The condition fails in each round, so no effect is there to wait for and the rounds follow one
// another at once. They have to run as a loop, since nested calls in such number would exhaust the
// stack.
TEST_F(WorldEnhancementPass, AnEndlessChainOfSkippedStepsEndsWithoutNesting) {
    auto never = std::make_shared<ItemConfigChecker>();
    never->ID = "never";
    never->Invert = MyBool::From(true);
    ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("never", never);
    auto row = WE("we");
    On(*row, "E", "fx_never", "never");
    On(*row, "Other", "fx_other");
    // A negative number asks for repeats without end.
    row->LoopTimes = MyInt::From(-1);
    Add(human, "we", 1);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int calls = 0;
    Of(human).WorldEnhancementList[0]->Trigger("E", [&calls](WorldEnhancement*) { ++calls; });
    // No time has been advanced since the trigger, so the callback must already have come.
    EXPECT_EQ(calls, 1) << "999999 skipped steps finish inside the call";
    EXPECT_TRUE(Played().empty());
}

// An entry without "|World" needs a unit to run on. The first raise names none and plays nothing;
// the second passes the unit and the effect runs.
TEST_F(WorldEnhancementPass, TargetEntriesRunOnTheNamedUnitOrNothing) {
    auto row = WE("we");
    row->EventTriggerEffectsExecuteType = MyString::From("Parallel");
    On(*row, "OnUnitCreated", "fx_on_unit");
    Add(human, "we", 1);
    Unit* unit = MakeUnit("ship", &human, Cell(0, 0), 10);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    bool done = false;
    human.TriggerWorldEnhancementToSelfOnly("OnUnitCreated", [&done] { done = true; });
    Seconds(1);
    EXPECT_TRUE(done) << "an event that names no target lets the pass go on";
    EXPECT_TRUE(Played().empty());
    human.TriggerWorldEnhancementToSelfOnly("OnUnitCreated", nullptr, {unit->Pointer, std::any()});
    Seconds(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_on_unit"}));
}

// An entry with two arrays runs the first on the event's target and the second on the other party.
// That party may be a unit or a cell, and each has its own callback.
TEST_F(WorldEnhancementPass, TwoArrayEntriesRunOnTheTargetThenOnTheOtherUnitOrCell) {
    auto row = WE("we");
    // The JSON below names effects by id, so their rows have to exist first.
    for (const char* id : {"fx_target", "fx_other_unit", "fx_other_cell"}) Row(id);
    // The event's name comes first, then one array of effect ids for the target and one for the
    // other party.
    row->EventTriggerEffects.push_back(EventTriggerEffects::__Create(
        JsonStruct::Parse(R"(["OnUnitStartAttackUnit", [["fx_target"], ["fx_other_unit"]]])")));
    row->EventTriggerEffects.push_back(EventTriggerEffects::__Create(
        JsonStruct::Parse(R"(["OnUnitStartMove", [["fx_target"], ["fx_other_cell"]]])")));
    Add(human, "we", 1);
    Unit* ship = MakeUnit("ship", &human, Cell(0, 0), 10);
    Unit* enemy = MakeUnit("enemy", &opponent, Cell(1, 0), 10);
    std::vector<std::string> calls;
    // Makes a callback that notes which party it was given for, and says so if it was called
    // without an enhancement instance. The text is kept as a bare pointer, so it has to be a
    // literal.
    auto note = [&calls](const char* what) {
        return WorldEnhancement::Finish([&calls, what](WorldEnhancement* we) {
            calls.push_back(std::string(what) + (we ? "" : " without instance"));
        });
    };
    // The executions, as the pipeline keeps them until their frame ends.
    auto ran = [] {
        // Describes each execution as "effect on unit by attacker at cell", with "-" for a part
        // that is not set. It has to be called before time is advanced, while the list still holds
        // them.
        std::vector<std::string> seen;
        for (const auto& exe : EffectManager::Instance().Effects) {
            Unit* self = exe->UnitSelf ? exe->UnitSelf->Target : nullptr;
            Unit* by = exe->Attacker ? exe->Attacker->Target : nullptr;
            seen.push_back(exe->EffectID + " on " + (self ? self->gameObject()->name() : "-") + " by " +
                           (by ? by->gameObject()->name() : "-") + " at " +
                           (exe->TargetCell ? std::to_string(exe->TargetCell->Coordinates.X) + "," +
                                                  std::to_string(exe->TargetCell->Coordinates.Y)
                                            : "-"));
        }
        return seen;
    };

    VFXManager::Instance().PlayedOneShotVFXs.clear();
    // The arguments go in pairs: the target with its callback, then the other party with its
    // callback.
    human.TriggerWorldEnhancementToSelfOnly("OnUnitStartAttackUnit", nullptr,
                                            {ship->Pointer, note("target"), enemy->Pointer, note("another")});
    // The ship is the attacker in both runs, while the second takes the enemy as its unit and the
    // enemy's cell (1,0) as its place.
    EXPECT_EQ(ran(), (std::vector<std::string>{"fx_target on ship by ship at 0,0",
                                               "fx_other_unit on enemy by ship at 1,0"}));
    Seconds(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_target", "fx_other_unit"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "another"}));

    calls.clear();
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    human.TriggerWorldEnhancementToSelfOnly("OnUnitStartMove", nullptr,
                                            {ship->Pointer, note("target"), Cell(0, 1)->Pointer, note("another")});
    // A cell cannot be the unit of an effect, so the second run stays on the ship and only its
    // target cell becomes (0,1).
    EXPECT_EQ(ran(), (std::vector<std::string>{"fx_target on ship by ship at 0,0", "fx_other_cell on ship by ship at 0,1"}));
    Seconds(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_target", "fx_other_cell"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "another"}));

    // A cell as the target is no combination the entry knows: it is done at once.
    calls.clear();
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    bool done = false;
    // The same two parties in the wrong order: the cell stands where the unit is expected.
    human.TriggerWorldEnhancementToSelfOnly("OnUnitStartMove", [&done] { done = true; },
                                            {Cell(0, 1)->Pointer, note("target"), ship->Pointer, note("another")});
    Seconds(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Played().empty());
    // The pass itself reports its end, but the callbacks handed over for the two parties are not
    // called, so a raiser cannot count on them in this case.
    EXPECT_TRUE(calls.empty());
}

// Both rows are gone after the battle. The ordinary one plays its detach effect on the way out,
// and the silent one plays neither that nor its per-stack loss.
TEST_F(WorldEnhancementPass, BattleEndDropsSilentRowsWithoutTheirDetachEffects) {
    auto loud = WE("loud");
    loud->DetachEffects = Plays({"fx_loud_detach"});
    auto silent = WE("silent");
    silent->IsSilentlyCleared = MyBool::From(true);
    silent->DetachEffects = Plays({"fx_silent_detach"});
    silent->ReduceOneStackEffects = Plays({"fx_silent_lose"});
    Add(human, "loud", 1);
    // Two stacks are held, so a loss effect run for the stacks at the end would show up in the
    // record.
    Add(human, "silent", 2);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    human.ExitBattle();
    Seconds(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_loud_detach"}));
    EXPECT_TRUE(Stacks(human).empty());
}

}  // namespace
}  // namespace effects_test
