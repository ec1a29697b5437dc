/*
 * Checks single buff instances: stack limits, parallel and sequential event runs, durations and
 * detaching. SetUp registers small effect rows that the buffs' entries start, and Runs reads from
 * the effect manager which of them were started and in what order. Run triggers one event on one
 * instance and counts the callbacks. The effect manager and the VFX manager are shared, so the
 * tests compare against a mark or a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/BattlefieldFixture.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/VFXManager.h"
#include "units/Unit.h"

namespace {

// One unit of the human side on a cell; instances are made through its container.
class BuffInstances : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        cell = Factory::Instance().Create("HexCell", nullptr)->gameObject()->GetComponent<HexCell>();
        unit = AddUnit("unit", &human, cell, {.PassCost = 0});
        // Each entry runs one effect row of its own on the unit; e_never never happens.
        for (const char* id : {"e0", "e1", "e2", "e_never"}) {
            auto row = std::make_shared<ItemConfigEffect>();
            row->ID = id;
            row->TargetType = MyString::From("Unit");
            // With a probability of 0 the row can be started but never succeeds, which is what
            // ends a chain in the test of failing entries.
            if (std::string(id) == "e_never") row->ExecuteProbability = MyFloat::From(0);
            ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        }
        ClearRuns();
    }
    void TearDown() override {
        // The effect manager outlives the test. Its effects are dropped while the battlefield they
        // ran on still exists, so this comes before the base TearDown.
        EffectManager::Instance().ClearAllEffects();
        BattlefieldFixture::TearDown();
    }
    // The effect rows the entries started since the last ClearRuns, in order.
    std::vector<std::string> Runs() const {
        std::vector<std::string> ids;
        const auto& effects = EffectManager::Instance().Effects;
        // The mark is an index into the manager's list, so it holds only as long as nothing
        // shortens that list between ClearRuns and Runs.
        for (std::size_t i = seen; i < effects.size(); ++i) ids.push_back(effects[i]->EffectID);
        return ids;
    }
    void ClearRuns() { seen = EffectManager::Instance().Effects.size(); }
    // Returns the newest instance. Choose a count that fits into one instance, or part of the
    // stacks will sit in older ones that the test does not see.
    std::shared_ptr<Buff> Add(const std::string& id, int stacks) {
        unit->BuffContainer->AddBuff(&human, id, stacks, nullptr);
        return unit->BuffContainer->BuffList.back();
    }
    // Runs an event on one instance; returns how often it called back.
    int Run(const std::shared_ptr<Buff>& buff, const std::string& eventName) {
        int calls = 0;
        // The caller enters the trigger ID before the run, and the run takes it off again when it
        // is finished. A list that is not empty afterwards means that a run was left open.
        buff->TriggersList.push_back(7);
        buff->Trigger(7, eventName, [&](Buff*) { ++calls; });
        EXPECT_TRUE(buff->TriggersList.empty());
        return calls;
    }

    HexCell* cell = nullptr;
    Unit* unit = nullptr;
    std::size_t seen = 0;
};

TEST_F(BuffInstances, StacksAreBoundedByTheRowAndSignedAdditionsTurnAround) {
    // Made without a container, so only the instance's own limits apply.
    auto buff = std::make_shared<Buff>(unit->Pointer, "negative");
    EXPECT_EQ(buff->StackCount.GetValue(), 0);
    struct Case {
        int add;
        int expected;
    };
    // The count stays between -3 and 5: 3, then 12 cut to 5, then 3, then -17 raised to -3. Adding
    // 0 changes nothing but still calls back.
    for (Case c : {Case{3, 3}, Case{9, 5}, Case{-2, 3}, Case{-20, -3}, Case{0, -3}}) {
        int calls = 0;
        buff->AddStacks(&human, c.add, [&](Buff* done) {
            EXPECT_EQ(done, buff.get());
            ++calls;
        });
        EXPECT_EQ(calls, 1) << c.add;
        EXPECT_EQ(buff->StackCount.GetValue(), c.expected) << c.add;
    }
    int calls = 0;
    buff->Clear([&](Buff*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(buff->StackCount.GetValue(), 0);
    EXPECT_EQ(buff->LastGiver, &human);
}

// Four stacks times the two matching entries give eight runs, entry by entry within each stack.
// The listener is told once for the whole run, and the duration takes one stack, 4 to 3, not one
// per stack.
TEST_F(BuffInstances, AParallelRunRunsEveryMatchingEntryPerStackAndItsDurationsOnce) {
    auto buff = Add("parallel_two", 4);
    int heard = 0;
    buff->EventOnBuffTrigger.push_back([&](const std::string&) { ++heard; });
    EXPECT_EQ(Run(buff, "E"), 1);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"e0", "e2", "e0", "e2", "e0", "e2", "e0", "e2"}));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(buff->StackCount.GetValue(), 3);
    // No entry for the event: no run and no duration.
    ClearRuns();
    // The event text is compared whole, so "E|1" does not match entries that listen to "E".
    EXPECT_EQ(Run(buff, "E|1"), 1);
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(buff->StackCount.GetValue(), 3);
}

TEST_F(BuffInstances, ASequentialChainWalksEntriesTimesStacksTimesLoops) {
    auto buff = Add("sequence_three", 2);
    EXPECT_EQ(Run(buff, "E"), 1);
    const auto runs = Runs();
    // Twelve runs from 2 stacks make six per stack, the three entries walked twice. Index 3 is e0
    // again because the chain starts over after e2, and index 11 is the last step.
    ASSERT_EQ(runs.size(), 12u);
    EXPECT_EQ(runs[3], "e0");
    EXPECT_EQ(runs[11], "e2");
}

TEST_F(BuffInstances, ASequentialChainEndsAtTheFirstEntryWithoutASuccess) {
    auto buff = Add("sequence_until_fail", 3);
    EXPECT_EQ(Run(buff, "E"), 1);
    // The entry that fails is itself listed, since it was started. Nothing after it is, although
    // the buff has 3 stacks.
    EXPECT_EQ(Runs(), (std::vector<std::string>{"e_never"}));
}

// No step starts an effect, yet the run reaches its end: it calls back once and its duration still
// takes a stack, 2 to 1.
TEST_F(BuffInstances, AChainOfSkippedStepsIteratesToItsEnd) {
    auto buff = Add("never_matching_chain", 2);
    EXPECT_EQ(Run(buff, "E"), 1);
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(buff->StackCount.GetValue(), 1);
}

TEST_F(BuffInstances, DurationsKeepTheRestOrRemoveTheInstanceThroughTheContainer) {
    auto fading = Add("fading_one", 4);
    int calls = 0;
    fading->TriggerReduceStacks("Phase", [&](Buff* done) {
        EXPECT_EQ(done, fading.get());
        ++calls;
    });
    EXPECT_EQ(fading->StackCount.GetValue(), 3);  // the first entry of the event applies

    auto gone = Add("fading_out", 2);
    gone->TriggerReduceStacks("Phase", [&](Buff*) { ++calls; });
    // The instance is removed although it had 2 stacks. The shared pointer keeps it readable for
    // this check.
    EXPECT_TRUE(gone->IsDead);
    EXPECT_EQ(unit->BuffContainer->GetBuffCoexistCount("fading_out"), 0);

    // Starts as a real pointer, so the null check below passes only if the callback really handed
    // over null, the answer for an event without a duration.
    Buff* none = fading.get();
    fading->TriggerReduceStacks("Unheard", [&](Buff* done) {
        none = done;
        ++calls;
    });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(calls, 3);
}

TEST_F(BuffInstances, DetachRemovesTheLoopingEffectsOnceAndADespawnedUnitStillCallsBack) {
    auto buff = Add("stack_five", 1);
    buff->CreateVFX("vfx_glow");
    ASSERT_EQ(buff->AttachVFXList.size(), 1u);
    // The manager's records may hold entries from before, so only growth from here on is checked.
    const auto removed = VFXManager::Instance().RemovedLoopVFXs.size();
    int calls = 0;
    buff->Detach([&](Buff*) { ++calls; });
    // The second call finds the instance already dead. It calls back again but must not remove the
    // looping effect a second time, hence exactly one new record.
    buff->Detach([&](Buff*) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(buff->IsDead);
    EXPECT_TRUE(buff->AttachVFXList.empty());
    ASSERT_EQ(VFXManager::Instance().RemovedLoopVFXs.size(), removed + 1);
    EXPECT_FALSE(VFXManager::Instance().RemovedLoopVFXs.back().IsInstantly);

    // The pointer wrapper exists but holds no unit, as after a despawn. Detaching still marks the
    // buff dead and calls back, but plays no one-shot effect.
    auto orphan = std::make_shared<Buff>(std::make_shared<MonoPointer<Unit>>(nullptr), "stack_five");
    const auto shots = VFXManager::Instance().PlayedOneShotVFXs.size();
    orphan->Detach([&](Buff*) { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(orphan->IsDead);
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs.size(), shots);
}

}  // namespace
