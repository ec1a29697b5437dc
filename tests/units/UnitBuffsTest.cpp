// A unit's property counters, its buffs with the wait state they hold its side in, the buffs found
// by tags, and the buff column shown beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/CardTables.h"
#include "units/UnitBuffsFixture.h"

namespace {

using units_test::UnitBuffsFixture;

// Copies the pairs in the dictionary's own order, including names whose count is 0, so a
// comparison checks the order of entry along with the counts.
std::vector<std::pair<std::string, int>> Entries(const Unit& unit) {
    return {unit.PropertiesDict.begin(), unit.PropertiesDict.end()};
}

// Keeps the order of the list it is given, which lets the tests check sorting and filtering in one
// comparison.
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Buff>>& buffs) {
    std::vector<std::string> ids;
    for (const auto& buff : buffs) ids.push_back(buff->ConfigLine->ID);
    return ids;
}

// ---- properties ----

using UnitProperties = UnitBuffsFixture;

// A property exists while its count is above 0. Removing one and adding one goes from -1 to 0, so
// IsCannotMove still does not exist. Adding 3 and then passing false, which takes one away, leaves
// 2 for IsForcedMovement.
TEST_F(UnitProperties, CountsAreUnclampedAndNamesStayInTheOrderFirstEntered) {
    // Removing what the unit never had leaves a debt that one addition only pays off.
    unit->RemoveProperty(CommonValue::IsCannotMove);
    unit->AddProperty(CommonValue::IsCannotMove, true);
    EXPECT_FALSE(unit->IsPropertyExist(CommonValue::IsCannotMove));
    // A name only looked up is entered with 0.
    EXPECT_FALSE(unit->IsPropertyExist(CommonValue::IsDisarmed));
    unit->AddProperties(CommonValue::IsForcedMovement, 3);
    unit->AddProperty(CommonValue::IsForcedMovement, false);
    EXPECT_TRUE(unit->IsPropertyExist(CommonValue::IsForcedMovement));
    EXPECT_EQ(Entries(*unit), (std::vector<std::pair<std::string, int>>{
                                  {"IsCannotMove", 0}, {"IsDisarmed", 0}, {"IsForcedMovement", 2}}));

    unit->RemoveProperties(CommonValue::IsDisarmed, 2);
    // The return value is the count held before, debts included: 0 - 2 gives -2. Asking for a name
    // that was not there returns 0 and still enters it, at the end of the order.
    EXPECT_EQ(unit->RemoveAllSpecificProperties(CommonValue::IsDisarmed), -2);
    EXPECT_EQ(unit->RemoveAllSpecificProperties("IsNeverSeen"), 0);
    EXPECT_EQ(Entries(*unit).back(), (std::pair<std::string, int>{"IsNeverSeen", 0}));

    // Clearing drops the names themselves, not just their counts, so the order of entry starts
    // afresh.
    unit->ClearProperties();
    EXPECT_EQ(unit->PropertiesDict.Count(), 0u);
}

// IsCannotMove stands at -1 and IsCannotAddBuff at 0, so neither counts as a match even though
// both names have the prefix. Once two names do exist, the one entered first is returned; without
// a match the result is an empty string.
TEST_F(UnitProperties, PrefixSearchSkipsNamesThatDoNotExist) {
    unit->RemoveProperty("IsCannotMove");
    unit->AddProperty("IsCannotAddBuff", true);
    unit->AddProperty("IsCannotAddBuff", false);
    EXPECT_EQ(unit->GetPropertyStartWith("IsCannot"), "");
    unit->AddProperty("IsCannotTeleport", true);
    unit->AddProperty("IsCannotSelectAsTarget", true);
    EXPECT_EQ(unit->GetPropertyStartWith("IsCannot"), "IsCannotTeleport");
    EXPECT_EQ(unit->GetPropertyStartWith("IsRetain"), "");
}

// ---- adding and reducing ----

using UnitBuffOperations = UnitBuffsFixture;

