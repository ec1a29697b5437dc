// One execution per effect row: which targets it counts and starts, what it reports, when it calls
// back, what a stop leaves behind, the batches and ids the tables cannot answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/EffectArray.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/pool/PoolManager.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace {

using ::testing::HasSubstr;
using ExePtr = EffectManager::ExePtr;

// Starts effect executions through EffectManager and checks their counts, result, callbacks and
// lifetime. SetUp places one enemy unit and adds selector and filter rows; a test adds its effect
// rows, calls Start, then moves time on with Frames. Effects without a wait finish inside the
// call, so tests that need a running execution pass isHeld and end it later with Release. The
// manager and the config tables are reached through shared instances, while the callback counts
// and logged errors belong to the fixture.
class EffectPipeline : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("pipeline");
        // The cells must exist before AddUnit can place the target on one of them.
        BuildField(2);
        target = AddUnit("T", &opponent, Cell(1, 0));
        target->Health = std::make_unique<Durable>(10);
        // The target's cell; the target's cell and two of its neighbours; every unit it finds.
        AddSelector("sel", {0}, 1);
        AddSelector("sel3", {0, 1}, 3);
        AddFilter("fil");
        // Only error texts are kept, so a test can prove that a lookup failed or that nothing was
        // reported. The handler captures this fixture and must be removed before the fixture is
        // destroyed.
        logHandler = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        platform::Log::RemoveHandler(logHandler);
        // Held or listed executions would otherwise stay in the shared manager and reach the next
        // test. They are cleared while the field they refer to still exists.
        EffectManager::Instance().ClearAllEffects();
        BattlefieldFixture::TearDown();
    }
    // The returned row is the one held by the table, so a caller can still set fields after adding
    // it, as long as this happens before the effect starts. An empty casterRule leaves
    // SetCasterPlayer unset.
    static std::shared_ptr<ItemConfigEffect> AddRow(const std::string& id, const std::string& targetType,
                                                    const std::string& casterRule = "") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(targetType);
        if (!casterRule.empty()) row->SetCasterPlayer = MyString::From(casterRule);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    // The rings are distances from the target cell: {0} gives that cell alone, and {0, 1} adds its
    // neighbours until maxCells is reached.
    static void AddSelector(const std::string& id, const std::vector<int>& rings, int maxCells) {
        auto row = std::make_shared<ItemConfigSelector>();
        row->ID = id;
        for (int r : rings) row->Radius.push_back(MyInt::From(r));
        row->MaxSelectCellsCount = MyInt::From(maxCells);
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(id, row);
    }
    // With no condition set the filter lets every unit through; a test narrows it through the
    // returned row.
    static std::shared_ptr<ItemConfigFilter> AddFilter(const std::string& id) {
        auto row = std::make_shared<ItemConfigFilter>();
        row->ID = id;
        ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig(id, row);
        return row;
    }
    // Holds the execution as a target step still running would, until Release.
    static void Hold(const ExePtr& e) {
        // The selected callback can receive a null execution when nothing was created, so the
        // count is raised only on a real one.
        if (e) e->AllEffectsCount += 1;
    }
    // Balances exactly one Hold. For one cell the held total is 2: the real step brings the
    // finished count to 1 and this call brings it to 2.
    static void Release(const ExePtr& e) { e->FinishedEffectsCount += 1; }

    // Runs the row at the target's cell for the human side with efficiency 1. Hold has to happen
    // in the first callback, because that one runs before the finished count is compared with the
    // total; after CreateEffect returns it would be too late.
    ExePtr Start(const std::string& selector, const std::string& filter, const std::string& id, Card* source = nullptr,
                 bool isHeld = false) {
        return EffectManager::Instance().CreateEffect(
            selector, filter, id, target->Cell, &human, source, nullptr, nullptr, nullptr, 1,
            [this, isHeld](const ExePtr& e) {
                ++selected;
                if (isHeld) Hold(e);
            },
            [this](const ExePtr& e) {
                // Counts every call, including one with a null execution, so finished alone does
                // not prove that an execution existed.
                ++finished;
                lastFinished = e;
            });
    }
    static bool IsListed(const ExePtr& e) {
        const auto& all = EffectManager::Instance().Effects;
        return std::find(all.begin(), all.end(), e) != all.end();
    }

    Unit* target = nullptr;
    int selected = 0;
    int finished = 0;
    ExePtr lastFinished;
    std::vector<std::string> errors;
    int logHandler = 0;
};

