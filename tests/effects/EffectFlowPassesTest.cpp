// The passes of one target: how many there are, what each gate lets through, and that the target
// counts as finished however its passes went.
#include <gtest/gtest.h>

#include <functional>

#include "battle/StageManager.h"
#include "data/TernaryBool.h"
#include "data/tables/StarMapTables.h"
#include "effects/EffectFlowFixture.h"
#include "starmap/StarNodeManager.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Runs hand-made rows through a target's passes and reads the result from the effects played, the
// targets' health and the finished count. Rows without delay or wait run to their end inside the
// start call, so results can be checked at once; the others need Seconds to move game time on.
class EffectFlowPasses : public EffectFlowFixture {
protected:
    // Both managers outlive the test. A galaxy or an open stage left behind would change the gates
    // and bandwidth checks of later tests, so they are reset before the base teardown.
    void TearDown() override {
        StarNodeManager::Instance().ConfigLine = nullptr;
        StageManager::Instance().IsInStage = false;
        EffectFlowFixture::TearDown();
    }
};

TEST_F(EffectFlowPasses, PassCountComesFromTheLoopColumnsAndTheStartingEfficiency) {
    struct Case {
        const char* name;
        int extra;
        bool plusEfficiency, setToEfficiency;
        float efficiency;
        int passes;
    };
    // The count starts at 1 plus the extra loops. Adding the efficiency gives 1 + 1 + 2 = 4, and 1
    // + 2.5 is cut down to 3. Setting to the efficiency drops the extra loops: 5 extra at
    // efficiency 2 still make 2 passes, and 0.4 makes none. Three loops fewer gives -2, which also
    // means no pass.
    const Case cases[] = {
        {"one pass by default", 0, false, false, 1, 1},
        {"extra loops", 2, false, false, 1, 3},
        {"plus the efficiency", 1, true, false, 2, 4},
        {"plus a fraction, cut down", 0, true, false, 2.5f, 3},
        {"set to the efficiency", 5, false, true, 2, 2},
        {"set to a fraction below one", 2, false, true, 0.4f, 0},
        {"negative loops", -3, false, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        // The execution record is shared by all cases, so its count has to start again from 0.
        exe->FinishedEffectsCount = 0;
        auto row = Row(std::string("fx_") + c.name);
        row->ExtraLoopTimes = MyInt::From(c.extra);
        row->IsLoopTimesPlusEfficiency = MyBool::From(c.plusEfficiency);
        row->IsSetLoopTimesToEfficiency = MyBool::From(c.setToEfficiency);
        // Keeps the gate on efficiency 0 open, so that the loop columns alone decide the number of
        // passes.
        row->IsContinueIfEfficiencyEqualToZero = MyBool::From(true);
        ToPlayer(row->ID, c.efficiency);
        EXPECT_EQ(Played().size(), static_cast<std::size_t>(c.passes));
        EXPECT_EQ(exe->FinishedEffectsCount, 1) << "a target with no pass still counts";
    }
}

TEST_F(EffectFlowPasses, EveryPassWaitsAndRunsItsSubEffects) {
    auto main = Row("main");
    main->ExtraLoopTimes = MyInt::From(2);
    main->Wait = MyFloat::From(1);
    Subs(*main, {"sub"});
    Row("sub");
    auto step = ToPlayer("main");
    EXPECT_EQ(Played(), (Strings{"main"})) << "the first wait holds the sub-effects";
    // The end of the first wait starts that pass's sub-effect and then the second pass, whose
    // effect plays in the same step.
    Seconds(1);
    EXPECT_EQ(Played(), (Strings{"main", "sub", "main"}));
    // With the second already waited this makes three, one for each pass. The last pass waits too
    // before its sub-effect runs.
    Seconds(2);
    EXPECT_EQ(Played(), (Strings{"main", "sub", "main", "sub", "main", "sub"}));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

TEST_F(EffectFlowPasses, DelayComesBeforeTheActionsInGameTime) {
    auto row = Row("late");
    row->Delay = MyFloat::From(2);
    ToPlayer("late");
    Seconds(1);
    EXPECT_TRUE(Played().empty());
    // That is 2.5 seconds in all. The half second beyond the delay leaves room for the frame
    // steps.
    Seconds(1.5f);
    EXPECT_EQ(Played(), (Strings{"late"}));
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

// Each case changes the row "main" (which starts the sub-effect "sub") and says which rows ran.
TEST_F(EffectFlowPasses, GatesDecideWhetherThePassActsAndWhichOtherEffectRuns) {
    // The expected list tells the outcomes apart: "main" means the row acted, and "other" that a
    // gate started its replacement.
    struct Case {
        const char* name;
        std::function<void(ItemConfigEffect&)> change;
        float efficiency;
        Strings played;
    };
    // The thresholds are strict: 3 is greater than 2 and turns the pass away, while 2 is not and
    // lets it act. A dash as the effect's name still stops the pass but starts nothing in its
    // place. For the prime gate 4 = 2 * 2 is refused and 5 passes, and asking for a number that is
    // not prime turns 5 away.
    const Case cases[] = {
        {"no gate", [](ItemConfigEffect&) {}, 1, {"main", "sub"}},
        {"failed chance runs its failure effect",
         [](ItemConfigEffect& r) {
             // Small enough that the roll practically always fails, while the chance still counts
             // as set.
             r.ExecuteProbability = MyFloat::From(1e-9f);
             r.EffectWhenProbabilityFail = MyString::From("other");
         },
         1, {"other"}},
        {"sure chance", [](ItemConfigEffect& r) { r.ExecuteProbability = MyFloat::From(1); }, 1, {"main", "sub"}},
        {"failed condition runs its else-effect",
         [](ItemConfigEffect& r) {
             // The first entry is the condition, the second the effect to start when it fails.
             r.ContinueIfCheckerIsPass = {MyString::From("never"), MyString::From("other")};
         },
         1, {"other"}},
        {"condition that holds", [](ItemConfigEffect& r) { r.ContinueIfCheckerIsPass = {MyString::From("always")}; },
         1, {"main", "sub"}},
        {"greater gate with a dash starts nothing",
         [](ItemConfigEffect& r) { r.ExecuteAnotherIfEfficiencyGreaterThan = Pair("-", 2); }, 3, {}},
        {"greater gate starts the other effect instead",
         [](ItemConfigEffect& r) { r.ExecuteAnotherIfEfficiencyGreaterThan = Pair("other", 2); }, 3, {"other"}},
        {"greater gate below its threshold",
         [](ItemConfigEffect& r) { r.ExecuteAnotherIfEfficiencyGreaterThan = Pair("other", 2); }, 2, {"main", "sub"}},
        {"less gate starts the other effect instead",
         [](ItemConfigEffect& r) { r.ExecuteAnotherIfEfficiencyLessThan = Pair("other", 2); }, 1, {"other"}},
        {"both efficiency gates",
         [](ItemConfigEffect& r) {
             // Efficiency 3 is above 2 and below 4, so both gates fire, the greater one first.
             // "sub" is started here by the second gate and not as the row's sub-effect, as the
             // missing "main" shows.
             r.ExecuteAnotherIfEfficiencyGreaterThan = Pair("other", 2);
             r.ExecuteAnotherIfEfficiencyLessThan = Pair("sub", 4);
         },
         3, {"other", "sub"}},
        // The sub-effect starts from 0 as well, and does not allow it.
        {"efficiency 0 does nothing at all", [](ItemConfigEffect& r) { r.Delay = MyFloat::From(5); }, 0, {}},
        {"efficiency 0 allowed",
         [](ItemConfigEffect& r) { r.IsContinueIfEfficiencyEqualToZero = MyBool::From(true); }, 0, {"main"}},
        {"prime efficiency wanted, 4 given",
         [](ItemConfigEffect& r) { r.IsContinueIfEfficiencyIsPrimeNumber = TernaryBool::__Create(JsonStruct::Parse("true")); },
         4, {}},
        {"prime efficiency wanted, 5 given",
         [](ItemConfigEffect& r) { r.IsContinueIfEfficiencyIsPrimeNumber = TernaryBool::__Create(JsonStruct::Parse("true")); },
         5, {"main", "sub"}},
        {"no prime efficiency wanted, 5 given",
         [](ItemConfigEffect& r) { r.IsContinueIfEfficiencyIsPrimeNumber = TernaryBool::__Create(JsonStruct::Parse("false")); },
         5, {}},
        {"hand differs from the bandwidth",
         [](ItemConfigEffect& r) { r.IsContinueIfHandEqualsToBandwidth = MyBool::From(true); }, 1, {}},
        {"a row for cells has no pass on a side", [](ItemConfigEffect& r) { r.TargetType = MyString::From("Location"); },
         1, {}},
    };
    auto checkers = ConfigManager::Instance().GetConfig<ConfigChecker>();
    auto never = std::make_shared<ItemConfigChecker>();
    never->ID = "never";
    // A row with no tests holds, so inverting it makes a condition that fails in any state.
    never->Invert = MyBool::From(true);
    checkers->AddItemConfig("never", never);
    auto always = std::make_shared<ItemConfigChecker>();
    always->ID = "always";
    checkers->AddItemConfig("always", always);
    // Differs from the number of cards in the hand here, which the case comparing hand and
    // bandwidth needs.
    human.LongBandwidth = 3;
    Row("sub");
    Row("other");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        // Each case gets a new row, main0, main1 and so on, so no column set by an earlier case is
        // left in it.
        std::string id = "main" + std::to_string(n++);
        auto row = Row(id);
        // The row would otherwise play an effect named after its numbered ID; this lets every case
        // expect the same "main".
        row->VFX = MyString::From("main");
        Subs(*row, {"sub"});
        // Must come after the defaults, since a case may overwrite them, such as the target type.
        c.change(*row);
        ToPlayer(id, c.efficiency);
        EXPECT_EQ(Played(), c.played);
        // Holds for stopped passes too. The efficiency 0 case has a delay of 5 seconds and is
        // still finished at once, so that gate is tested before the delay.
        EXPECT_EQ(exe->FinishedEffectsCount, 1);
    }
}

TEST_F(EffectFlowPasses, ACustomizableGalaxyFailsThePassUnlessTheChanceIsRolled) {
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    galaxy->IsCanCustomize = MyBool::From(true);
    StarNodeManager::Instance().ConfigLine = galaxy;
    Row("other");
    auto gated = Row("gated");
    gated->IsNotContinueIfGalaxyIsCanCustom = MyBool::From(true);
    // The galaxy gate shares this effect with the chance: failing either of them starts it.
    gated->EffectWhenProbabilityFail = MyString::From("other");
    ToPlayer("gated");
    EXPECT_EQ(Played(), (Strings{"other"}));

    VFXManager::Instance().PlayedOneShotVFXs.clear();
    // A chance of 1 passes although the galaxy can still be customized, because a set chance
    // decides in place of the galaxy.
    gated->ExecuteProbability = MyFloat::From(1);
    ToPlayer("gated");
    EXPECT_EQ(Played(), (Strings{"gated"})) << "the roll replaces the galaxy's verdict";

    VFXManager::Instance().PlayedOneShotVFXs.clear();
    // Without a chance the galaxy decides again, so the pass below succeeds only because the
    // galaxy is no longer customizable.
    gated->ExecuteProbability = nullptr;
    galaxy->IsCanCustomize = MyBool::From(false);
    ToPlayer("gated");
    EXPECT_EQ(Played(), (Strings{"gated"}));
}

TEST_F(EffectFlowPasses, OpponentOfTheCasterAlternatesFromPassToPass) {
    // The unit belongs to the opponent: the human side's damage to it counts double.
    AddWarhead("enemy_double", {1, 2, 1});
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    auto row = Row("swap", "Unit");
    // Applied to the current caster in each pass, so the side flips from human to opponent and
    // back. Taking the opponent of the starting side each time would make both passes hit for 4
    // and leave 12.
    row->SetCasterPlayer = MyString::From("OpponentOfCurrentCaster");
    row->ExtraLoopTimes = MyInt::From(1);
    row->Wait = MyFloat::From(1);
    row->Damage = WarheadInfo::__Create(JsonStruct::Parse(R"(["enemy_double", "4"])"));
    OnUnit("swap", target);
    // 20 - 4 = 16: the opponent hits its own unit, so nothing is doubled. The damage lands before
    // the pass waits.
    EXPECT_EQ(target->Health->GetValue(), 16) << "first pass for the opponent";
    Seconds(1);
    // 16 - 2 * 4 = 8: the human side is the caster again and the target is its enemy.
    EXPECT_EQ(target->Health->GetValue(), 8) << "second pass for the given side";
    // The last pass has a wait as well, and the target counts as finished only after it.
    Seconds(1);
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

TEST_F(EffectFlowPasses, TheFilterGateIsTestedAfterAFailedChance) {
    auto filters = ConfigManager::Instance().GetConfig<ConfigFilter>();
    auto mine = std::make_shared<ItemConfigFilter>();
    mine->ID = "only_mine";
    // Friend is meant from the human caster's view, so the opponent's unit does not pass.
    mine->IsFriend = TernaryBool::__Create(JsonStruct::Parse("true"));
    filters->AddItemConfig("only_mine", mine);
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    Row("fail_fx");
    Row("another_fx");
    auto row = Row("picky", "Unit");
    row->ExecuteProbability = MyFloat::From(1e-9f);
    row->EffectWhenProbabilityFail = MyString::From("fail_fx");
    // The first entry is the filter, the second the effect to start when the unit does not pass
    // it.
    row->ContinueAfterFilterUnitPassOrAnother = {MyString::From("only_mine"), MyString::From("another_fx")};
    Deals(*row, "4");
    OnUnit("picky", target);
    // A failed chance does not end the checks: the filter is still tested and starts its own
    // effect, in this order. The row itself neither plays nor deals damage.
    EXPECT_EQ(Played(), (Strings{"fail_fx", "another_fx"}));
    EXPECT_EQ(target->Health->GetValue(), 20);
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

TEST_F(EffectFlowPasses, AUnitThatDiesInItsPassGetsNoWaitAndSubEffectsOnlyWhenAsked) {
    Row("after");
    for (bool isContinue : {false, true}) {
        SCOPED_TRACE(isContinue ? "sub-effects after death" : "no sub-effects after death");
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        // Every round of the loop uses its own unit, cell and row ID, so the dead unit of the
        // first does not touch the second.
        Unit* target = MakeUnit(isContinue ? "U2" : "U1", &opponent, Cell(isContinue ? 0 : 1, 1), 20);
        std::string id = isContinue ? "doomed_continue" : "doomed";
        auto row = Row(id, "Unit");
        // Gives the test time to take the unit away after the step has started but before it acts.
        row->Delay = MyFloat::From(1);
        // Much longer than the time that is run below, so a wait that was kept would leave the
        // finished count at 0.
        row->Wait = MyFloat::From(30);
        row->IsContinueExecuteSubEffectsWhenUnitIsDead = MyBool::From(isContinue);
        Deals(*row, "4");
        Subs(*row, {"after"});
        OnUnit(id, target);
        // Dies while the delay runs.
        target->Cell->RemoveUnit(target);
        // Without a cell the unit counts as dead. The cell has to drop the unit first, because it
        // is reached through this pointer.
        target->Cell = nullptr;
        Seconds(1.5f);
        EXPECT_EQ(target->Health->GetValue(), 20) << "the damage tests that the unit lives";
        EXPECT_EQ(exe->FinishedEffectsCount, 1) << "no wait of 30 s";
        // The row's own effect is missing in both cases; the flag only lets the sub-effects
        // through.
        EXPECT_EQ(Played(), isContinue ? Strings{"after"} : Strings{});
    }
}

TEST_F(EffectFlowPasses, TheRowsDamageHitsOncePerPassAndADeadUnitSkipsEveryPass) {
    auto row = Row("hit", "Unit");
    row->ExtraLoopTimes = MyInt::From(1);
    Deals(*row, "4");
    for (bool isDead : {false, true}) {
        SCOPED_TRACE(isDead ? "dead" : "alive");
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        Unit* target = MakeUnit(isDead ? "D" : "A", &opponent, Cell(1, isDead ? 1 : 0), 20);
        // Losing its owner makes the unit dead before the step starts, so no pass acts on it.
        if (isDead) target->Owner = nullptr;
        OnUnit("hit", target);
        // Two passes of 4 take a living unit from 20 to 12.
        EXPECT_EQ(target->Health->GetValue(), isDead ? 20 : 12);
        EXPECT_EQ(Played(), (isDead ? Strings{} : Strings{"hit", "hit"})) << "the human side sees a living unit";
        EXPECT_EQ(exe->FinishedEffectsCount, 1);
    }
}

TEST_F(EffectFlowPasses, AUnitRowCanTurnToTheAttackerOrStopAtZeroHealth) {
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 20);
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    // The row finds the attacker through the execution record, so this must be set before the step
    // starts.
    exe->Attacker = attacker->Pointer;
    auto turned = Row("turned", "Unit");
    turned->SetTargetUnitToAttacker = MyBool::From(true);
    // Keeps the attacker's strength out of the sum, so the hit is exactly 4 and leaves 16.
    turned->IsDamageIgnoringAttackerUnitStrength = MyBool::From(true);
    Deals(*turned, "4");
    OnUnit("turned", target);
    EXPECT_EQ(target->Health->GetValue(), 20);
    EXPECT_EQ(attacker->Health->GetValue(), 16);

    auto spent = Row("spent", "Unit");
    spent->IsStopIfUnitHPEqualToZero = MyBool::From(true);
    Deals(*spent, "4");
    // The unit keeps its owner and cell, so it is the health gate and not the test for dead units
    // that stops the row.
    target->Health->SetValue(0);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    OnUnit("spent", target);
    EXPECT_TRUE(Played().empty());
    // The count is not reset between the two steps: one for "turned" and one for the stopped
    // "spent".
    EXPECT_EQ(exe->FinishedEffectsCount, 2);
}

TEST_F(EffectFlowPasses, AUnitRowsConditionAsksTheSideItsColumnsName) {
    auto rich = std::make_shared<ItemConfigChecker>();
    rich->ID = "rich";
    rich->IsBandwidthEnough = MyInt::From(5);
    ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("rich", rich);
    // Outside a stage the bandwidth test holds for everyone, and the poorer side would pass as
    // well.
    StageManager::Instance().IsInStage = true;
    human.LongBandwidth = 9;
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 20);
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    exe->Attacker = attacker->Pointer;
    Row("poor");
    struct Case {
        const char* name;
        bool attackerInstead, casterInstead, opponentOfIt, isRich;
    };
    // The attacker and caster columns choose the side, with the target's owner as the default, and
    // the last column then flips that choice. It does so even when the caster was not chosen: the
    // target's owner is the opponent, and its opponent is the human with 9, enough for the 5
    // asked.
    const Case cases[] = {
        {"the target's owner", false, false, false, false},
        {"the caster", false, true, false, true},
        {"the opponent of the caster", false, true, true, false},
        {"the opponent of the target's owner", false, false, true, true},
        {"the attacker's owner", true, false, false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        auto row = Row("asks" + std::to_string(n++), "Unit");
        // Lets the played effect name the answer: "rich" when the row itself acts, "poor" when its
        // else-effect runs.
        row->VFX = MyString::From("rich");
        row->ContinueIfCheckerIsPass = {MyString::From("rich"), MyString::From("poor")};
        row->IsCheckerApplyToAttackerInsteadOfTargetUnit = MyBool::From(c.attackerInstead);
        row->IsCheckerApplyToCasterInsteadOfOwnerOfUnit = MyBool::From(c.casterInstead);
        row->IsCheckerApplyToOpponentOfCasterInsteadOfCaster = MyBool::From(c.opponentOfIt);
        OnUnit(row->ID, target);
        EXPECT_EQ(Played(), (Strings{c.isRich ? "rich" : "poor"}));
    }
}

TEST_F(EffectFlowPasses, AFailingActionIsReportedAndTheTargetStillFinishes) {
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    auto row = Row("broken", "Unit");
    // Three passes are planned, so a single played effect shows that the error ended the later
    // ones too.
    row->ExtraLoopTimes = MyInt::From(2);
    // An operator that needs a key: reading it throws a data error.
    Deals(*row, "TSD");
    Subs(*row, {"after"});
    Row("after");
    auto step = OnUnit("broken", target);
    // The error is caught within the step: it does not reach the test, and the step has ended by
    // the time the start call returns.
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
    // The effect is played before the damage is worked out, which is why it appears although the
    // pass fails.
    EXPECT_EQ(Played(), (Strings{"broken"})) << "no later pass, no sub-effects";
    // One report for the whole target, and it names the row that failed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"broken\""), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace effects_test