// One attempt to add 2 stacks: which buff, which property is raised beforehand, and how many
// stacks are left on the unit.
struct AddRuleCase {
    const char* buff;
    const char* property;  // raised on the unit first, or none
    int expectedStacks;
};

// A debuff is refused by one property and a good buff by the other, while the plain buff passes
// both. A refused add still calls back once, so a caller waiting for the end of the operation is
// not left hanging.
TEST_F(UnitBuffOperations, TheAddBuffPropertiesRefuseOnlyTheirOwnKind) {
    const AddRuleCase cases[] = {
        {"buff_bad", CommonValue::IsCannotAddDebuff, 0},  {"buff_good", CommonValue::IsCannotAddDebuff, 2},
        {"buff_good", CommonValue::IsCannotAddBuff, 0},   {"buff_bad", CommonValue::IsCannotAddBuff, 2},
        {"buff_plain", CommonValue::IsCannotAddBuff, 2},  {"buff_plain", CommonValue::IsCannotAddDebuff, 2},
        {"buff_bad", nullptr, 2},
    };
    for (const auto& c : cases) {
        // Both the counters and the buffs are reset, or a property or the 2 stacks from the case
        // before would carry over into this one.
        unit->ClearProperties();
        unit->BuffContainer->ClearSilently();
        if (c.property) unit->AddProperty(c.property, true);
        int calls = 0;
        unit->AddBuff(&human, c.buff, 2, [&] { ++calls; });
        EXPECT_EQ(calls, 1) << c.buff;
        EXPECT_EQ(unit->GetBuffStacks(c.buff), c.expectedStacks) << c.buff << " with " << (c.property ? c.property : "-");
    }
}

// The stacks go 5, then 5 and 5 for the two zeros, then 5 - 3 = 2 and 2 + 4 = 6. Five operations
// give five callbacks, so turning an operation around must not call back a second time.
TEST_F(UnitBuffOperations, ZeroCallsBackAtOnceAndANegativeStackTurnsTheOperationAround) {
    int calls = 0;
    auto done = [&] { ++calls; };
    unit->AddBuff(&human, "buff_plain", 5, done);
    unit->AddBuff(&human, "buff_plain", 0, done);
    unit->ReduceBuff(&human, "buff_plain", 0, done);
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 5);
    unit->AddBuff(&human, "buff_plain", -3, done);
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 2);
    unit->ReduceBuff(&human, "buff_plain", -4, done);
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 6);
    EXPECT_EQ(calls, 5);
}

// The flag and the property are both set against adding, and the 3 stacks stay. Neither may stop
// the reduction, which leaves 2, and the refused add calls back as well.
TEST_F(UnitBuffOperations, AUnitNotReadyForBuffsCanStillLoseThem) {
    unit->AddBuff(&human, "buff_plain", 3, nullptr);
    unit->IsReadyToAddBuff = false;
    unit->AddProperty(CommonValue::IsCannotAddBuff, true);
    int calls = 0;
    unit->AddBuff(&human, "buff_plain", 2, [&] { ++calls; });
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 3);
    unit->ReduceBuff(&human, "buff_plain", 1, [&] { ++calls; });
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 2);
    EXPECT_EQ(calls, 2);
}