// One row of the result table. The counted targets in allEffects and the started steps differ when
// something was selected that the row's target type does not use.
struct TargetCase {
    const char* name;
    const char* targetType;
    const char* selector;
    const char* filter;
    int allEffects;
    std::size_t steps;
    EEffectExecuteResult result;
};

// For "unit with filter" the selected cell and the filtered unit make a total of 2, but only the
// unit gets a step. Without a filter the cell still counts, yet no unit exists to act on, so the
// result is Fail.
TEST_F(EffectPipeline, ResultTellsWhetherTargetsOfTheRowsKindExist) {
    const TargetCase cases[] = {
        {"location without selector", "Location", "", "", 0, 0, EEffectExecuteResult::Fail},
        {"location with selector", "Location", "sel", "", 1, 1, EEffectExecuteResult::Successful},
        {"location on three cells", "Location", "sel3", "", 3, 3, EEffectExecuteResult::Successful},
        {"unit without filter", "Unit", "sel", "", 1, 0, EEffectExecuteResult::Fail},
        {"unit with filter", "Unit", "sel", "fil", 2, 1, EEffectExecuteResult::Successful},
        {"player whatever selected", "PlayerSelf", "", "", 1, 1, EEffectExecuteResult::Successful},
        {"empty target type", "", "sel", "fil", 2, 0, EEffectExecuteResult::Fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The probability gate decides only what a step does, never the result.
        AddRow(std::string("fx_") + c.name, c.targetType)->ExecuteProbability = MyFloat::From(0);
        auto e = Start(c.selector, c.filter, std::string("fx_") + c.name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->AllEffectsCount, c.allEffects);
        EXPECT_EQ(e->WillCreateAtLeastOneEffect, c.allEffects > 0);
        ASSERT_TRUE(e->EffectsProgress);
        EXPECT_EQ(e->EffectsProgress->size(), c.steps);
        // Targets that got no step must count as finished too, or the total would not be reached
        // and the result would stay Unknown.
        EXPECT_EQ(e->FinishedEffectsCount, c.allEffects);
        EXPECT_EQ(e->Result, c.result);
    }
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// A player row needs no selector, a location row needs a cell and a unit row needs a filter as
// well. An empty target type is predicted true once a cell is selected, although the test above
// expects Fail when such a row runs, so the two answers are not interchangeable.
TEST_F(EffectPipeline, PredictionFindsTargetsOfTheRowsKindWithoutRunningIt) {
    AddRow("fx_player", "PlayerSelf");
    AddRow("fx_loc", "Location");
    AddRow("fx_any", "");
    AddRow("fx_unit", "Unit");
    struct Case {
        const char *selector, *filter, *id;
        bool expected;
    };
    const Case cases[] = {
        {"", "", "fx_player", true},  {"", "", "fx_loc", false},      {"sel", "", "fx_loc", true},
        {"sel", "", "fx_any", true},  {"sel", "", "fx_unit", false},  {"sel", "fil", "fx_unit", true},
        {"sel", "fil", "", false},
    };
    auto& manager = EffectManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + "/" + c.filter + "/" + c.id);
        EXPECT_EQ(manager.PredictIfEffectIsSuccessfulToCreate(c.selector, c.filter, c.id, target->Cell, nullptr, &human),
                  c.expected);
    }
    // Asking for a prediction must leave no record behind, since it is not followed by a stop or a
    // finish.
    EXPECT_TRUE(manager.Effects.empty());
}

