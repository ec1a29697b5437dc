// Sub-effects and gate effects of a target: which step each one becomes, in which order they run,
// the efficiency they start from, and the chains that are refused.
#include <gtest/gtest.h>

#include "data/cells/SFXPlayer.h"
#include "effects/EffectFlowFixture.h"
#include "platform/engine/Transform.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Starts single effect rows on a side, a cell or a unit and checks which sub-effects and gate
// effects follow. Most tests link rows with Subs, start one through ToPlayer, OnLocation or
// OnUnit, and compare Played with the expected order. The play list in VFXManager and the counts
// in exe grow within a test, so a later pass is compared after a clear or with the earlier entries
// included. Two tests call the sub-effect coroutines on an Effect directly.
class EffectFlowSubEffects : public EffectFlowFixture {};

// The one second wait of "slow" tells the modes apart: "quick" plays at once when both run
// together, but only after the wait in sequence. An empty type behaves like "Sequence".
TEST_F(EffectFlowSubEffects, SequenceWaitsForEachSubEffectOtherTypesRunThemTogether) {
    auto slow = Row("slow");
    slow->Wait = MyFloat::From(1);
    Row("quick");
    struct Case {
        const char* type;
        Strings atOnce;
    };
    const Case cases[] = {
        {"", {"main", "slow"}},
        {"Sequence", {"main", "slow"}},
        {"Parallel", {"main", "slow", "quick"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The cases share one exe and one play list, so what the former case left must go before
        // anything is compared.
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        exe->EffectsProgress->clear();
        std::string id = std::string("main_") + c.type;
        auto main = Row(id);
        main->VFX = MyString::From("main");
        Subs(*main, {"slow", "quick"}, c.type);
        auto step = ToPlayer(id);
        EXPECT_EQ(Played(), c.atOnce);
        // In sequence one entry covers the whole chain, which gives 1; in parallel each of the two
        // sub-effects has its own entry, which gives 2.
        EXPECT_EQ(exe->EffectsProgress->size(), c.atOnce.size() == 3 ? 2u : 1u) << "sub-effects join the execution";
        EXPECT_TRUE(step.IsRunning());
        Seconds(1.2f);
        EXPECT_EQ(Played(), (Strings{"main", "slow", "quick"}));
        EXPECT_FALSE(step.IsRunning());
        EXPECT_EQ(exe->FinishedEffectsCount, 1) << "sub-effects never count";
    }
}

TEST_F(EffectFlowSubEffects, GateAndSubEffectsStartFromTheEfficiencyOfThePass) {
    // Each "count" row passes once per unit of the efficiency it starts with.
    for (const char* id : {"count_sub", "count_gate"}) {
        auto row = Row(id);
        row->IsSetLoopTimesToEfficiency = MyBool::From(true);
    }
    auto main = Row("triple");
    // The target starts with 1 and becomes 3, so "triple" plays once and its sub-effect three
    // times.
    main->CustomEfficiency = MyString::From("Set3");
    Subs(*main, {"count_sub"});
    ToPlayer("triple", 1);
    EXPECT_EQ(Played(), (Strings{"triple", "count_sub", "count_sub", "count_sub"}));

    VFXManager::Instance().PlayedOneShotVFXs.clear();
    auto gated = Row("gated");
    gated->CustomEfficiency = MyString::From("Set2");
    // The gate sees the changed efficiency: 2 is above the threshold of 1, so "count_gate" runs
    // twice in place of "gated", which is absent from the list.
    gated->ExecuteAnotherIfEfficiencyGreaterThan = Pair("count_gate", 1);
    ToPlayer("gated", 1);
    EXPECT_EQ(Played(), (Strings{"count_gate", "count_gate"}));
    EXPECT_FLOAT_EQ(exe->OriginalEfficiency, 1);
}

// The refused id comes first in the list, so "next" playing shows that a refusal skips one id and
// does not end the chain. The target still counts as finished.
TEST_F(EffectFlowSubEffects, ARowNamingItselfIsRefusedAndTheOtherIdsStillRun) {
    auto row = Row("loop");
    Subs(*row, {"loop", "next"});
    Row("next");
    ToPlayer("loop");
    EXPECT_EQ(Played(), (Strings{"loop", "next"}));
    EXPECT_EQ(errors, (Strings{"检测到子效果死循环，id：loop"}));
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

TEST_F(EffectFlowSubEffects, RowsStartingEachOtherStopAtTheNestingLimit) {
    for (auto [id, other] : {std::pair{"ping", "pong"}, std::pair{"pong", "ping"}}) Subs(*Row(id), {other});
    auto step = ToPlayer("ping");
    // The target and 32 nested levels, then the next level is refused.
    ASSERT_EQ(Played().size(), 1u + Effect::MaxSubEffectDepth);
    // Even levels play "ping" and odd levels "pong": level 0 is the target, level 32 is "ping" and
    // the refused level 33 is "pong". An odd limit would swap the names expected here.
    EXPECT_EQ(Played().back(), "ping");
    EXPECT_EQ(errors, (Strings{"检测到子效果死循环，id：pong"}));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

TEST_F(EffectFlowSubEffects, EachFamilyStartsSubEffectsOnTheRightTarget) {
    Unit* unit = MakeUnit("U", &opponent, Cell(1, 0), 20);
    auto onUnit = Row("on_unit", "Unit");
    Deals(*onUnit, "4");
    auto onCell = Row("on_cell", "Location");
    Row("on_side", "PlayerSelf");

    // From a cell: the unit standing there; nothing on an empty cell.
    auto fromCell = Row("from_cell", "Location");
    Subs(*fromCell, {"on_unit", "on_side"});
    OnLocation("from_cell", Cell(1, 0));
    EXPECT_EQ(unit->Health->GetValue(), 16);
    // No unit stands here, so "on_unit" is skipped while "on_side" still plays, and the health
    // stays at the 16 left by the first pass.
    OnLocation("from_cell", Cell(-1, 0));
    EXPECT_EQ(unit->Health->GetValue(), 16);
    EXPECT_EQ(Played(), (Strings{"from_cell", "on_unit", "on_side", "from_cell", "on_side"}));

    // From a unit: cell rows run on the unit's cell.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    auto fromUnit = Row("from_unit", "Unit");
    Subs(*fromUnit, {"on_cell"});
    OnUnit("from_unit", unit);
    ASSERT_EQ(Played(), (Strings{"from_unit", "on_cell"}));
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[1].Position, Cell(1, 0)->transform()->position());

    // From a side: only rows for sides.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    auto fromSide = Row("from_side");
    Subs(*fromSide, {"on_cell", "on_unit", "on_side"});
    ToPlayer("from_side");
    EXPECT_EQ(Played(), (Strings{"from_side", "on_side"}));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST_F(EffectFlowSubEffects, UnitRowsFromACellAimAtTheUnitCreatedThere) {
    Unit* standing = MakeUnit("S", &opponent, Cell(1, 0), 20);
    Unit* created = MakeUnit("C", &opponent, Cell(0, 1), 20);
    auto onUnit = Row("on_unit", "Unit");
    Deals(*onUnit, "4");
    auto row = ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem("on_unit");
    auto effect = std::make_shared<Effect>(Row("at_cell", "Location"), 1);
    // With CreatedUnit set, the first call hits that unit although another stands on the cell of
    // the pass. Co_LocationSubOnce ignores it and takes the unit on the cell.
    effect->CreatedUnit = created->Pointer;
    ASSERT_TRUE(effect->Co_LocationOrCreateUnitSubOnce(exe, &human, Cell(1, 0), row, false));
    EXPECT_EQ(created->Health->GetValue(), 16);
    EXPECT_EQ(standing->Health->GetValue(), 20);
    ASSERT_TRUE(effect->Co_LocationSubOnce(exe, &human, Cell(1, 0), row, false));
    EXPECT_EQ(standing->Health->GetValue(), 16);
    EXPECT_FALSE(effect->Co_LocationSubOnce(exe, &human, Cell(-1, 0), row, false)) << "no unit on the cell";
    EXPECT_TRUE(exe->EffectsProgress->empty()) << "none joined without the flag";
}

TEST_F(EffectFlowSubEffects, ADeadUnitsSubEffectsOnCellsUseTheCellOfThePass) {
    Unit* unit = MakeUnit("U", &opponent, Cell(1, 0), 20);
    Row("on_cell", "Location");
    auto effect = std::make_shared<Effect>("on_cell", 1);
    // The unit leaves its cell first, so only the cell passed to the call can give the position.
    // That cell differs from the former one, so a mix-up would show.
    unit->Cell->RemoveUnit(unit);
    unit->Cell = nullptr;
    auto row = ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem("on_cell");
    // The last argument makes the step join EffectsProgress, hence the one entry below; with false
    // nothing joins.
    auto step = effect->Co_UnitReallyAliveSubOnce(exe, &human, unit->Pointer, Cell(0, 1), row, true);
    ASSERT_TRUE(step);
    ASSERT_EQ(Played(), (Strings{"on_cell"}));
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].Position, Cell(0, 1)->transform()->position());
    EXPECT_EQ(exe->EffectsProgress->size(), 1u);
    EXPECT_EQ(exe->FinishedEffectsCount, 0) << "a sub-effect never counts";
}

TEST_F(EffectFlowSubEffects, EachFamilyPresentsItsPassWhereItActs) {
    testing_support::ClearSoundRecords();
    auto side = Row("side_fx", "PlayerWorld");
    side->SFX = SFXPlayer::__Create(JsonStruct::Parse(R"(["snd_world"])"));
    side->ChangeAudioState = {MyString::From("battle"), MyString::From("calm")};
    ToPlayer("side_fx");
    ASSERT_EQ(Played(), (Strings{"side_fx"}));
    // A side has no place of its own on the field, so its effect is expected at the origin.
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].Position, platform::Vector3{});
    EXPECT_EQ(testing_support::PlayedSounds(), (Strings{"snd_world"}));
    EXPECT_EQ(testing_support::LastState("battle"), "calm");

    auto cellRow = Row("cell_fx", "Location");
    cellRow->SFX = SFXPlayer::__Create(JsonStruct::Parse(R"(["snd_cell"])"));
    OnLocation("cell_fx", Cell(0, 1));
    ASSERT_EQ(testing_support::SoundsOnObjects().size(), 1u);
    EXPECT_EQ(testing_support::SoundsOnObjects()[0].ID, "snd_cell");
    EXPECT_EQ(testing_support::SoundsOnObjects()[0].Target, Cell(0, 1)->gameObject());

    // A hidden enemy shows no effect, but its sound still plays on it.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    Unit* hidden = MakeUnit("H", &opponent, Cell(1, 0), 20);
    hidden->IsStealthCount = 1;
    auto unitRow = Row("unit_fx", "Unit");
    unitRow->SFX = SFXPlayer::__Create(JsonStruct::Parse(R"(["snd_unit"])"));
    OnUnit("unit_fx", hidden);
    EXPECT_TRUE(Played().empty());
    ASSERT_EQ(testing_support::SoundsOnObjects().size(), 2u);
    EXPECT_EQ(testing_support::SoundsOnObjects()[1].Target, hidden->gameObject());
}

TEST_F(EffectFlowSubEffects, AStoppedStepNeverCounts) {
    auto row = Row("long");
    row->Wait = MyFloat::From(5);
    auto step = ToPlayer("long");
    // The stop falls within the 5 second wait, and the 6 seconds that follow run past the moment
    // when the step would have ended.
    scene->StopCoroutine(step);
    Seconds(6);
    EXPECT_EQ(exe->FinishedEffectsCount, 0);
}

}  // namespace
}  // namespace effects_test