// A unit without a cell counts as dead. Its own GetBuffStacks then answers 0 while the container
// still holds 3, so the two must not be taken for the same question. The three operations do
// nothing but still call back.
TEST_F(UnitBuffOperations, ADeadUnitCallsBackAndReportsNoStacks) {
    unit->AddBuff(&human, "buff_plain", 3, nullptr);
    unit->Cell = nullptr;
    int calls = 0;
    unit->AddBuff(&human, "buff_plain", 1, [&] { ++calls; });
    unit->ReduceBuff(&human, "buff_plain", 1, [&] { ++calls; });
    unit->TriggerBuff("OnUnitCreated", [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(unit->GetBuffStacks("buff_plain"), 0);
    EXPECT_EQ(unit->BuffContainer->GetBuffStacks("buff_plain"), 3) << "nothing was taken from a dead unit";
}

// ---- holding the side ----

class HoldingTheSide : public UnitBuffsFixture {
protected:
    // Notes the state at each change event, for whichever side raised it; the tests assign
    // PlayerStateID directly when they want to set up a state.
    void SetUp() override {
        UnitBuffsFixture::SetUp();
        GameEventDispatcher::Instance().AddListener(
            CommonValue::GameEvent_GamePlay_PlayerStateChanged, this,
            [this](Player* side, ItemConfigPlayerState*) { states.push_back(side->PlayerStateID); });
    }
    std::vector<std::string> states;
};

// Each operation is wrapped in a change to the wait state and back. The return comes first and the
// callback second, so code run from the callback finds the side aiming again and may itself start
// something.
TEST_F(HoldingTheSide, ASideAimingACardWaitsDuringEachBuffOperationAndReturnsBeforeTheCallback) {
    unit->AddBuff(&human, "buff_plain", 1, nullptr);
    const std::vector<std::pair<const char*, std::function<void(std::function<void()>)>>> operations = {
        {"add", [&](auto done) { unit->AddBuff(&human, "buff_plain", 1, done); }},
        {"reduce", [&](auto done) { unit->ReduceBuff(&human, "buff_plain", 1, done); }},
        {"trigger", [&](auto done) { unit->TriggerBuff("OnUnitLoseOneCommandPoint", done); }},
    };
    // The buff hears the trigger while the side waits.
    std::string stateWhenHeard;
    // This needs the stack added at the top, since the list would be empty otherwise. Adding one
    // makes 2 and reducing one leaves 1, so the same buff is still there to hear the trigger.
    unit->BuffContainer->BuffList[0]->EventOnBuffTrigger.push_back(
        [&](const std::string&) { stateWhenHeard = human.PlayerStateID; });
    for (const auto& [name, run] : operations) {
        human.PlayerStateID = "state_aim";
        states.clear();
        std::string stateAtCallback;
        run([&] { stateAtCallback = human.PlayerStateID; });
        EXPECT_EQ(states, (std::vector<std::string>{"state_wait", "state_aim"})) << name;
        EXPECT_EQ(stateAtCallback, "state_aim") << name;
    }
    EXPECT_EQ(stateWhenHeard, "state_wait");
}

// The hold applies neither to a side that already waits nor to an idle one: no state event is
// raised, so there is no state to go back to, and the callbacks still arrive.
TEST_F(HoldingTheSide, AWaitingOrIdleSideIsLeftAlone) {
    for (const char* state : {"state_wait", "state_idle"}) {
        human.PlayerStateID = state;
        states.clear();
        int calls = 0;
        unit->AddBuff(&human, "buff_plain", 1, [&] { ++calls; });
        unit->TriggerBuff("OnUnitCreated", [&] { ++calls; });
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(states.empty()) << state;
        EXPECT_EQ(human.PlayerStateID, state);
    }
}

// ---- dispel and tags ----

using UnitBuffQueries = UnitBuffsFixture;

// The three matching buffs hold 2 + 4 + 1 stacks and go completely, yet the caller hears back once
// and not once per buff. The predicate picks the buffs, so the hidden one keeps its 3.
TEST_F(UnitBuffQueries, ADispelMatchingThreeBuffsTakesAllTheirStacksAndCallsBackOnce) {
    unit->AddBuff(&human, "buff_plain", 2, nullptr);
    unit->AddBuff(&human, "buff_good", 4, nullptr);
    unit->AddBuff(&human, "buff_bad", 1, nullptr);
    unit->AddBuff(&human, "buff_hidden", 3, nullptr);
    int calls = 0;
    unit->DispelAllSpecificBuffs(
        &human, [](const Buff& b) { return b.ConfigLine->ID != "buff_hidden"; }, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(IdsOf(unit->BuffContainer->BuffList), (std::vector<std::string>{"buff_hidden"}));
    EXPECT_EQ(unit->GetBuffStacks("buff_hidden"), 3);

    unit->DispelAllSpecificBuffs(&human, [](const Buff&) { return false; }, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "nothing matched: at once";
}

// Results come in the order the buffs were added. An empty tag list asks for nothing, which leaves
// the name and description as the remaining condition: buff_bad and buff_hidden drop out there,
// although both are on the unit.
TEST_F(UnitBuffQueries, TaggedBuffsNeedANameADescriptionAndEveryAskedTag) {
    for (const char* id : {"buff_plain", "buff_good", "buff_bad", "buff_mark", "buff_hidden"})
        unit->AddBuff(&human, id, 1, nullptr);
    Unit* other = MakeUnit("other", &opponent, Cell(1, 0));
    using Ids = std::vector<std::string>;
    EXPECT_EQ(IdsOf(unit->GetBuffsContainAllTags({"armour"}, nullptr)), (Ids{"buff_plain", "buff_good"}));
    EXPECT_EQ(IdsOf(unit->GetBuffsContainAllTags({"armour", "shield"}, nullptr)), (Ids{"buff_plain"}));
    // A tag with a target filter holds only against a target.
    EXPECT_EQ(IdsOf(unit->GetBuffsContainAllTags({"mark"}, nullptr)), Ids{});
    EXPECT_EQ(IdsOf(unit->GetBuffsContainAllTags({"mark"}, other)), (Ids{"buff_mark"}));
    EXPECT_EQ(IdsOf(unit->GetBuffsContainAllTags({}, other)), (Ids{"buff_plain", "buff_good", "buff_mark"}));
}

// ---- the buff column beside the unit ----

using BuffInfoAsideUnit = UnitBuffsFixture;

// The buffs were added as plain, hidden, bad; reversed and without the unnamed one, that gives
// bad, plain.
TEST_F(BuffInfoAsideUnit, ShowsTheNamedBuffsNewestFirstAtTheUnitAndHidesAgain) {
    for (const char* id : {"buff_plain", "buff_hidden", "buff_bad"}) unit->AddBuff(&human, id, 1, nullptr);
    unit->ShowBuffInfoAsideUnitInstantly();
    // The pointer is kept because hiding clears the unit's own; the panel goes back to its pool,
    // emptied, and can still be inspected.
    UIUnitInfoContent* shown = unit->UnitInfoContent;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ShowingBuffIDs, (std::vector<std::string>{"buff_bad", "buff_plain"}));
    EXPECT_EQ(shown->ShowingUnit, unit);
    EXPECT_EQ(shown->WorldPos, unit->transform()->position());
    EXPECT_EQ(shown->UIOffset, (platform::Vector3{40, -20, 0}));

    unit->HideBuffInfoAsideUnit();
    EXPECT_EQ(unit->UnitInfoContent, nullptr);
    EXPECT_TRUE(shown->ShowingBuffIDs.empty());
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(shown->gameObject()));
    EXPECT_EQ(unit->UnitInfoContentTimer, -999);
}

TEST_F(BuffInfoAsideUnit, TheCountdownOpensThePanelOnceAfterItRunsOut) {
    unit->AddBuff(&human, "buff_plain", 1, nullptr);
    unit->ShowBuffInfoAsideUnit();
    unit->UpdateBuffInfoCountdown(1);
    EXPECT_EQ(unit->UnitInfoContent, nullptr) << "hovering alone opens nothing";

    // The test starts the countdown by hand, since the call above did not lead to a panel even
    // after a full second.
    unit->UnitInfoContentTimer = 0.5f;
    unit->UpdateBuffInfoCountdown(0.3f);
    unit->UpdateBuffInfoCountdown(0.3f);
    EXPECT_EQ(unit->UnitInfoContent, nullptr);
    unit->UpdateBuffInfoCountdown(0.3f);
    ASSERT_NE(unit->UnitInfoContent, nullptr);
    EXPECT_EQ(unit->UnitInfoContentTimer, -999);
    UIUnitInfoContent* shown = unit->UnitInfoContent;
    unit->UpdateBuffInfoCountdown(0.3f);
    EXPECT_EQ(unit->UnitInfoContent, shown);
}

}  // namespace