TEST_F(EffectPipeline, CallbacksRunBeforeCreateEffectReturnsAndTheRecordLeavesAFrameLater) {
    AddRow("fx_loc", "Location");
    auto e = Start("sel", "", "fx_loc");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(lastFinished, e);
    // The finished execution is still listed when CreateEffect returns, which lets the caller
    // inspect it; the next frame removes it without a second callback.
    EXPECT_TRUE(IsListed(e));
    Frames(1);
    EXPECT_FALSE(IsListed(e));
    EXPECT_TRUE(EffectManager::Instance().Effects.empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectPipeline, AnExecutionWaitsForItsLastTarget) {
    AddRow("fx_loc", "Location");
    // The hold raises the total from 1 to 2, so the step that ends at once leaves the execution
    // one short.
    auto e = Start("sel", "", "fx_loc", nullptr, true);
    Frames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(e->Result, EEffectExecuteResult::Unknown);
    Release(e);
    // The first frame after the release notices that the counts match and calls back; the second
    // takes the record off the list.
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(e->Result, EEffectExecuteResult::Successful);
    Frames(1);
    EXPECT_FALSE(IsListed(e));
}

TEST_F(EffectPipeline, NoEffectIdOrNoCasterCallsBothCallbacksWithNoRecord) {
    int calls = 0;
    // A null execution adds 1 and a real one 100. Two refused calls with two callbacks each must
    // give exactly 4, so a single real execution would show.
    auto count = [&calls](const ExePtr& e) { calls += e ? 100 : 1; };
    AddRow("fx", "PlayerSelf");
    EXPECT_FALSE(EffectManager::Instance().CreateEffect("sel", "fil", "", target->Cell, &human, nullptr, nullptr,
                                                        nullptr, nullptr, 1, count, count));
    EXPECT_FALSE(EffectManager::Instance().CreateEffect("", "", "fx", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, 1, count, count));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(EffectManager::Instance().Effects.empty());
}

TEST_F(EffectPipeline, AStoppedExecutionCallsNothing) {
    AddRow("fx_loc", "Location");
    auto e = Start("sel", "", "fx_loc", nullptr, true);
    ASSERT_TRUE(IsListed(e));
    EffectManager::Instance().StopEffect(e);
    // Completing the counts after the stop must not revive the execution: without the stop, this
    // release would lead to the finished callback.
    Release(e);
    Frames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(IsListed(e));
    // A stop also drops the selected cells and the list of steps, so code holding the pointer must
    // expect EffectsProgress to be null.
    EXPECT_TRUE(e->SelectedCells.empty());
    EXPECT_FALSE(e->EffectsProgress);
    EXPECT_FALSE(e->Progress.IsRunning());
}

// The target belongs to the opponent. Seen from the opponent it passes the friend filter, seen
// from the human side it does not, so the same selector and filter give 1 unit in one case and
// none in the other.
TEST_F(EffectPipeline, CasterRuleSelectsAndFiltersForTheOpponentAndKeepsTheGivenSide) {
    AddFilter("friends")->IsFriend = TernaryBool::__Create(JsonStruct::Parse("true"));
    AddRow("fx_opp", "Unit", "OpponentOfCurrentCaster");
    AddRow("fx_mine", "Unit");
    auto opp = Start("sel", "friends", "fx_opp");
    // The rule changes the side used for selecting and filtering, while OriginalCaster keeps the
    // side given to CreateEffect.
    EXPECT_EQ(opp->OriginalCaster, &human);
    EXPECT_EQ(opp->FilteredUnits.size(), 1u) << "the target is a friend of the opponent";
    EXPECT_EQ(opp->Result, EEffectExecuteResult::Successful);
    auto mine = Start("sel", "friends", "fx_mine");
    EXPECT_TRUE(mine->FilteredUnits.empty());
    EXPECT_EQ(mine->Result, EEffectExecuteResult::Fail);
}

TEST_F(EffectPipeline, ARemovedCardWaitsHiddenUntilItsEffectsStop) {
    AddRow("fx_loc", "Location");
    platform::PoolManager::Get().RegisterTemplate("Card", [](platform::GameObject& go) { go.AddComponent<Card>(); });
    Card* card = Factory::Instance().Create("Card", nullptr)->gameObject()->GetComponent<Card>();
    // The handle is read after the card may have gone back to the pool, when the raw pointer must
    // no longer be used; its Target becomes null at that point.
    auto handle = card->Pointer;
    auto first = Start("sel", "", "fx_loc", card, true);
    auto second = Start("sel", "", "fx_loc", card, true);
    EXPECT_EQ(card->JoinedEffects.size(), 2u);
    // Two executions are still joined, so removal only hides the card here. The return to the pool
    // waits until both have ended.
    CardManager::Instance().RemoveCard(card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    Release(first);
    Frames(2);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(handle->Target) << "still one effect joined";
    // A stop has to release the card just as a normal finish does, or the hidden card would never
    // return.
    EffectManager::Instance().StopEffect(second);
    EXPECT_FALSE(handle->Target) << "returned to the pool once the last effect stopped";
}

// An execution is cleared only when its Binder and its attacker are both gone. Here "orphan" lacks
// both, "withAttacker" lacks only the Binder, and "current" never had an attacker but keeps its
// Binder.
TEST_F(EffectPipeline, VoidExecutionsOfAFormerSceneWithoutAttackerAreCleared) {
    AddRow("fx_loc", "Location");
    Unit* attacker = AddUnit("A", &human, Cell(0, 0));
    auto& manager = EffectManager::Instance();
    // All three are held, since finished ones would leave the list on their own and prove nothing
    // about the clearing.
    auto held = [](const ExePtr& e) { Hold(e); };
    auto orphan = manager.CreateEffect("sel", "", "fx_loc", target->Cell, &human, nullptr, attacker, nullptr, nullptr,
                                       1, held, nullptr);
    auto withAttacker = manager.CreateEffect("sel", "", "fx_loc", target->Cell, &human, nullptr, attacker, nullptr,
                                             nullptr, 1, held, nullptr);
    auto current = manager.CreateEffect("sel", "", "fx_loc", target->Cell, &human, nullptr, nullptr, nullptr, nullptr,
                                        1, held, nullptr);
    orphan->Binder = nullptr;
    withAttacker->Binder = nullptr;
    // This is a handle whose unit is gone, not a null handle.
    orphan->Attacker = std::make_shared<MonoPointer<Unit>>(nullptr);
    manager.ClearVoidEffect();
    EXPECT_FALSE(IsListed(orphan));
    EXPECT_TRUE(orphan->IsStopped());
    EXPECT_TRUE(IsListed(withAttacker));
    EXPECT_TRUE(IsListed(current));
}

TEST_F(EffectPipeline, IdsTheTablesCannotAnswerFallBackToDefaultOrAreSkippedWithAnError) {
    AddRow("fx_unit", "Unit");
    // An unknown effect id creates no execution, but the finished callback still runs once, so a
    // waiting caller is not left hanging.
    EXPECT_FALSE(Start("sel", "fil", "fx_missing"));
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("ConfigEffect"));
    EXPECT_THAT(errors[0], HasSubstr("\"fx_missing\""));

    errors.clear();
    // Unknown selector and filter ids do not prevent the execution. It runs without them, finds no
    // unit and fails, with the selector's error logged before the filter's.
    auto e = Start("sel_missing", "fil_missing", "fx_unit");
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->Selector);
    EXPECT_FALSE(e->Filter);
    EXPECT_EQ(e->Result, EEffectExecuteResult::Fail);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("ConfigSelector"));
    EXPECT_THAT(errors[0], HasSubstr("\"sel_missing\""));
    EXPECT_THAT(errors[1], HasSubstr("ConfigFilter"));
    EXPECT_THAT(errors[1], HasSubstr("\"fil_missing\""));

    // With default rows the unknown ids run as them.
    errors.clear();
    AddRow("default", "Unit");
    AddSelector("default", {0}, 1);
    AddFilter("default");
    auto fallback = Start("sel_missing", "fil_missing", "fx_missing");
    ASSERT_TRUE(fallback);
    // The execution keeps the id that was asked for, although the default row supplies its
    // behaviour.
    EXPECT_EQ(fallback->EffectID, "fx_missing");
    EXPECT_EQ(fallback->FilteredUnits.size(), 1u);
    EXPECT_EQ(fallback->Result, EEffectExecuteResult::Successful);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Adds batch reports to the single execution checks. Each report becomes one string, so comparing
// the list checks the number of reports, their slots and the order together.
class EffectBatches : public EffectPipeline {
protected:
    // Records each batch report: "none" or the effect ids of the slots in order.
    EffectManager::BatchCallback Report() {
        return [this](const std::shared_ptr<std::vector<ExePtr>>& slots) {
            std::string text;
            if (!slots) text = "none";
            // A null slot is written as "-" and each entry ends with a space, which is why the
            // expected texts do too. The empty vector keeps the loop from reading a null slots
            // pointer.
            for (const auto& e : slots ? *slots : std::vector<ExePtr>{}) text += (e ? e->EffectID : "-") + " ";
            reports.push_back(text);
        };
    }
    EffectManager::ExeCallback CountSelected() {
        return [this](const ExePtr&) { ++selected; };
    }
    std::vector<std::string> reports;
};

// The unit supplies the target cell and is kept as UnitSelf. Three ids give three selected
// callbacks but a single report, which follows the order of the ids and not their target types.
TEST_F(EffectBatches, ToSelfCallsBackOnceWithEverySlotOrWithNoneForADeadUnit) {
    AddRow("fx_a", "Unit");
    AddRow("fx_b", "Location");
    AddRow("fx_c", "PlayerSelf");
    auto& manager = EffectManager::Instance();
    manager.CreateEffectsToSelf("sel", "fil", target->Pointer, nullptr, &opponent, EffectManager::Ids{"fx_a", "fx_b", "fx_c"},
                                nullptr, nullptr, 1, CountSelected(), Report());
    EXPECT_EQ(reports, (std::vector<std::string>{"fx_a fx_b fx_c "}));
    EXPECT_EQ(selected, 3);
    ASSERT_EQ(manager.Effects.size(), 3u);
    EXPECT_EQ(manager.Effects[0]->TargetCell, target->Cell);
    ASSERT_TRUE(manager.Effects[0]->UnitSelf);
    EXPECT_EQ(manager.Effects[0]->UnitSelf->Target, target);

    reports.clear();
    // Without an owner the unit counts as dead.
    target->Owner = nullptr;
    manager.CreateEffectsToSelf("sel", "fil", target->Pointer, nullptr, &opponent, EffectManager::Ids{"fx_a", "fx_b"},
                                nullptr, nullptr, 1, nullptr, Report());
    EXPECT_EQ(reports, (std::vector<std::string>{"none"}));
}

// The refusals are a null unit, a null cell, an empty id list and a null array. Each still reports
// once, so a caller waiting for the batch can go on.
TEST_F(EffectBatches, EveryKindRefusesWithNoneWhenItCannotStart) {
    auto& manager = EffectManager::Instance();
    manager.CreateEffectsToSelf("sel", "fil", nullptr, nullptr, &human, EffectManager::Ids{"fx"}, nullptr, nullptr, 1,
                                nullptr, Report());
    manager.CreateEffectsToHexCell("sel", "fil", nullptr, &human, nullptr, EffectManager::Ids{"fx"}, nullptr, nullptr, 1,
                                   nullptr, Report());
    manager.CreateEffectsToBattleField("sel", "fil", EffectManager::Ids{}, &human, nullptr, nullptr, 1, nullptr,
                                       Report());
    manager.CreateEffectsToBattleField("sel", "fil", std::shared_ptr<EffectArray>(), &human, nullptr, nullptr, 1,
                                       nullptr, Report());
    EXPECT_EQ(reports, (std::vector<std::string>{"none", "none", "none", "none"}));
    EXPECT_TRUE(manager.Effects.empty());
}

TEST_F(EffectBatches, AnArrayOfTriplesNamesEachSelectorAndFilterAndPlainIdsUseTheGivenOnes) {
    AddRow("fx_a", "Unit");
    AddRow("fx_b", "Location");
    auto& manager = EffectManager::Instance();
    auto triples = EffectArray::__Create(JsonStruct::Parse(R"([["sel", "fil", "fx_a"], ["sel3", "", "fx_b"]])"));
    // No selector or filter row is named "unused", so looking either up would log an error and
    // break the check at the end. The empty filter of the second triple means no filter, not the
    // one passed here.
    manager.CreateEffectsToHexCell("unused", "unused", target->Cell->Pointer, &human, nullptr, triples, nullptr,
                                   nullptr, 1, nullptr, Report());
    ASSERT_EQ(manager.Effects.size(), 2u);
    EXPECT_EQ(manager.Effects[0]->Selector->ID, "sel");
    EXPECT_EQ(manager.Effects[0]->Filter->ID, "fil");
    EXPECT_EQ(manager.Effects[1]->Selector->ID, "sel3");
    EXPECT_FALSE(manager.Effects[1]->Filter);
    EXPECT_EQ(manager.Effects[1]->SelectedCells.size(), 3u);

    auto plain = EffectArray::__Create(JsonStruct::Parse(R"(["fx_b", "fx_b"])"));
    manager.CreateEffectsToBattleField("sel", "", plain, &human, nullptr, nullptr, 1, nullptr, Report());
    // No frame has passed, so the first two executions are still listed and the new ones start at
    // index 2.
    ASSERT_EQ(manager.Effects.size(), 4u);
    EXPECT_EQ(manager.Effects[2]->Selector->ID, "sel");
    EXPECT_EQ(manager.Effects[2]->TargetCell, nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"fx_a fx_b ", "fx_b fx_b "}));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// One execution finishes and the other is stopped. The batch needs all of its executions to
// finish, so the stopped one keeps the report from ever coming.
TEST_F(EffectBatches, ABatchWithAStoppedExecutionNeverReports) {
    AddRow("fx_loc", "Location");
    auto& manager = EffectManager::Instance();
    manager.CreateEffectsToHexCell("sel", "", target->Cell->Pointer, &human, nullptr, EffectManager::Ids{"fx_loc", "fx_loc"},
                                   nullptr, nullptr, 1, [](const ExePtr& e) { Hold(e); }, Report());
    ASSERT_EQ(manager.Effects.size(), 2u);
    auto second = manager.Effects[1];
    Release(manager.Effects[0]);
    manager.StopEffect(second);
    Frames(3);
    EXPECT_TRUE(reports.empty());
}

// Creating the batch inside a running trigger only queues its items. Both ids therefore come after
// "outer ends", and the report follows once the queued items have run.
TEST_F(EffectBatches, ItemsQueuedWhileAnotherRunsStartAfterIt) {
    AddRow("fx_a", "PlayerSelf");
    AddRow("fx_b", "PlayerSelf");
    std::vector<std::string> order;
    auto& manager = EffectManager::Instance();
    Buff::TryTrigger([&] {
        order.push_back("outer");
        manager.CreateEffectsToBattleField("", "", EffectManager::Ids{"fx_a", "fx_b"}, &human, nullptr, nullptr, 1,
                                           [&order](const ExePtr& e) { order.push_back(e->EffectID); }, Report());
        order.push_back("outer ends");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "outer ends", "fx_a", "fx_b"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"fx_a fx_b "}));
}

}  // namespace
